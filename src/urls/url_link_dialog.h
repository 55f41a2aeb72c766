#pragma once
// frmURLEntry "Link to another file": a url typed, built from a prefix, browsed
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

class frmURLEntry : public QDialog {
  Q_OBJECT
 public:
  explicit frmURLEntry(Program& program, QWidget* parent = nullptr);

  QComboBox* lstURLPrefixes = nullptr;
  QPushButton* cmdBrowse = nullptr;
  QLineEdit* txtURL = nullptr;
  QRadioButton* optFullPath[2] = {nullptr, nullptr};
  QComboBox* lstURLs = nullptr;
  QPushButton* cmdLoadFile = nullptr;
  QPushButton* cmdSaveFile = nullptr;
  QCheckBox* chkForwardSlashes = nullptr;
  QCheckBox* chkConvertToLowerCase = nullptr;
  QComboBox* txtTargetFrame = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  CollapseButton* cmdResize = nullptr;

  const LinkDialogResult& result() const { return m_result; }
  bool expanded() const;

  static QStringList Prefixes(bool lowerCase);

  void Browse();
  void LoadFile();
  void SaveFile();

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
LinkDialogResult RunLinkDialog(Program& program, QWidget* parent);

// "Create URL link...": an accepted dialog replaces the selection with the
// start tag, the selected text and </A>; a cancelled one changes nothing.
void CreateURLLink(Program& program, AssistantHost& host);
// The tool bar's link button: the selection bracketed with the start tag and
// </A> (painting off meanwhile), remembered for "Repeat last command".
void LinkCommand(Program& program, AssistantHost& host);
// "Create formatted link" (Ctrl+K): the selection taken as a URL line and
// replaced by its link.
void CreateFormattedLink(Program& program, AssistantHost& host);

}  // namespace vt
