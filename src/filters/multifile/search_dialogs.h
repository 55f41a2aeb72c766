#pragma once
// "Find Text" (TextSearchDialog: the files of one directory that hold a text) and
// "Find File" (FindFileDialog: the files of a tree that match a pattern). Both
// fill their result list in batches while the window stays responsive, and
// open the chosen entries as documents.

#include <QDialog>
#include <QPointer>

#include <array>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vt {

class EditorHost;

class Program;
class PathBrowser;

class FileSearchDialog : public QDialog {
  Q_OBJECT
 public:
  // Closed: about to be deleted, no longer the dialog to show.
  bool closed() const { return m_closed; }
  QPushButton* searchButton = nullptr;  // "&Search"
  QPushButton* stopButton = nullptr;    // "Sto&p"
  QPushButton* closeButton = nullptr;   // "&Close"
  QPushButton* openFilesButton = nullptr;
  QComboBox* patternCombo = nullptr;
  QListWidget* filesList = nullptr;
  PathBrowser* browser = nullptr;

  // The message items of the list (not paths) carry this role set to true.
  static constexpr int MessageRole = Qt::UserRole + 1;

  bool searching() const { return m_searching; }
  // "&Open file(s)": opens the selected paths in list order.
  void openListedFiles();
  // The paths of the list, message items left out.
  QStringList listedPaths() const;

 protected:
  FileSearchDialog(Program& program, EditorHost& host, const QString& title, const QString& directoryCaption,
                   const QString& resultsCaption, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // "&Search" of the kind of dialog.
  virtual void search() = 0;
  virtual QString searchTermForOpening() const { return QString(); }
  virtual void rememberOwn() {}
  void setSearching(bool on);
  void addResults(const QStringList& items);
  void clearResults();

  Program& m_program;
  EditorHost& m_host;
  bool m_closed = false;
  bool m_stop = false;
  bool m_searching = false;
  QList<QWidget*> m_lockedWhileSearching;
  QGridLayout* m_form = nullptr;  // rows of the dialog's own controls
};

class TextSearchDialog : public FileSearchDialog {
  Q_OBJECT
 public:
  TextSearchDialog(Program& program, EditorHost& host, QWidget* parent = nullptr);
  QPlainTextEdit* findEdit = nullptr;
  QCheckBox* caseSensitiveCheckBox = nullptr;
  // "&Search"
  void findTextInFiles();

 protected:
  void search() override { findTextInFiles(); }
  QString searchTermForOpening() const override;
  void rememberOwn() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class FindFileDialog : public FileSearchDialog {
  Q_OBJECT
 public:
  FindFileDialog(Program& program, EditorHost& host, QWidget* parent = nullptr);
  // "&Search"
  void findFiles();

 protected:
  void search() override { findFiles(); }
};

// Shows the dialog (one of each kind for the run at a time), owned by the main window.
// Show the dialog kept in `window` (made when there is none yet) over the
// host's main window; opened files go to the host's edit windows.
TextSearchDialog* showFindTextDialog(Program& program, EditorHost& host, QPointer<TextSearchDialog>& window);
FindFileDialog* showFindFileDialog(Program& program, EditorHost& host, QPointer<FindFileDialog>& window);

}  // namespace vt
