#pragma once

// A registry for tests: keys and values set by the test, and a count of the
// keys left open.

#include "system/Registry.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace quorvex {

// Keys and values set by a test. Like a real registry it matches key paths
// and value names without regard to ASCII case, and it counts the keys left
// open so a test can see that every one was closed.
class InMemoryRegistry : public Registry
{
  public:
    // Creates the key when needed; an empty name is the key's default value.
    void setValue(RegistryRoot root, const QByteArray &keyPath, const QByteArray &valueName,
                  std::uint32_t type, const QByteArray &data);
    // A key without values.
    void addKey(RegistryRoot root, const QByteArray &keyPath);

    std::optional<Key> openKey(RegistryRoot root, const QByteArray &keyPath) override;
    bool queryValue(Key key, const QByteArray &valueName, std::uint32_t &type,
                    std::span<std::uint8_t> buffer) override;
    void closeKey(Key key) override;

    std::size_t openKeyCount() const { return open_.size(); }
    // Closing a key that was not open (or was closed already) counts here.
    int badCloses() const { return badCloses_; }

  private:
    struct Value
    {
        std::uint32_t type = 0;
        QByteArray data;
    };
    using Values = std::map<QByteArray, Value>;
    using KeyName = std::tuple<RegistryRoot, QByteArray>;

    std::map<KeyName, Values> keys_;
    std::map<Key, KeyName> open_;
    Key nextKey_ = 1;
    int badCloses_ = 0;
};

inline void InMemoryRegistry::addKey(RegistryRoot root, const QByteArray &keyPath)
{
    keys_[{root, keyPath.toLower()}];
}

inline void InMemoryRegistry::setValue(RegistryRoot root, const QByteArray &keyPath,
                                       const QByteArray &valueName, std::uint32_t type,
                                       const QByteArray &data)
{
    keys_[{root, keyPath.toLower()}][valueName.toLower()] = Value{type, data};
}

inline std::optional<Registry::Key> InMemoryRegistry::openKey(RegistryRoot root,
                                                              const QByteArray &keyPath)
{
    KeyName name{root, keyPath.toLower()};
    if (keys_.find(name) == keys_.end())
        return std::nullopt;
    const Key key = nextKey_++;
    open_.emplace(key, std::move(name));
    return key;
}

inline bool InMemoryRegistry::queryValue(Key key, const QByteArray &valueName, std::uint32_t &type,
                                         std::span<std::uint8_t> buffer)
{
    const auto handle = open_.find(key);
    if (handle == open_.end())
        return false;
    const Values &values = keys_.at(handle->second);
    const auto value = values.find(valueName.toLower());
    if (value == values.end())
        return false;
    const QByteArray &data = value->second.data;
    if (static_cast<std::size_t>(data.size()) > buffer.size())
        return false;
    std::copy(data.cbegin(), data.cend(), buffer.begin());
    type = value->second.type;
    return true;
}

inline void InMemoryRegistry::closeKey(Key key)
{
    if (open_.erase(key) == 0)
        ++badCloses_;
}

} // namespace quorvex
