/*
 * Runs long work under a progress dialog that appears only when needed and folds every way of
 * stopping into one cancelled state. The constructor starts two timers: one for when the dialog
 * may appear, one for when events last ran. advance() calls update() only once EventMilliseconds
 * have passed since events last ran. update() creates the dialog after ShowAfterMilliseconds, sets
 * the bar, runs pending events and then reads the interrupt flag and the dialog's cancel state.
 * The destructor hides and deletes the dialog and clears the flag again.
 */
#include "settings/work_progress.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>

namespace vt {

namespace {
// The bar counts in thousandths, so totals beyond an int fit.
constexpr int BarSteps = 1000;
}  // namespace

// The total is raised to at least 1, so the division in update() never divides by zero.
WorkProgress::WorkProgress(QWidget* parent, const QString& label, qint64 total, bool* interruptFlag)
    : m_parent(parent), m_label(label), m_total(std::max<qint64>(total, 1)),
      m_interruptFlag(interruptFlag) {
  // Clearing the flag here keeps an Esc pressed before this work began from stopping it.
  if (m_interruptFlag) *m_interruptFlag = false;
  m_started.start();
  m_lastEvents.start();
}

WorkProgress::~WorkProgress() {
  if (m_dialog) {
    m_dialog->hide();
    delete m_dialog;
  }
  // Cleared again so an Esc meant for this work does not carry over to the next.
  if (m_interruptFlag) *m_interruptFlag = false;
}

void WorkProgress::makeDialog() {
  if (m_dialog) return;
  m_dialog = new QProgressDialog(m_label, QStringLiteral("Cancel"), 0, BarSteps, m_parent);
  m_dialog->setObjectName(QStringLiteral("WorkProgressDialog"));
  m_dialog->setWindowTitle(QStringLiteral("Please wait"));
  // The work itself decides when the dialog shows; it never closes on its own.
  m_dialog->setMinimumDuration(0);
  m_dialog->setAutoClose(false);
  m_dialog->setAutoReset(false);
  m_dialog->setWindowModality(Qt::WindowModal);
  m_dialog->setMinimumWidth(360);
  QObject::connect(m_dialog, &QProgressDialog::canceled, [this] { m_cancelled = true; });
  // Esc rejects the dialog.
  QObject::connect(m_dialog, &QDialog::rejected, [this] { m_cancelled = true; });
  m_dialog->setValue(0);
  m_dialog->show();
  m_dialog->raise();
  m_dialog->activateWindow();
}

void WorkProgress::showNow() {
  makeDialog();
  // Running events here paints the dialog before the work starts; the restart makes the next
  // advance() wait a full interval.
  QApplication::processEvents();
  m_lastEvents.restart();
}

void WorkProgress::beginStage(const QString& label, qint64 total) {
  m_label = label;
  m_total = std::max<qint64>(total, 1);
  if (m_dialog) {
    m_dialog->setLabelText(label);
    m_dialog->setValue(0);
  }
}

void WorkProgress::update(qint64 done) {
  if (!m_dialog && m_started.hasExpired(ShowAfterMilliseconds)) makeDialog();
  if (m_dialog) {
    // Thousandths of the total, clamped to the bar's range: 1,500 done of 4,000 gives 1,500,000 /
    // 4,000 = 375.
    const int steps = int(std::clamp<qint64>(done * BarSteps / m_total, 0, BarSteps));
    // The bar is set only when its step changes, as setValue on a modal progress dialog may itself
    // process events.
    if (steps != m_dialog->value()) m_dialog->setValue(steps);
  }
  // After events have run, cancellation is read from both sources: the program's interrupt flag
  // and the dialog's Cancel, Esc or close.
  QApplication::processEvents();
  if (m_interruptFlag && *m_interruptFlag) m_cancelled = true;
  if (m_dialog && m_dialog->wasCanceled()) m_cancelled = true;
}

bool WorkProgress::advance(qint64 done) {
  // Once cancelled, no further events are run.
  if (m_cancelled) return false;
  if (m_lastEvents.hasExpired(EventMilliseconds)) {
    update(done);
    m_lastEvents.restart();
  }
  return !m_cancelled;
}

}  // namespace vt
