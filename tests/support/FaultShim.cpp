// Preloaded (LD_PRELOAD) into a test process: makes chosen file calls fail
// with a chosen error for paths that contain a chosen part, as a full disk or
// a failing one would. The test sets the rule through faultShimSetRule(),
// which it finds with dlsym; with no rule every call goes through unchanged.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// The rule: the comma-separated call names (snprintf cuts them to 255 characters), the path part
// to match, and the errno value to fail with.
char failedCalls[256];
char pathPart[PATH_MAX];
int failWith = 0;
// Cleared before the fields above are rewritten and set only afterwards, when the new part is
// non-empty; callFails checks it before it reads them.
std::atomic<bool> active{false};

bool callFails(const char *call)
{
    if (!active.load())
        return false;
    // The calls are a comma-separated list; each name is matched whole.
    const std::size_t length = std::strlen(call);
    // Each occurrence must be bounded by the list's start or a comma and by its end or a comma.
    // With "write,fsync", the name "fsync" is found at offset 6 after a comma and before '\0', so
    // it matches; "sync" is also found inside it but follows 'f', so it is rejected. The search
    // resumes from at + 1 to reach later occurrences.
    for (const char *at = std::strstr(failedCalls, call); at; at = std::strstr(at + 1, call)) {
        const bool starts = at == failedCalls || at[-1] == ',';
        const bool ends = at[length] == '\0' || at[length] == ',';
        if (starts && ends)
            return true;
    }
    return false;
}

// A part that ends in '$' must end the path: the folder itself, not the
// files in it.
bool pathMatches(const char *path)
{
    if (!path)
        return false;
    const std::size_t partLength = std::strlen(pathPart);
    // For the part "/out$", partLength is 5, so the last 4 characters of the path are compared
    // with "/out": "/tmp/out" matches, "/tmp/out/a" does not, and a path shorter than 4 characters
    // fails the length check.
    if (partLength > 0 && pathPart[partLength - 1] == '$') {
        const std::size_t pathLength = std::strlen(path);
        return pathLength >= partLength - 1 &&
               std::strncmp(path + pathLength - (partLength - 1), pathPart, partLength - 1) == 0;
    }
    // Without a trailing '$', the part may appear anywhere in the path.
    return std::strstr(path, pathPart) != nullptr;
}

// write and fsync get only a descriptor, so its path is read from the /proc/self/fd link. readlink
// does not add a terminator, so one byte is kept free for it, and a link that cannot be read
// counts as no match.
bool descriptorMatches(int descriptor)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length < 0)
        return false;
    target[length] = '\0';
    return pathMatches(target);
}

// RTLD_NEXT finds the next definition after this library's own, normally the C library's, so each
// wrapper can forward to it.
template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Fails the way the real calls report failure: errno holds the chosen error and the result is -1.
int fail()
{
    errno = failWith;
    return -1;
}

} // namespace

extern "C" {

// `calls`: "write,fsync", say; an empty `part` removes the rule.
__attribute__((visibility("default"))) void faultShimSetRule(const char *calls, const char *part,
                                                             int error)
{
    active.store(false);
    std::snprintf(failedCalls, sizeof failedCalls, "%s", calls);
    std::snprintf(pathPart, sizeof pathPart, "%s", part);
    failWith = error;
    active.store(part[0] != '\0');
}

__attribute__((visibility("default"))) ssize_t write(int descriptor, const void *buffer,
                                                     size_t size)
{
    // The static local looks up the real function once, on the first call.
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (callFails("write") && descriptorMatches(descriptor))
        return fail();
    return real(descriptor, buffer, size);
}

__attribute__((visibility("default"))) int fsync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (callFails("fsync") && descriptorMatches(descriptor))
        return fail();
    return real(descriptor);
}

__attribute__((visibility("default"))) int fdatasync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    // fdatasync answers to the name "fsync" in the rule, so one entry fails both calls.
    if (callFails("fsync") && descriptorMatches(descriptor))
        return fail();
    return real(descriptor);
}

__attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    // Renames are matched on the destination string as given; renameat2 and linkat also answer to
    // "rename", so one name covers every way a file is moved into place.
    if (callFails("rename") && pathMatches(to))
        return fail();
    return real(from, to);
}

__attribute__((visibility("default"))) int renameat2(int fromFolder, const char *from, int toFolder,
                                                     const char *to, unsigned int flags)
{
    static const auto real =
        next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (callFails("rename") && pathMatches(to))
        return fail();
    return real(fromFolder, from, toFolder, to, flags);
}

__attribute__((visibility("default"))) int linkat(int fromFolder, const char *from, int toFolder,
                                                  const char *to, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (callFails("rename") && pathMatches(to))
        return fail();
    return real(fromFolder, from, toFolder, to, flags);
}

__attribute__((visibility("default"))) int unlink(const char *path)
{
    static const auto real = next<int (*)(const char *)>("unlink");
    if (callFails("unlink") && pathMatches(path))
        return fail();
    return real(path);
}

__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    mode_t mode = 0;
    // A mode argument is read only when O_CREAT or O_TMPFILE is set, because only then does the
    // caller pass one; otherwise 0 is forwarded and the real call does not use it.
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (callFails("open") && pathMatches(path))
        return fail();
    return real(path, flags, mode);
}

// Both open and open64 are wrapped, since a program may be linked against either name.
__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (callFails("open") && pathMatches(path))
        return fail();
    return real(path, flags, mode);
}
}
