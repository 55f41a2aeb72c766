/*
 * Implements FilterRun, which a filter loop drives. begin or restart sets the next check and event
 * positions and forgets the last percentage; the loop polls due() and calls checkpoint(), which
 * reports a changed percentage, lets events run every EventInterval characters and turns a set
 * interrupt flag into interrupt(). interrupt() and fail() record the end once, close the progress
 * and show their box; after either, checkpoint returns false and finish reports nothing.
 */
#include "filters/filter_progress.h"

#include <algorithm>

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

QString interruptedText() {
  return QStringLiteral(
      "Operation has been interrupted by the user. The result is not predictable and may be in "
      "error.");
}

FilterRun::FilterRun(Program& program, FilterProgress& progress)
    : m_program(program), m_progress(progress) {}

void FilterRun::begin(const QString& activity) {
  restart();
  m_progress.setActivity(activity);
}

void FilterRun::restart() {
  m_nextCheck = CheckInterval;
  m_nextEvents = EventInterval;
  // -1 matches no percentage, so the next checkpoint always reports one.
  m_lastPercent = -1;
}

bool FilterRun::checkpoint(qsizetype position, qint64 numerator, qint64 denominator, int scale) {
  if (stopped()) return false;
  m_nextCheck = position + CheckInterval;
  if (denominator > 0) {
    // For numerator 3, denominator 8 and scale 100 the percentage is 300 / 8 = 37; results outside
    // 0 to 100 are clamped.
    const int percent = int(std::clamp<qint64>(numerator * scale / denominator, 0, 100));
    if (percent != m_lastPercent) {
      m_lastPercent = percent;
      m_progress.showPercent(percent);
    }
  }
  if (position >= m_nextEvents) {
    m_nextEvents = position + EventInterval;
    if (m_beforeEvents) m_beforeEvents();
    m_progress.processEvents();
  }
  // The flag is read after events have run, so an Esc that arrives during processEvents stops the
  // run at this same checkpoint.
  if (m_program.interruptFlag) {
    interrupt();
    return false;
  }
  return true;
}

void FilterRun::finish() {
  // No 100 after an interruption or failure, and none twice.
  if (stopped() || m_lastPercent == 100) return;
  m_lastPercent = 100;
  m_progress.showPercent(100);
}

void FilterRun::interrupt() {
  // The guard means a second interrupt, or one after a fail, shows no further box.
  if (stopped()) return;
  m_end = FilterEnd::Interrupted;
  m_progress.closeProgress();
  m_program.prompter().message(interruptedText(), QString::fromLatin1(BoxTitle), MsgIcon::None,
                               MsgButtons::OK);
}

void FilterRun::fail(const QString& description) {
  if (stopped()) return;
  m_end = FilterEnd::Failed;
  m_progress.closeProgress();
  showErrorObject(m_program, description);
}

}  // namespace vt
