#pragma once
// The form builder's element dialogs: the form itself, text boxes, check boxes
// and radio buttons, selection lists, and submit and reset buttons. Each copies
// its record into the controls and back, and applies its tags to the active
// edit window.

#include <QVector>
#include <array>

#include "assistants/forms/form_dialog_base.h"
#include "assistants/forms/form_tags.h"

class QGroupBox;
class QListWidget;
class QRadioButton;

namespace vt {

class frmFormInput : public FormDialog {
  Q_OBJECT
 public:
  frmFormInput(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  // "&Apply tags": wraps the selection in the form tags.
  void applyTags();
  // "Create a form template": the template dialog, then this dialog closes
  // unless the template was cancelled.
  void createFormTemplate();

  QLineEdit* txtMethod;
  QLineEdit* txtAction;
  QPushButton* cmdCreateFormTemplate;
};

class frmTextInput : public FormDialog {
  Q_OBJECT
 public:
  frmTextInput(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void applyTags();
  // The check made when the width or height box is left: false (after the
  // box) when its value is below 1; the focus goes back to the box.
  bool checkWidth();
  bool checkHeight();

  std::array<QRadioButton*, 2> optTextInputType{};
  QLineEdit* txtCaption;
  QLineEdit* txtVariableName;
  std::array<QRadioButton*, 4> optCaptionPosition{};
  QCheckBox* chkVariableAsCaption;
  std::array<QRadioButton*, 3> optEndTag{};
  QGroupBox* singleLineFrame;
  QGroupBox* multiLineFrame;
  QLineEdit* txtMaxLength;
  QCheckBox* chkPassword;
  QCheckBox* chkHidden;
  QLineEdit* txtInputHeight;
  QLineEdit* txtDefault;
  QLineEdit* txtInputWidth;

 private:
  bool checkAtLeastOne(QLineEdit* box, const QString& message);
  void showStyle(int style);
  bool m_checking = false;  // a box is on screen: no second check meanwhile
};

// Check boxes and radio buttons.
class frmChoiceTags : public FormDialog {
  Q_OBJECT
 public:
  frmChoiceTags(Program& program, AssistantHost& host, ChoiceKind kind);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void applyTags();
  ChoiceKind kind() const { return m_kind; }

  QLineEdit* txtCaption;
  QLineEdit* txtName;
  std::array<QRadioButton*, 2> optCaptionPosition{};
  std::array<QRadioButton*, 3> optEndTag{};
  QLineEdit* txtValue;
  QCheckBox* chkCaptionAsValue;
  QCheckBox* chkDefault;

 private:
  ChoiceRecord& record() const;
  ChoiceKind m_kind;
};

class frmSelectionListInput : public FormDialog {
  Q_OBJECT
 public:
  frmSelectionListInput(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void applyTags();
  // The list buttons.
  void addItem();
  void modifyItem();
  void removeItem();
  void clearItems();

  QLineEdit* txtCaption;
  QListWidget* lstButtons;
  QPushButton* cmdClear;
  QPushButton* cmdDelete;
  QPushButton* cmdModify;
  QPushButton* cmdNew;
  QLineEdit* txtVariableName;
  QLineEdit* txtNumberOfLines;
  QCheckBox* chkMultiple;

  const QVector<ListItem>& items() const { return m_items; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showItems();
  QVector<ListItem> m_items;
  bool m_closeButton = false;  // closing through "&Close": the items are forgotten
};

// Submit and reset buttons.
class frmButtonTags : public FormDialog {
  Q_OBJECT
 public:
  frmButtonTags(Program& program, AssistantHost& host, ButtonKind kind);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void applyTags();
  ButtonKind kind() const { return m_kind; }

  QPushButton* cmdSampleButton;
  QLineEdit* txtCaption;
  std::array<QRadioButton*, 3> optEOL{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ButtonRecord& record() const;
  void fitSampleButton();
  QWidget* m_samplePanel;
  int m_sampleWidth = 0;  // the sample's width at opening
  ButtonKind m_kind;
};

}  // namespace vt
