/*
 * Points the standard error descriptor at /dev/null for as long as an instance lives, and puts
 * back the duplicate kept in saved_ when it is destroyed.
 */
#include "libtiles/QuietStderr.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace quorvex::tiles {

QuietStderr::QuietStderr()
{
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Where dup or open failed, stderr is left as it was, and a failed dup also makes the
    // destructor do nothing.
    if (saved_ >= 0 && nothing >= 0)
        ::dup2(nothing, STDERR_FILENO);
    if (nothing >= 0)
        ::close(nothing);
}

QuietStderr::~QuietStderr()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

} // namespace quorvex::tiles
