/*
 * Polls the predicate while pumping events and deferred deletions. It checks again right after
 * pumping, so a condition met during that pass returns without the extra sleep.
 */
#include "support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace vt::test {

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs) {
  constexpr int PollMs = 5;
  const QDeadlineTimer deadline(timeoutMs);
  while (!predicate()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, PollMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (predicate()) break;
    QThread::msleep(PollMs);
  }
  return true;
}

}  // namespace vt::test
