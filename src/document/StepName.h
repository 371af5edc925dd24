#pragma once

#include <QString>

namespace quorvex {

// A step's name in the user's language: `source` translated under `context`,
// both marked with QT_TRANSLATE_NOOP where the name is written. The history
// keeps every step's name for as long as it holds the step, so all the steps
// of one command share one copy of the translation instead of each holding
// its own on the heap.
QString stepName(const char *context, const char *source);

} // namespace quorvex
