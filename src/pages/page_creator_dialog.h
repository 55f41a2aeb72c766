#pragma once
// "Veltrane Pro - WWW Page Creator": the entries of a link page, then the page
// built into a new edit window, appended to the last one, or the last append
// undone.

#include <QDialog>
#include <array>
#include <functional>

#include "pages/page_creator.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class AssistantHost;
class Program;

// What the page creator keeps for the run.
struct PageCreatorState {
  PageEntries entries;
  bool shownBefore = false;
  QString lastPage;
  QString pageBeforeAppend;
  bool undoAvailable = false;
  // Set while the dialog is open, so the URL Manager can hand it a file.
  bool open = false;
  // Opens the URL Manager and returns the URL file it hands over (empty for none).
  std::function<QString()> openURLManager;
};
PageCreatorState& pageCreatorStateOf(Program& program);

// The edit windows a page goes to.
struct PageWindows {
  AssistantHost& host;
  // Opens a new edit window and makes it the active one; false when none opened.
  std::function<bool()> newDocument;
};

// Files larger than this are not loaded as descriptive text.
inline constexpr qint64 MaxDescriptiveTextBytes = 1024 * 1024;

class PageCreatorDialog : public QDialog {
  Q_OBJECT
 public:
  PageCreatorDialog(Program& program, PageWindows windows, QWidget* parent = nullptr);
  ~PageCreatorDialog() override;

  // The entries now in the controls.
  PageEntries entries() const;
  bool appendChecked() const;

  void createPage();      // "Create &Browser Page"
  void undoLastAppend();  // "&Undo Last Append"
  void loadTextFile();    // "Use &text from File ..."
  void selectURLFile();   // "&Select URL File..."
  void chooseImage();     // "I&mage..."
  QString statusText() const;

  QLineEdit* titleEdit;
  QPushButton* imageButton;
  QLineEdit* imageFileEdit;
  QLineEdit* heading1Edit;
  QLineEdit* subHeadEdit;
  QPlainTextEdit* descriptiveTextEdit;
  std::array<QCheckBox*, 3> separatorCheckBoxes{};
  QPushButton* loadFromTextFileButton;
  QPushButton* selectURLFileButton;
  QLineEdit* urlFileNameEdit;
  QPushButton* buildURLFileButton;
  QRadioButton* unnumberedRadioButton;
  QRadioButton* numberedRadioButton;
  QCheckBox* useSpacesCheckBox;
  QCheckBox* appendPageCheckBox;
  QPushButton* undoLastAppendButton;
  QPushButton* createPageButton;
  QPushButton* exitButton;
  QLabel* p3DStatus;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void done(int result) override;

 private:
  void hint(QWidget* control, const char* text);
  void rememberEntries();
  Program& m_program;
  PageWindows m_windows;
  PageCreatorState& m_state;
  QString m_caption;
  QString m_handedURLFile;
};

// Builds the page from the kept entries into a new edit window (a new page, or
// an append when asked), the start template off meanwhile.
void buildBrowserPage(Program& program, PageWindows& windows, bool append);

// The command: the dialog, then the page.
void autoPageCreateCommand(Program& program, PageWindows windows);

}  // namespace vt
