#pragma once
// frmMultiFile, the "Multiple File Replace" dialog, and its progress window
// frmMFProgress. The dialog is not modal; what it shows is kept for the run in
// MultiFileState and restored when it opens again.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "filters/multifile/multi_replace.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vt {

class EditorHost;

class Program;
class PathBrowser;
class CollapseButton;

class frmMFProgress : public QWidget, public MultiFileProgress {
  Q_OBJECT
 public:
  explicit frmMFProgress(Program& program, QWidget* parent = nullptr);
  QLabel* lblSearching = nullptr;
  QLabel* lblFileName = nullptr;

  // MultiFileProgress
  void showProgress() override;
  void showFile(int index, const QString& path) override;
  void processEvents() override;
  void closeProgress() override;

  // Called with each file's index as it is worked on, after fileStarted.
  std::function<void(int)> onFile;

 Q_SIGNALS:
  void runStarted();
  void fileStarted(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Program& m_program;
};

class frmMultiFile : public QDialog {
  Q_OBJECT
 public:
  // Closed: about to be deleted, no longer the dialog to show.
  bool closed() const { return m_closed; }
  frmMultiFile(Program& program, EditorHost& host, QWidget* parent = nullptr);
  ~frmMultiFile() override;

  QLineEdit* txtFind = nullptr;
  QLineEdit* txtReplace = nullptr;
  QCheckBox* chkMatchCase = nullptr;  // "Match Case"
  QCheckBox* chkWholeWord = nullptr;  // "Whole Word"
  QCheckBox* chkCreateBackups = nullptr;
  QComboBox* lstPatterns = nullptr;
  PathBrowser* browser = nullptr;
  QPushButton* cmdTransfer = nullptr;
  QPushButton* cmdSelectAll = nullptr;
  QListWidget* lstSelected = nullptr;
  QLabel* lblCount = nullptr;
  QPushButton* cmdRemoveSelected = nullptr;
  QPushButton* cmdSelectAllSelected = nullptr;
  QPushButton* cmdEdit = nullptr;
  QPushButton* cmdStopSearch = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  CollapseButton* cmdResize = nullptr;
  QGroupBox* fraFiles = nullptr;
  QGroupBox* fraSelected = nullptr;
  frmMFProgress* progress = nullptr;

  // The listed paths, sorted, each once.
  QStringList files() const { return m_files; }
  // Adds paths to the list (by their real paths; a path listed already stays once).
  void AddFiles(const QStringList& paths);
  bool running() const { return m_running; }
  // The result of the last run.
  const ReplaceRunResult& lastRun() const { return m_lastRun; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void restore();
  void remember();
  void showList();
  void removeSelected();
  void clearList();
  void editSelected();
  void runReplace();

  Program& m_program;
  EditorHost& m_host;
  bool m_closed = false;
  QStringList m_files;
  bool m_running = false;
  ReplaceRunResult m_lastRun;
};

// Shows the dialog (one for the run at a time), owned by the main window.
// Shows the dialog kept in `window` (made when there is none yet) over the
// host's main window; its "Edit" opens files in the host's edit windows.
frmMultiFile* ShowMultiFileDialog(Program& program, EditorHost& host, QPointer<frmMultiFile>& window);

}  // namespace vt
