#pragma once

#include "document/Environment.h"

namespace quorvex::test {

// The session manager's side of a logout or shutdown, which Qt offers no way
// to make in a test: it gives or refuses leave to ask and counts the cancels.
class StandInSession : public SessionManager
{
  public:
    explicit StandInSession(bool interaction) : interaction_(interaction) {}
    bool allowsInteraction() override { return interaction_; }
    void cancel() override { ++cancels; }
    int cancels = 0;

  private:
    bool interaction_;
};

} // namespace quorvex::test
