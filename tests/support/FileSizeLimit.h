#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quorvex::test {

// Limits the size of every file this process writes, which stops a write
// part-way as a full disk would (root is bound by it too). Only for a forked
// child: the test runner itself must keep writing freely.
inline void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace quorvex::test
