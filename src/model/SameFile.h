#pragma once

// Whether two paths lead to one file, for the refusals that keep a write
// from landing on the file being read or on another file of the same work.

#include <QString>

namespace quorvex {

// True when both paths name the same existing file system entry (device and
// inode), however spelled: ./x and x, through a symbolic link, a hard link,
// or a letter-case variant on a file system that ignores case. False when
// either does not exist.
bool isSameFile(const QString &first, const QString &second);

} // namespace quorvex
