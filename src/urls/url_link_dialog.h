#pragma once
// URLLinkDialog "Link to another file": a url typed, built from a prefix, browsed
// for or picked from the shared URL list, and an optional target frame. Its
// state is remembered for the run. The edit-window commands that use it are
// here too.

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vt {

class AssistantHost;
class CollapseButton;
class Program;

// What the dialog keeps between openings.
struct LinkDialogMemory {
  QString url;
  QString target;
  bool fullPath = true;
  bool forwardSlashes = true;
  bool lowerCase = true;
  bool expanded = false;
  bool placed = false;
  QPoint position;
};

// What the callers read after the dialog has closed.
struct LinkDialogResult {
  bool cancelled = true;
  QString url = QStringLiteral("TEXT CANCELLED");
  QString target;
};

class URLLinkDialog : public QDialog {
  Q_OBJECT
 public:
  explicit URLLinkDialog(Program& program, QWidget* parent = nullptr);

  QComboBox* urlPrefixesCombo = nullptr;
  QPushButton* browseButton = nullptr;
  QLineEdit* urlEdit = nullptr;
  QRadioButton* fullPathRadioButtons[2] = {nullptr, nullptr};
  QComboBox* urlsCombo = nullptr;
  QPushButton* loadFileButton = nullptr;
  QPushButton* saveFileButton = nullptr;
  QCheckBox* forwardSlashesCheckBox = nullptr;
  QCheckBox* convertToLowerCaseCheckBox = nullptr;
  QComboBox* targetFrameCombo = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  CollapseButton* resizeButton = nullptr;

  const LinkDialogResult& result() const { return m_result; }
  bool expanded() const;

  static QStringList prefixes(bool lowerCase);

  void browse();
  void loadFile();
  void saveFile();

 protected:
  void accept() override;
  void reject() override;

 private:
  void fillURLList();
  void pickListItem(int index);
  void insertIntoURL(const QString& text);
  void remember();

  Program& m_program;
  QWidget* m_lower = nullptr;
  LinkDialogResult m_result;
};

// Shows the dialog modally and returns its result.
LinkDialogResult runLinkDialog(Program& program, QWidget* parent);

// "Create URL link...": an accepted dialog replaces the selection with the
// start tag, the selected text and </A>; a cancelled one changes nothing.
void createURLLink(Program& program, AssistantHost& host);
// The tool bar's link button: the selection bracketed with the start tag and
// </A> (painting off meanwhile), remembered for "Repeat last command".
void linkCommand(Program& program, AssistantHost& host);
// "Create formatted link" (Ctrl+K): the selection taken as a URL line and
// replaced by its link.
void createFormattedLink(Program& program, AssistantHost& host);

}  // namespace vt
