#pragma once
// Watching long work from inside the event loop it pumps: the progress dialog
// it shows, and acting on it (pressing Cancel or Esc) as a user would.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace vt::test {

// The progress dialog on screen, or null.
inline QProgressDialog* visibleProgress() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Looks at every turn of the event loop for a visible progress
// dialog and hands it to act, until act returns true. Counts the looks that
// found one and keeps the labels seen.
class ProgressWatch {
 public:
  explicit ProgressWatch(std::function<bool(QProgressDialog*)> act) : m_act(std::move(act)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (m_done) return;
      if (QProgressDialog* d = visibleProgress()) {
        ++m_seen;
        if (!m_labels.contains(d->labelText())) m_labels << d->labelText();
        if (m_act(d)) m_done = true;
      }
    });
    m_timer.start(0);  // at every turn of the event loop the work lets through
  }
  int seen() const { return m_seen; }
  const QStringList& labels() const { return m_labels; }

 private:
  QTimer m_timer;
  std::function<bool(QProgressDialog*)> m_act;
  int m_seen = 0;
  bool m_done = false;
  QStringList m_labels;
};

// Stops the work as a user would once its progress dialog shows a label that
// starts with `step`: Esc in the dialog, or a click on Cancel. Tells whether it
// did and how long ago.
class CancelAtStep {
 public:
  CancelAtStep(const char* step, bool escape)
      : m_watch([this, step, escape](QProgressDialog* d) {
          if (!d->labelText().startsWith(QLatin1String(step))) return false;
          m_sinceCancel.start();
          if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
          else
            d->findChild<QPushButton*>()->click();
          m_cancelled = true;
          return true;
        }) {}
  bool cancelled() const { return m_cancelled; }
  // Milliseconds since the cancel, or -1 when there was none.
  qint64 elapsed() const { return m_cancelled ? m_sinceCancel.elapsed() : -1; }

 private:
  QElapsedTimer m_sinceCancel;
  bool m_cancelled = false;
  ProgressWatch m_watch;
};

}  // namespace vt::test
