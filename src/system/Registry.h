#pragma once

// A registry of keys holding typed values, read through the three operations
// the About box needs: open a key, query one value, close the key. Key paths,
// value names and data are 8-bit text in the local code page.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <tuple>

namespace quorvex {

// A root key, by its 32-bit handle value.
using RegistryRoot = std::uint32_t;
constexpr RegistryRoot kHkeyLocalMachine = 0x80000002u;

// Value types.
constexpr std::uint32_t kRegString = 1;
constexpr std::uint32_t kRegNumber = 4; // 32 bits, least significant byte first

// Longest value data read.
constexpr std::size_t kRegistryBufferSize = 1024;

class Registry
{
  public:
    using Key = std::uint32_t;

    virtual ~Registry() = default;
    // Opens `keyPath` under `root` for reading; no value when it is missing.
    virtual std::optional<Key> openKey(RegistryRoot root, const QByteArray &keyPath) = 0;
    // Copies the data of the named value to the start of `buffer` and tells
    // its type. Fails when the value is missing or its data is longer than
    // the buffer; the buffer's content is then unspecified.
    virtual bool queryValue(Key key, const QByteArray &valueName, std::uint32_t &type,
                            std::span<std::uint8_t> buffer) = 0;
    // Every key opened is closed exactly once.
    virtual void closeKey(Key key) = 0;
};

// The registry of this platform, which has none: it holds no keys.
class EmptyRegistry : public Registry
{
  public:
    std::optional<Key> openKey(RegistryRoot, const QByteArray &) override { return std::nullopt; }
    bool queryValue(Key, const QByteArray &, std::uint32_t &, std::span<std::uint8_t>) override
    {
        return false;
    }
    void closeKey(Key) override {}
};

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

} // namespace quorvex
