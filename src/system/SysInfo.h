#pragma once

// Finding and starting the system information tool for the About box.

#include "document/Environment.h"
#include "system/ProgramStarter.h"
#include "system/Registry.h"

#include <QString>
#include <QStringList>

namespace quorvex {

// What is said when no tool can be started.
QString sysInfoUnavailableText();

// Where the tool is registered: its full path, or the folder that holds it.
inline const QString kSysInfoPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString kSysInfoPathValue = QStringLiteral("PATH");
inline const QString kSysInfoFolderKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString kSysInfoFolderValue = QStringLiteral("MSINFO");
inline const QString kSysInfoFileName = QStringLiteral("MSINFO32.EXE");

// Desktop system information programs looked for on the PATH, in this order,
// when the registry names no tool: KDE's Info Center, the two generations of
// HardInfo (the desktop-independent system profiler), and Xfce's About
// window, which lists the system's hardware and software.
QStringList systemInfoTools();

// Reads one value of `keyPath` under `root` into `result`. A string value
// gives its text up to its first zero byte; a 32-bit number gives its
// unsigned decimal text; a value of any other type leaves `result` as it
// came. True when the value was read; false, with `result` emptied, when the
// key or the value is missing or the value is longer than 1,024 bytes.
bool GetKeyValue(Registry &registry, RegistryRoot root, const QString &keyPath,
                 const QString &valueName, QString &result);

// Starts the system information tool without waiting for it: the program
// registered by full path; else MSINFO32.EXE in the registered folder, if it
// is there; else the first tool of systemInfoTools() on the PATH. When none
// is found or the start fails, says so in a message box.
void StartSysInfo(Registry &registry, ProgramStarter &programs, Prompts &prompts);

} // namespace quorvex
