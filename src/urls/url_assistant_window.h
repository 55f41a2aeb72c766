#pragma once
// frmListBox "URL Assistant": a tool window holding URL lines read from URL
// files or extracted from HTML files, transferring chosen ones into the active
// edit window. Hidden, never destroyed, when closed; its lists and options
// last for the run. frmShowText previews a transfer.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "urls/url_assistant_model.h"

class QAction;
class QCheckBox;
class QLabel;
class QListView;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace vt {

class AssistantHost;
class Program;

class frmShowText : public QDialog {
  Q_OBJECT
 public:
  frmShowText(const QString& text, QWidget* parent = nullptr);
  QPlainTextEdit* txtShow = nullptr;
  QPushButton* cmdTransfer = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class frmListBox : public QWidget {
  Q_OBJECT
 public:
  frmListBox(Program& program, AssistantHost& host, QWidget* parent = nullptr);

  QMenuBar* menuBar = nullptr;
  QCheckBox* chkPreview = nullptr;
  QPushButton* cmdTransfer = nullptr;
  QPushButton* cmdDelete = nullptr;
  QPushButton* cmdSelectAll = nullptr;
  QPushButton* cmdRestore = nullptr;
  QPushButton* cmdhide = nullptr;
  QLabel* lblCount = nullptr;
  QListView* lstBox = nullptr;

  // The menu items, by caption without "&".
  QAction* action(const QString& name) const;

  URLAssistantLists& lists() { return *m_lists; }
  const URLAssistantOptions& options() const { return m_options; }

  void OpenURLFile();
  void ExtractFromHTMLFile();
  // Extracts the links of a chosen file into the lists (clear mode empties them first).
  void ExtractFrom(const QString& path);
  void SaveURLFile();
  void ClearListNow();
  void Search();
  void Transfer();
  void DeleteSelected();
  void Restore();
  void SelectAll();
  // Selects one row (adding to the selection with add).
  void selectRow(int row, bool add = false);

  // Status texts of the buttons, for the main window's status panel.
  static QString statusText(const QString& objectName);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void readOptions();
  void refresh();
  std::vector<bool> selectionMask() const;
  // The transfer text of the selection; empty (and interrupted set) when Esc stopped it.
  QString buildTransferText(bool* interrupted);
  void insert(const QString& text);
  void nothingSelected();

  Program& m_program;
  AssistantHost& m_host;
  URLAssistantLists* m_lists = nullptr;
  URLAssistantOptions m_options;
  QString m_openDirectory;
  QString m_extractDirectory;
  QString m_saveDirectory;
  QMap<QString, QAction*> m_actions;
  bool m_looping = false;  // a transfer loop is letting events run
};

// The window kept for the run.
struct URLAssistantState {
  QPointer<frmListBox> window;
};

// The window, created (hidden) on first use.
frmListBox* URLAssistant(Program& program, AssistantHost& host);
// "URL Assistant" (F2): shows the window when hidden, hides it when shown.
void ToggleURLAssistant(Program& program, AssistantHost& host);
// The hidden "Extract links from file" entry: a file chosen and its links put
// into the URL Assistant, which is shown.
void ExtractLinksFromFileCommand(Program& program, AssistantHost& host);

}  // namespace vt
