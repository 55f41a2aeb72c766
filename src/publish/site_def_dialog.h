#pragma once
// The site definitions dialog (SiteDefinitionsDialog): the list of remote sites and the
// fields of the selected one; "&Exit && Save Changes" writes sites.def.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vt {

class Program;

class SiteDefinitionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SiteDefinitionsDialog(Program& program, QWidget* parent = nullptr);

  QListWidget* sitesList;
  QLineEdit* siteNameEdit;
  QLineEdit* addressEdit;
  // The server's port; 21, FTP's own, is not written into the address.
  QSpinBox* portSpin;
  QLineEdit* userNameEdit;
  QLineEdit* passwordEdit;
  QCheckBox* savePswdCheckBox;
  // Shown while the password typed is longer than sites.def can hold.
  QLabel* passwordTooLongLabel;
  QLineEdit* webRootEdit;
  QPushButton* newButton;
  QPushButton* deleteButton;
  QPushButton* cancelButton;
  QPushButton* exitSaveButton;

  void newSite();
  void deleteSite();
  void exitAndSave();

 private:
  void storeFields();
  void showSite(int index);
  void selectSite(int index);
  void showPasswordNotice();
  // An address typed as "host:port" goes into the two boxes.
  void takePortFromAddress();

  Program& m_program;
  int m_editing = -1;
};

// Shows the dialog modally.
void showSiteDefinitions(Program& program, QWidget* parent);

}  // namespace vt
