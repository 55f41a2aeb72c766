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

class FormInputDialog : public FormDialog {
  Q_OBJECT
 public:
  FormInputDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  // "&Apply tags": wraps the selection in the form tags.
  void applyTags();
  // "Create a form template": the template dialog, then this dialog closes
  // unless the template was cancelled.
  void createFormTemplate();

  QLineEdit* methodEdit;
  QLineEdit* actionEdit;
  QPushButton* createFormTemplateButton;
};

class TextInputDialog : public FormDialog {
  Q_OBJECT
 public:
  TextInputDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void applyTags();
  // The check made when the width or height box is left: false (after the
  // box) when its value is below 1; the focus goes back to the box.
  bool checkWidth();
  bool checkHeight();

  std::array<QRadioButton*, 2> textInputTypeRadioButtons{};
  QLineEdit* captionEdit;
  QLineEdit* variableNameEdit;
  std::array<QRadioButton*, 4> captionPositionRadioButtons{};
  QCheckBox* variableAsCaptionCheckBox;
  std::array<QRadioButton*, 3> endTagRadioButtons{};
  QGroupBox* singleLineFrame;
  QGroupBox* multiLineFrame;
  QLineEdit* maxLengthEdit;
  QCheckBox* passwordCheckBox;
  QCheckBox* hiddenCheckBox;
  QLineEdit* inputHeightEdit;
  QLineEdit* defaultEdit;
  QLineEdit* inputWidthEdit;

 private:
  bool checkAtLeastOne(QLineEdit* box, const QString& message);
  void showStyle(int style);
  bool m_checking = false;  // a box is on screen: no second check meanwhile
};

// Check boxes and radio buttons.
class ChoiceInputDialog : public FormDialog {
  Q_OBJECT
 public:
  ChoiceInputDialog(Program& program, AssistantHost& host, ChoiceKind kind);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void applyTags();
  ChoiceKind kind() const { return m_kind; }

  QLineEdit* captionEdit;
  QLineEdit* nameEdit;
  std::array<QRadioButton*, 2> captionPositionRadioButtons{};
  std::array<QRadioButton*, 3> endTagRadioButtons{};
  QLineEdit* valueEdit;
  QCheckBox* captionAsValueCheckBox;
  QCheckBox* defaultCheckBox;

 private:
  ChoiceRecord& record() const;
  ChoiceKind m_kind;
};

class SelectionListDialog : public FormDialog {
  Q_OBJECT
 public:
  SelectionListDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void applyTags();
  // The list buttons.
  void addItem();
  void modifyItem();
  void removeItem();
  void clearItems();

  QLineEdit* captionEdit;
  QListWidget* buttonsList;
  QPushButton* clearButton;
  QPushButton* deleteButton;
  QPushButton* modifyButton;
  QPushButton* newButton;
  QLineEdit* variableNameEdit;
  QLineEdit* numberOfLinesEdit;
  QCheckBox* multipleCheckBox;

  const QVector<ListItem>& items() const { return m_items; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showItems();
  QVector<ListItem> m_items;
  bool m_closeButton = false;  // closing through "&Close": the items are forgotten
};

// Submit and reset buttons.
class ButtonInputDialog : public FormDialog {
  Q_OBJECT
 public:
  ButtonInputDialog(Program& program, AssistantHost& host, ButtonKind kind);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void applyTags();
  ButtonKind kind() const { return m_kind; }

  QPushButton* sampleButton;
  QLineEdit* captionEdit;
  std::array<QRadioButton*, 3> eolRadioButtons{};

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
