#pragma once
// The shape of an assistant's non-modal dialog: a fixed tool window owned by
// the main window, copying its record into the controls
// (setDisplayFromVariables) and back (rememberSettings). Closing it (its
// Close button, Esc or the window's close box) reads the controls into the
// record first, then unloads it; the record lives on for the run.

#include <QDialog>
#include <functional>

#include "editor/painting_off.h"

namespace vt {

class AssistantHost;
class Program;

class AssistantDialog : public QDialog {
  Q_OBJECT
 public:
  AssistantDialog(Program& program, AssistantHost& host, const QString& name,
                  const QString& caption);

  virtual void rememberSettings() = 0;
  virtual void setDisplayFromVariables() = 0;

  // Shows and raises the dialog; the first showing centres it on the screen.
  void showDialog();
  // True once closing has begun: the dialog is on its way out and must not be used again.
  bool unloaded() const { return m_unloaded; }

  Program& program() const { return m_program; }
  AssistantHost& host() const { return m_host; }

 Q_SIGNALS:
  void unloading();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

  Program& m_program;
  AssistantHost& m_host;

 private:
  bool m_placed = false;
  bool m_unloaded = false;
};

// Runs an operation; an error it throws ends it and is reported once with
// showErrorObject (what was already inserted stays).
void reportingErrors(Program& program, const std::function<void()>& operation);


}  // namespace vt
