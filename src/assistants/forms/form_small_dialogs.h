#pragma once
// The modal dialogs of the form builder: a list item to add or modify, and
// the choices of the sample form template.

#include <QDialog>
#include <array>

#include "assistants/forms/form_tags.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vt {

class Program;

// frmAddListItem ("Add New List Item") or frmModifyListItem ("Modify List Item").
class ListItemDialog : public QDialog {
  Q_OBJECT
 public:
  ListItemDialog(Program& program, bool modify, const ListItem& item, QWidget* owner);
  // The item as the boxes show it.
  ListItem item() const;
  // "&OK": refused with a box while the item text is blank.
  void ok();

  QLineEdit* listItemEdit;
  QCheckBox* defaultCheckBox;
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  Program& m_program;
};

class FormTemplateDialog : public QDialog {
  Q_OBJECT
 public:
  FormTemplateDialog(Program& program, QWidget* owner);
  // "&OK": keeps the choices and closes as accepted.
  void ok();

  std::array<QCheckBox*, 5> inputsCheckBoxes{};
  QPushButton* okButton;
  QPushButton* cancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  bool m_placed = false;
};

}  // namespace vt
