/*
 * Builds two fixed-size modal dialogs of the form builder and checks or stores their input.
 * ListItemDialog fills its boxes from a given item, refuses OK while the item text is blank, and
 * returns the edited item through item(). FormTemplateDialog fills its five check boxes from the
 * template choices kept in the program's FormRecords state and writes them back only on OK, so
 * Cancel leaves the kept choices unchanged. Both use the helpers below for window setup and the
 * OK/Cancel row.
 */
#include "assistants/forms/form_small_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistants/forms/form_dialog_base.h"
#include "assistants/forms/form_tools.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// CustomizeWindowHint with only the title and close hints gives a window with no minimize or
// maximize button; setModal makes the dialog block its owner while it is shown.
void fixedDialog(QDialog* dialog, const QString& name, const QString& caption) {
  dialog->setObjectName(name);
  dialog->setWindowTitle(caption);
  dialog->setWindowIcon(formToolsIcon());
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  dialog->setModal(true);
}

// The stretch pushes both buttons to the right, and making OK the default button lets Enter press
// it from the edit boxes.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel) {
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace

ListItemDialog::ListItemDialog(Program& program, bool modify, const ListItem& item, QWidget* owner)
    : QDialog(owner), m_program(program) {
  // The modify flag picks both the object name and the caption; the boxes start from the given
  // item either way.
  fixedDialog(this, modify ? QStringLiteral("frmModifyListItem") : QStringLiteral("frmAddListItem"),
              modify ? QStringLiteral("Modify List Item") : QStringLiteral("Add New List Item"));
  auto* label = new QLabel(QStringLiteral("List Item:"), this);
  listItemEdit = new QLineEdit(item.text, this);
  listItemEdit->setMinimumWidth(260);
  selectAllOnFocus(listItemEdit);
  label->setBuddy(listItemEdit);
  defaultCheckBox = new QCheckBox(QStringLiteral("Selected"), this);
  defaultCheckBox->setChecked(item.selected);
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(listItemEdit);
  layout->addWidget(defaultCheckBox);
  layout->addLayout(buttonRow(okButton, cancelButton));
  // SetFixedSize sizes the dialog to its contents and stops the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(okButton, &QPushButton::clicked, this, &ListItemDialog::ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ListItem ListItemDialog::item() const { return {listItemEdit->text(), defaultCheckBox->isChecked()}; }

// Text made only of spaces counts as blank. The refusal keeps the dialog open and puts the focus
// back in the box, so the dialog is only accepted with some non-blank text.
void ListItemDialog::ok() {
  if (listItemEdit->text().trimmed().isEmpty()) {
    m_program.prompter().message(QStringLiteral("List Item field must not be blank."),
                                 QString::fromLatin1(FormBoxTitle), MsgIcon::Critical,
                                 MsgButtons::OK);
    listItemEdit->setFocus();
    return;
  }
  accept();
}

FormTemplateDialog::FormTemplateDialog(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program) {
  fixedDialog(this, QStringLiteral("frmFormTemplate"), QString::fromLatin1(FormBoxTitle));
  auto* title = new QLabel(QStringLiteral("Create a Template for a Form"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.15);
  title->setFont(bold);
  auto* note = new QLabel(
      QStringLiteral("Creates a sample form template that you can use as a starting place for building your own form"),
      this);
  note->setWordWrap(true);
  auto* frame = new QGroupBox(QStringLiteral("Include Data Inputs"), this);
  auto* column = new QVBoxLayout(frame);
  const char* const captions[5] = {"Text (single line)", "Text (text area)", "Radio buttons",
                                   "Check Boxes", "Selection list"};
  // The check boxes start from the choices kept for the run, so each opening shows the choices
  // last confirmed with OK.
  const FormTemplateChoices& kept = program.state<FormRecords>().templateChoices;
  for (int i = 0; i < 5; ++i) {
    inputsCheckBoxes[size_t(i)] = new QCheckBox(QString::fromLatin1(captions[i]), frame);
    inputsCheckBoxes[size_t(i)]->setObjectName(QStringLiteral("inputsCheckBoxes%1").arg(i));
    inputsCheckBoxes[size_t(i)]->setChecked(kept.inputs[size_t(i)]);
    column->addWidget(inputsCheckBoxes[size_t(i)]);
  }
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(note);
  layout->addWidget(frame);
  layout->addLayout(buttonRow(okButton, cancelButton));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The word-wrapped note is fixed at the wider of 300 and the bold title's preferred width, so it
  // is never narrower than the title.
  note->setFixedWidth(std::max(300, title->sizeHint().width()));
  connect(okButton, &QPushButton::clicked, this, &FormTemplateDialog::ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FormTemplateDialog::ok() {
  FormTemplateChoices& kept = m_program.state<FormRecords>().templateChoices;
  // Index i stands for the same input kind here as in the captions, from 0 (single-line text) to 4
  // (selection list).
  for (int i = 0; i < 5; ++i) kept.inputs[size_t(i)] = inputsCheckBoxes[size_t(i)]->isChecked();
  accept();
}

void FormTemplateDialog::showEvent(QShowEvent* event) {
  // m_placed centres the dialog only the first time it is shown; later showings keep the position
  // it already has.
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
  QDialog::showEvent(event);
}

}  // namespace vt
