#pragma once

// Keeps what libraries print straight to the standard error stream (libtifiles
// complains there about files it cannot write) out of the program's one-line
// errors, for as long as an instance lives.

namespace quorvex::tiles {

class QuietStderr
{
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

  private:
    int saved_ = -1;
};

} // namespace quorvex::tiles
