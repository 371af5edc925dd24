/*
 * Holds the registry in memory. keys_ maps a root and a lowercased path to lowercased value names,
 * so lookups ignore letter case. openKey hands out numbers recorded in open_, and queryValue
 * resolves them through open_. closeKey counts closes of unknown or already-closed handles in
 * badCloses_.
 */
#include "system/Registry.h"

#include <algorithm>

namespace quorvex {

void InMemoryRegistry::addKey(RegistryRoot root, const QByteArray &keyPath)
{
    // operator[] creates an empty value map when the key is missing, and it leaves an existing
    // key's values as they are.
    keys_[{root, keyPath.toLower()}];
}

void InMemoryRegistry::setValue(RegistryRoot root, const QByteArray &keyPath,
                                const QByteArray &valueName, std::uint32_t type,
                                const QByteArray &data)
{
    keys_[{root, keyPath.toLower()}][valueName.toLower()] = Value{type, data};
}

std::optional<Registry::Key> InMemoryRegistry::openKey(RegistryRoot root, const QByteArray &keyPath)
{
    KeyName name{root, keyPath.toLower()};
    if (keys_.find(name) == keys_.end())
        return std::nullopt;
    // Each open gets a fresh number, even when the same path is opened twice.
    const Key key = nextKey_++;
    open_.emplace(key, std::move(name));
    return key;
}

bool InMemoryRegistry::queryValue(Key key, const QByteArray &valueName, std::uint32_t &type,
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
    // Data exactly as long as the buffer fits; one byte more fails and leaves the buffer
    // untouched.
    if (static_cast<std::size_t>(data.size()) > buffer.size())
        return false;
    std::copy(data.cbegin(), data.cend(), buffer.begin());
    type = value->second.type;
    return true;
}

void InMemoryRegistry::closeKey(Key key)
{
    if (open_.erase(key) == 0)
        ++badCloses_;
}

} // namespace quorvex
