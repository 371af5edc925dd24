/*
 * Reads values through an abstract Registry and starts programs through a ProgramStarter, so the
 * same logic runs on registry data or on desktop tools found on the PATH. GetKeyValue opens a key,
 * holds it in OpenKey so each successful open is paired with one close, and turns string or 32-bit
 * number data into text. StartSysInfo tries three sources in order and reports through Prompts
 * when the chosen tool fails to start or none is found.
 */
#include "system/SysInfo.h"

#include "model/ApplicationTitle.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace quorvex {

QString sysInfoUnavailableText()
{
    return QCoreApplication::translate("SysInfo", "System Information Is Unavailable At This Time");
}

namespace {

// Closes an opened key on every way out.
class OpenKey
{
  public:
    OpenKey(Registry &registry, Registry::Key key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.closeKey(key_); }
    // Non-copyable, so no copy can close the same key a second time.
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;
    Registry::Key key() const { return key_; }

  private:
    Registry &registry_;
    Registry::Key key_;
};

// Starts a program the registry or the PATH named; an empty name (a value of
// another type) is a failure, not the working folder.
bool startProgram(ProgramStarter &programs, const QString &path)
{
    return !path.isEmpty() && programs.start(path);
}

void showUnavailable(Prompts &prompts)
{
    prompts.showMessage(Message{sysInfoUnavailableText(), kApplicationTitle, MessageButtons::Ok,
                                MessageIcon::None});
}

} // namespace

QStringList systemInfoTools()
{
    return {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
            QStringLiteral("xfce4-about")};
}

bool GetKeyValue(Registry &registry, RegistryRoot root, const QString &keyPath,
                 const QString &valueName, QString &result)
{
    const std::optional<Registry::Key> opened = registry.openKey(root, keyPath.toLocal8Bit());
    if (!opened) {
        result.clear();
        return false;
    }
    const OpenKey key(registry, *opened);

    // Zero-filled, so a string shorter than the buffer has its terminator. A number shorter than
    // four bytes reads zeros above its data: bytes 0x34 0x12 give 0x1234, which is 4660.
    std::array<std::uint8_t, kRegistryBufferSize> buffer{};
    std::uint32_t type = 0;
    if (!registry.queryValue(key.key(), valueName.toLocal8Bit(), type, buffer)) {
        result.clear();
        return false;
    }
    switch (type) {
    case kRegString: {
        // A string that fills the buffer without a terminator is taken whole.
        const auto end = std::find(buffer.cbegin(), buffer.cend(), std::uint8_t{0});
        result = QString::fromLocal8Bit(reinterpret_cast<const char *>(buffer.data()),
                                        end - buffer.cbegin());
        break;
    }
    case kRegNumber: {
        // The bytes are little-endian: 0x10 0x27 0x00 0x00 give 0x2710, which is "10000".
        const std::uint32_t number = std::uint32_t{buffer[0]} | std::uint32_t{buffer[1]} << 8 |
                                     std::uint32_t{buffer[2]} << 16 |
                                     std::uint32_t{buffer[3]} << 24;
        result = QString::number(number);
        break;
    }
    // Any other type still returns true, with result unchanged.
    default:
        break;
    }
    return true;
}

void StartSysInfo(Registry &registry, ProgramStarter &programs, Prompts &prompts)
{
    QString path;
    // A registered path ends the search even when it is empty or fails to start; neither the
    // folder nor the PATH is tried after it.
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
        // Started as registered, without looking for the file first.
        if (!startProgram(programs, path))
            showUnavailable(prompts);
        return;
    }

    QString folder;
    // An empty folder is skipped; otherwise "/MSINFO32.EXE" would be looked for at the root.
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, folder) &&
        !folder.isEmpty()) {
        // '/' separates folders for Qt on every platform, Windows included.
        const QString tool = folder + QLatin1Char('/') + kSysInfoFileName;
        // When the file is missing, the search falls through to the PATH tools.
        if (programs.filePresent(tool)) {
            if (!startProgram(programs, tool))
                showUnavailable(prompts);
            return;
        }
    }

    // The first tool found wins; if its start fails, the message shows and the remaining tools are
    // not tried.
    for (const QString &name : systemInfoTools()) {
        const QString found = programs.findOnPath(name);
        if (!found.isEmpty()) {
            if (!startProgram(programs, found))
                showUnavailable(prompts);
            return;
        }
    }
    showUnavailable(prompts);
}

} // namespace quorvex
