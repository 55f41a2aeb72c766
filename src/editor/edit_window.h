#pragma once
// An edit window: one document in the main window, its edit control editControl and
// the row of tool buttons above it.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "settings/helpers.h"

class QFrame;
class QToolButton;

namespace vt {

class EditControl;
class EditorHost;
class OverflowBar;
class Program;

// What an edit window shows: its text, or a display of the document.
enum class WindowMode { Edit, Display };

class EditWindow : public QWidget {
  Q_OBJECT
 public:
  // host: the main window that holds the window (null for a window on its own).
  EditWindow(Program& program, EditorHost* host, QWidget* parent = nullptr);
  ~EditWindow() override;

  Program& program() const { return m_program; }
  EditorHost* host() const { return m_host; }
  EditControl* editControl() const { return m_editControl; }

  // The slot in the window table (the window's tag).
  int slot() const { return m_slot; }
  QString tag() const { return QString::number(m_slot); }
  void takeSlot();
  void freeSlot();

  // The full path of the file, or "Untitled:" + slot.
  QString caption() const { return m_caption; }
  void setCaption(const QString& caption);
  bool isUntitled() const { return m_caption.startsWith(QLatin1String("Untitled")); }

  // Edit while the edit control is shown.
  WindowMode mode() const { return m_mode; }
  void setMode(WindowMode mode) { m_mode = mode; }
  QString displayFile() const { return m_displayFile; }
  void setDisplayFile(const QString& path) { m_displayFile = path; }
  bool saveCancelled() const { return m_saveCancelled; }
  void setSaveCancelled(bool c) { m_saveCancelled = c; }
  FileNameObject& fileNames() { return m_fileNames; }

  // The document's modified state (its window table slot). It follows the
  // text: an undo back to the text last opened or saved clears it again, unless
  // the program set it for a reason beside the text (an import that has no file
  // yet, a file deleted on disk). The window's title carries " *" while it is set.
  bool modified() const;
  void setModified(bool modified);
  // The caption as shown in the title and the Window menu.
  QString title() const;

  // Word wrap of the edit control (on for a new window).
  bool wordWrap() const;
  void setWordWrap(bool on);

  // The coloured-tags button: down = coloured tags on for this window.
  bool coloredTags() const;
  void setColoredTags(bool on, const QString& tip);
  // The test menu and button become usable once the document has a file or text.
  void enableTest() { m_testReady = true; }
  bool testReady() const { return m_testReady; }

  // Tool buttons by name (cmdPrint ... cmdQuickView); the main window fills the
  // bar from its command table.
  QToolButton* button(const QString& name) const;
  OverflowBar* buttonBar() const { return m_buttonBar; }

  // Asks about unsaved changes; true when the window may close.
  bool queryClose();
  // Closes without asking again (the question was answered).
  void closeWithoutAsking();

 Q_SIGNALS:
  void captionChanged(const QString& caption);
  void modifiedChanged(bool modified);
  void closing(EditWindow* window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildButtons();
  void onTextChange();
  // Stores the flag and follows it with the title and modifiedChanged.
  void showModified(bool modified);
  void onKeyPress(int& keyAscii, Qt::KeyboardModifiers modifiers);
  void onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled);
  void setStatus(const QString& text);

  Program& m_program;
  EditorHost* m_host = nullptr;
  EditControl* m_editControl = nullptr;
  OverflowBar* m_buttonBar = nullptr;
  int m_slot = 0;
  QString m_caption;
  WindowMode m_mode = WindowMode::Edit;
  QString m_displayFile;
  bool m_saveCancelled = false;
  bool m_askOnClose = true;
  bool m_firstShow = true;
  bool m_testReady = false;
  bool m_coloredTags = false;
  // Modified although the text is what was last opened or saved.
  bool m_modifiedBesideText = false;
  FileNameObject m_fileNames;
};

}  // namespace vt
