#pragma once
// Long work the user watches and may stop: opening a very large page, turning
// a large URL file into a page, colouring a whole page. A progress dialog with
// Cancel appears once the work has run for a moment (at once when the work is
// known to be long); Cancel, Esc in the dialog, or Esc in an edit window (the
// program's interrupt flag, when given) stops it. The work reports how far it
// has got through advance(), which lets events run every few milliseconds, so
// the windows keep painting and the Cancel button answers.

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace vt {

class WorkProgress {
 public:
  // total: the units the work will count (bytes, lines); parent: the window the
  // dialog belongs to; interruptFlag: set by Esc in an edit window, cleared here.
  WorkProgress(QWidget* parent, const QString& label, qint64 total, bool* interruptFlag = nullptr);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // Shows the dialog now instead of after ShowAfterMilliseconds.
  void showNow();
  // A new stage of the work with its own label and total, counted from 0.
  void beginStage(const QString& label, qint64 total);
  // The work has reached `done` of the total. Cheap to call often: the dialog
  // and the events are looked after only every EventMilliseconds. False once
  // the user has cancelled; the work then stops and undoes what it must.
  bool advance(qint64 done);
  bool cancelled() const { return m_cancelled; }

  // The dialog while it is up (null before it appears and after the work).
  QProgressDialog* dialog() const { return m_dialog; }

  static constexpr int ShowAfterMilliseconds = 300;
  static constexpr int EventMilliseconds = 30;

 private:
  void makeDialog();
  void update(qint64 done);

  QPointer<QWidget> m_parent;
  QString m_label;
  qint64 m_total = 0;
  bool* m_interruptFlag = nullptr;
  QPointer<QProgressDialog> m_dialog;
  QElapsedTimer m_started;
  QElapsedTimer m_lastEvents;
  bool m_cancelled = false;
};

}  // namespace vt
