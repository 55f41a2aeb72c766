#pragma once
// Waiting in a test for something that happens later: a window that opens, a
// file another process writes, a process that reaches a state.

#include <functional>

namespace vt::test {

// Runs the event loop until predicate() is true or timeoutMs have passed, and
// returns whether it became true. Between polls it sleeps a few milliseconds,
// so a long wait does not spin; deferred deletions run on the way, so a
// QPointer to a closed window is null once the window is gone.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs = 10000);

}  // namespace vt::test
