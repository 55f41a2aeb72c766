#pragma once
// The site definitions dialog (frmSiteDef): the list of remote sites and the
// fields of the selected one; "&Exit && Save Changes" writes sites.def.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vt {

class Program;

class frmSiteDef : public QDialog {
  Q_OBJECT
 public:
  explicit frmSiteDef(Program& program, QWidget* parent = nullptr);

  QListWidget* lstSites;
  QLineEdit* txtSiteName;
  QLineEdit* txtAddress;
  QLineEdit* txtUserName;
  QLineEdit* txtPassword;
  QCheckBox* chkSavePswd;
  // Shown while the password typed is longer than sites.def can hold.
  QLabel* lblPasswordTooLong;
  QLineEdit* txtWebRoot;
  QPushButton* cmdNew;
  QPushButton* cmdDelete;
  QPushButton* cmdCancel;
  QPushButton* cmdExitSave;

  void newSite();
  void deleteSite();
  void exitAndSave();

 private:
  void storeFields();
  void showSite(int index);
  void selectSite(int index);
  void showPasswordNotice();

  Program& m_program;
  int m_editing = -1;
};

// Shows the dialog modally.
void ShowSiteDefinitions(Program& program, QWidget* parent);

}  // namespace vt
