/*
 * The "Table Row Tags" dialog edits the row record kept in the program's table records. The
 * constructor builds two alignment option frames, three buttons and the colour and background row,
 * then shows the record. rememberSettings copies the controls into the record and
 * setDisplayFromVariables copies the record back into the controls. applyRowTags calls
 * rememberSettings first, so the tags come from what is on screen, and then wraps the selection.
 * Reset defaults replaces the record and shows it again.
 */
#include "assistants/table/table_row_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/bg_image_frame.h"
#include "assistants/common/color_rows.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_windows.h"
#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

TableRowDialog::TableRowDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmSetTableRow"),
                      QStringLiteral("Table Row Tags")) {
  QGroupBox* hFrame = newOptionFrame(
      QStringLiteral("Horizontal Alignment"), rowDefaultAlignmentCheckBox, hAlignRadioButtons,
      {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")}, this);
  QGroupBox* vFrame = newOptionFrame(QStringLiteral("Vertical Alignment"), rowDefaultVAlignmentCheckBox,
                                     vAlignRadioButtons,
                                     {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom"), QStringLiteral("Baseline")},
                                     this);


  okButton = new QPushButton(QStringLiteral("&Apply row tags"), this);
  resetDefaultsButton = new QPushButton(QStringLiteral("&Reset defaults"), this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);

  auto* upper = new QHBoxLayout;
  upper->addWidget(hFrame, 1);
  upper->addWidget(vFrame, 1);
  upper->addSpacing(12);
  upper->addLayout(newButtonColumn(okButton, resetDefaultsButton, closeButton));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(upper);
  layout->addLayout(newLookRow(program, colors, bgImage, this));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Choosing an alignment means it should be written.
  for (QRadioButton* o : hAlignRadioButtons)
    connect(o, &QRadioButton::clicked, this, [this] { rowDefaultAlignmentCheckBox->setChecked(false); });
  for (QRadioButton* o : vAlignRadioButtons)
    connect(o, &QRadioButton::clicked, this, [this] { rowDefaultVAlignmentCheckBox->setChecked(false); });
  connect(okButton, &QPushButton::clicked, this, &TableRowDialog::applyRowTags);
  connect(resetDefaultsButton, &QPushButton::clicked, this, &TableRowDialog::resetDefaults);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

  // This runs last because it writes to every control, so all of them must exist by then.
  setDisplayFromVariables();
}

void TableRowDialog::rememberSettings() {
  RowAttributes& r = tableRecordsOf(m_program).row;
  // The checked option's index becomes a keyword: 0 gives LEFT, 1 gives CENTER and any other index
  // gives RIGHT.
  r.rowAlignment = hAlignKeyword(checkedOption(hAlignRadioButtons));
  r.useDefaultAlignment = rowDefaultAlignmentCheckBox->isChecked();
  r.rowValignment = vAlignKeyword(checkedOption(vAlignRadioButtons));
  r.useDefaultValignment = rowDefaultVAlignmentCheckBox->isChecked();
  readLook(r, colors, bgImage);
}

void TableRowDialog::setDisplayFromVariables() {
  const RowAttributes& r = tableRecordsOf(m_program).row;
  // hAlignIndex turns any unknown keyword into 2, so the index always falls inside the three
  // buttons. vAlignIndex gives 0 to 3, which fits the four vertical buttons.
  hAlignRadioButtons[size_t(hAlignIndex(r.rowAlignment))]->setChecked(true);
  rowDefaultAlignmentCheckBox->setChecked(r.useDefaultAlignment);
  vAlignRadioButtons[size_t(vAlignIndex(r.rowValignment))]->setChecked(true);
  rowDefaultVAlignmentCheckBox->setChecked(r.useDefaultValignment);
  showLook(r, colors, bgImage);
}

void TableRowDialog::applyRowTags() {
  reportingErrors(m_program, [this] {
    rememberSettings();
    // The record has already been updated, so the controls' values are kept even when there is no
    // window to insert into.
    if (!m_host.hasActiveEditWindow()) return;
    // An empty selection gives a caretBack of 0. With a selection, caretBack is the length of the
    // row end text.
    insertWrap(m_host, rowTagsWrap(m_program.tagStyle(), tableRecordsOf(m_program).row,
                                   m_host.selectedText().isEmpty()));
  });
}

void TableRowDialog::resetDefaults() {
  // The row record has no caption or contents, so the whole record goes back to its member
  // defaults.
  tableRecordsOf(m_program).row = rowDefaults();
  setDisplayFromVariables();
}

}  // namespace vt
