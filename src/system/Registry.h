#pragma once

// A registry of keys holding typed values, read through the three operations
// the About box needs: open a key, query one value, close the key. Key paths,
// value names and data are 8-bit text in the local code page.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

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

} // namespace quorvex
