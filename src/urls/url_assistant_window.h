#pragma once
// LinkListWindow "URL Assistant": a tool window holding URL lines read from URL
// files or extracted from HTML files, transferring chosen ones into the active
// edit window. Hidden, never destroyed, when closed; its lists and options
// last for the run. ShowTextDialog previews a transfer.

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

class ShowTextDialog : public QDialog {
  Q_OBJECT
 public:
  ShowTextDialog(const QString& text, QWidget* parent = nullptr);
  QPlainTextEdit* showEdit = nullptr;
  QPushButton* transferButton = nullptr;
  QPushButton* cancelButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class LinkListWindow : public QWidget {
  Q_OBJECT
 public:
  LinkListWindow(Program& program, AssistantHost& host, QWidget* parent = nullptr);

  QMenuBar* menuBar = nullptr;
  QCheckBox* previewCheckBox = nullptr;
  QPushButton* transferButton = nullptr;
  QPushButton* deleteButton = nullptr;
  QPushButton* selectAllButton = nullptr;
  QPushButton* restoreButton = nullptr;
  QPushButton* hideButton = nullptr;
  QLabel* countLabel = nullptr;
  QListView* boxList = nullptr;

  // The menu items, by caption without "&".
  QAction* action(const QString& name) const;

  URLAssistantLists& lists() { return *m_lists; }
  const URLAssistantOptions& options() const { return m_options; }

  void openURLFile();
  void extractFromHTMLFile();
  // Extracts the links of a chosen file into the lists (clear mode empties them first).
  void extractFrom(const QString& path);
  void saveURLFile();
  void clearListNow();
  void search();
  void transfer();
  void deleteSelected();
  void restore();
  void selectAll();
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

// The window kept in the slot (the URL feature keeps it for the run), created
// hidden on first use.
LinkListWindow* urlAssistant(QPointer<LinkListWindow>& window, Program& program, AssistantHost& host);
// "URL Assistant" (F2): shows the window when hidden, hides it when shown.
void toggleURLAssistant(QPointer<LinkListWindow>& window, Program& program, AssistantHost& host);
// The hidden "Extract links from file" entry: a file chosen and its links put
// into the URL Assistant, which is shown.
void extractLinksFromFileCommand(QPointer<LinkListWindow>& window, Program& program, AssistantHost& host);

}  // namespace vt
