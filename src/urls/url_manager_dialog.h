#pragma once
// URLManagerDialog, the URL Manager: builds and edits URL files as two index-aligned
// lists of urls and descriptions, loads URL files, extracts the links of HTML
// files and saves the lists. Modal.

#include <QDialog>

#include <functional>
#include <optional>

#include "urls/url_manager_model.h"

class QGroupBox;
class QLineEdit;
class QListView;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace vt {

class Program;

class URLManagerDialog : public QDialog {
  Q_OBJECT
 public:
  // status receives texts for the main window's status panel (link extraction).
  explicit URLManagerDialog(Program& program, QWidget* parent = nullptr,
                      std::function<void(const QString&)> status = {});

  enum class Mode { NewEntry, Edit };

  QLineEdit* urlEdit = nullptr;
  QListView* urlsList = nullptr;
  QRadioButton* clearListsRadioButton = nullptr;
  QRadioButton* appendRadioButton = nullptr;
  QLineEdit* commentEdit = nullptr;
  QListView* commentsList = nullptr;
  QPushButton* deleteButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* modifyButton = nullptr;
  QPushButton* newButton = nullptr;
  QPushButton* exitButton = nullptr;
  QMenuBar* menuBar = nullptr;

  const URLManagerData& data() const { return m_data; }
  Mode mode() const { return m_mode; }
  int currentIndex() const;
  void selectIndex(int i);

  // The File menu.
  void newList();
  void openURLFile();
  void extractFromHTMLFile();
  void save();
  void saveAs();
  // Writes the lists to path (asking first when they are empty); true when written.
  bool saveURLFile(const QString& path);

  // The buttons.
  void acceptNewURL();
  void acceptEditedText();
  void deleteURL();
  void goToEditMode();
  void addNewURL();

  // For the page creator: after a closing that was not cancelled, with entries
  // and a file, the user is asked whether to use that file. handedOver() is
  // then the path (Yes) or empty (No).
  void setPageCreatorOpen(bool on) { m_pageCreatorOpen = on; }
  bool handOverAsked() const { return m_handOverAsked; }
  QString handedOver() const { return m_handedOver; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void setMode(Mode mode);
  void refreshLists(int select);
  void showEntry(int i);
  void updateButtons();
  void updateCaption();
  // The question before unsaved edits are discarded or the dialog closes;
  // true when the caller may go on.
  bool askToSaveChanges();
  bool handOver();
  QString chooseFile(const QString& title, const QString& filter);

  Program& m_program;
  std::function<void(const QString&)> m_status;
  URLManagerData m_data;
  QStringListModel* m_urlModel = nullptr;
  QStringListModel* m_commentModel = nullptr;
  Mode m_mode = Mode::NewEntry;
  QString m_openDirectory;
  bool m_syncing = false;
  bool m_pageCreatorOpen = false;
  bool m_handOverAsked = false;
  QString m_handedOver;
};

// Shows the URL Manager modally. With pageCreatorOpen, returns what the user
// hands over to the page creator: the URL file (Yes), the empty name (No), or
// nothing when the question was not asked.
std::optional<QString> runURLManager(Program& program, QWidget* parent, bool pageCreatorOpen = false,
                      std::function<void(const QString&)> status = {});

}  // namespace vt
