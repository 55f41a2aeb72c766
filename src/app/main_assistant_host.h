#pragma once
// The assistants' view of the editor: the active edit window of the main window
// and the insertion routines.

#include <QPointer>
#include <QVector>

#include "editor/assistant_host.h"

namespace vt {

class MainWindow;
class EditControl;

class MainAssistantHost : public AssistantHost {
 public:
  explicit MainAssistantHost(MainWindow& window) : m_window(window) {}

  bool requireEditWindow() override;
  bool hasActiveEditWindow() const override;
  QString selectedText() const override;
  void insertTextBlock(const QString& text, bool keepCase) override;
  void wrapSelection(const QString& start, const QString& end) override;
  void insertTaggedText(const QString& text) override;
  void setPainting(bool on) override;
  QString documentText() const override;
  void selectRange(int start, int end) override;
  void moveCaretBack(int length) override;
  void focusEditControl() override;
  int caretColumn() const override;
  QWidget* mainWindow() const override;
  void setStatusText(const QString& text) override;
  void registerToolWindow(QWidget* window) override;

 private:
  EditControl* control() const;
  MainWindow& m_window;
  // The controls whose painting this host paused, innermost last: each "on" ends
  // the pause it began, even when another window has become active meanwhile.
  QVector<QPointer<EditControl>> m_paused;
};

}  // namespace vt
