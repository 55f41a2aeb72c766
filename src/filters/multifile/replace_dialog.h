#pragma once
// MultiFileReplaceDialog, the "Multiple File Replace" dialog, and its progress window
// ReplaceProgressWindow. The dialog is not modal; what it shows is kept for the run in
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

class ReplaceProgressWindow : public QWidget, public MultiFileProgress {
  Q_OBJECT
 public:
  explicit ReplaceProgressWindow(Program& program, QWidget* parent = nullptr);
  QLabel* searchingLabel = nullptr;
  QLabel* fileNameLabel = nullptr;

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

class MultiFileReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Closed: about to be deleted, no longer the dialog to show.
  bool closed() const { return m_closed; }
  MultiFileReplaceDialog(Program& program, EditorHost& host, QWidget* parent = nullptr);
  ~MultiFileReplaceDialog() override;

  QLineEdit* findEdit = nullptr;
  QLineEdit* replaceEdit = nullptr;
  QCheckBox* matchCaseCheckBox = nullptr;  // "Match Case"
  QCheckBox* wholeWordCheckBox = nullptr;  // "Whole Word"
  QCheckBox* createBackupsCheckBox = nullptr;
  QComboBox* patternsCombo = nullptr;
  PathBrowser* browser = nullptr;
  QPushButton* transferButton = nullptr;
  QPushButton* selectAllButton = nullptr;
  QListWidget* selectedList = nullptr;
  QLabel* countLabel = nullptr;
  QPushButton* removeSelectedButton = nullptr;
  QPushButton* selectAllSelectedButton = nullptr;
  QPushButton* editButton = nullptr;
  QPushButton* stopSearchButton = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  CollapseButton* resizeButton = nullptr;
  QGroupBox* filesGroup = nullptr;
  QGroupBox* selectedGroup = nullptr;
  ReplaceProgressWindow* progress = nullptr;

  // The listed paths, sorted, each once.
  QStringList files() const { return m_files; }
  // Adds paths to the list (by their real paths; a path listed already stays once).
  void addFiles(const QStringList& paths);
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
MultiFileReplaceDialog* showMultiFileDialog(Program& program, EditorHost& host, QPointer<MultiFileReplaceDialog>& window);

}  // namespace vt
