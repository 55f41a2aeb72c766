/*
 * Builds and runs the Table Tags dialog. The caption and the template button sit on top, and
 * sizes, alignments, colours and background image sit in a part that folds away. Its settings live
 * in the table record of the program's TableRecords, next to the header and data records that the
 * TableWindows dialogs use. rememberSettings and setDisplayFromVariables copy between the controls
 * and that record. Applying table tags wraps the editor's selection. Creating a template runs a
 * modal dialog, replaces all the records, inserts the table text and closes this dialog.
 */
#include "assistants/table/table_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "editor/assistant_host.h"
#include "assistants/common/bg_image_frame.h"
#include "assistants/common/collapse_button.h"
#include "assistants/common/color_rows.h"
#include "assistants/common/spin_button.h"
#include "assistants/table/table_cell_dialogs.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_template_dialog.h"
#include "assistants/table/table_windows.h"
#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

namespace {

// The height passed to CollapseButton for the folded dialog.
constexpr int CollapsedHeight = 162;
// Limits for the table width box; the border, padding and spacing boxes share SizeLimits.
constexpr SpinLimits WidthLimits{100, 10};
constexpr SpinLimits SizeLimits{999, 0};

}  // namespace

TableDialog::TableDialog(Program& program, AssistantHost& host, TableWindows& windows)
    : AssistantDialog(program, host, QStringLiteral("frmSetupTable"), QStringLiteral("Table Tags")),
      m_windows(windows) {
  // The upper part: caption, template and the dialog's buttons.
  auto* top = new QWidget(this);
  auto* captionFrame = new QGroupBox(QStringLiteral("Caption"), top);
  captionEdit = new QLineEdit(captionFrame);
  captionPositionRadioButtons[0] = new QRadioButton(QStringLiteral("Above table"), captionFrame);
  captionPositionRadioButtons[1] = new QRadioButton(QStringLiteral("Below table"), captionFrame);
  auto* captionLayout = new QVBoxLayout(captionFrame);
  captionLayout->setSpacing(4);
  captionLayout->addWidget(captionEdit);
  auto* positions = new QHBoxLayout;
  positions->addWidget(captionPositionRadioButtons[0]);
  positions->addWidget(captionPositionRadioButtons[1]);
  positions->addStretch(1);
  captionLayout->addLayout(positions);
  createTableTemplateButton = new QPushButton(QStringLiteral("&Create a table template..."), top);

  okButton = new QPushButton(QStringLiteral("&Apply table tags"), top);
  resetDefaultsButton = new QPushButton(QStringLiteral("&Reset defaults"), top);
  closeButton = new QPushButton(QStringLiteral("&Close"), top);

  // The part that folds away: sizes, alignment, colours and background image.
  extraPart = new QWidget(this);
  tableWidthEdit = newNumberBox(extraPart);
  tableWidthSpin = new SpinButton(tableWidthEdit, WidthLimits, extraPart);
  defaultTableWidthCheckBox = new QCheckBox(QStringLiteral("Default"), extraPart);
  borderWidthEdit = newNumberBox(extraPart);
  borderWidthSpin = new SpinButton(borderWidthEdit, SizeLimits, extraPart);
  defaultBorderWidthCheckBox = new QCheckBox(QStringLiteral("Default"), extraPart);
  noBorderCheckBox = new QCheckBox(QStringLiteral("No Border"), extraPart);
  cellPaddingEdit = newNumberBox(extraPart);
  cellPaddingSpin = new SpinButton(cellPaddingEdit, SizeLimits, extraPart);
  defaultCellPaddingCheckBox = new QCheckBox(QStringLiteral("Default"), extraPart);
  cellSpacingEdit = newNumberBox(extraPart);
  cellSpacingSpin = new SpinButton(cellSpacingEdit, SizeLimits, extraPart);
  defaultCellSpacingCheckBox = new QCheckBox(QStringLiteral("Default"), extraPart);

  auto* hFrame = new QGroupBox(QStringLiteral("Horizontal alignment"), extraPart);
  hAlignRadioButtons[0] = new QRadioButton(QStringLiteral("&Left"), hFrame);
  hAlignRadioButtons[1] = new QRadioButton(QStringLiteral("&Center"), hFrame);
  hAlignRadioButtons[2] = new QRadioButton(QStringLiteral("&Right"), hFrame);
  defaultHAlignCheckBox = new QCheckBox(QStringLiteral("Default"), hFrame);
  auto* hLayout = new QGridLayout(hFrame);
  for (int i = 0; i < 3; ++i) hLayout->addWidget(hAlignRadioButtons[size_t(i)], 0, i);
  hLayout->addWidget(defaultHAlignCheckBox, 1, 0, 1, 3);

  auto* vFrame = new QGroupBox(QStringLiteral("Vertical alignment"), extraPart);
  vAlignRadioButtons[0] = new QRadioButton(QStringLiteral("&Top"), vFrame);
  vAlignRadioButtons[1] = new QRadioButton(QStringLiteral("&Bottom"), vFrame);
  defaultValignCheckBox = new QCheckBox(QStringLiteral("Default"), vFrame);
  auto* vLayout = new QGridLayout(vFrame);
  vLayout->addWidget(vAlignRadioButtons[0], 0, 0);
  vLayout->addWidget(vAlignRadioButtons[1], 0, 1);
  vLayout->addWidget(defaultValignCheckBox, 1, 0, 1, 2);


  auto* sizes = new QHBoxLayout;
  sizes->addWidget(newNumberFrame(QStringLiteral("Table Width"), tableWidthEdit, tableWidthSpin,
                               {defaultTableWidthCheckBox}, extraPart));
  sizes->addWidget(newNumberFrame(QStringLiteral("Border Width"), borderWidthEdit, borderWidthSpin,
                               {defaultBorderWidthCheckBox, noBorderCheckBox}, extraPart));
  sizes->addWidget(newNumberFrame(QStringLiteral("Cell Padding"), cellPaddingEdit, cellPaddingSpin,
                               {defaultCellPaddingCheckBox}, extraPart));
  sizes->addWidget(newNumberFrame(QStringLiteral("Cell Spacing"), cellSpacingEdit, cellSpacingSpin,
                               {defaultCellSpacingCheckBox}, extraPart));
  auto* alignments = new QHBoxLayout;
  alignments->addWidget(hFrame, 3);
  alignments->addWidget(vFrame, 2);
  auto* extraLayout = new QVBoxLayout(extraPart);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addLayout(sizes);
  extraLayout->addLayout(alignments);
  extraLayout->addLayout(newLookRow(program, colors, bgImage, extraPart));

  // The collapse button folds extraPart, and the dialog keeps only the top part.
  resizeButton = new CollapseButton(this, extraPart, CollapsedHeight, top);
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(captionFrame);
  auto* templateRow = new QHBoxLayout;
  templateRow->addWidget(createTableTemplateButton);
  templateRow->addStretch(1);
  left->addLayout(templateRow);
  left->addStretch(1);
  layOutFoldingDialog(this, top, left,
                      newButtonColumn(okButton, resetDefaultsButton, closeButton, resizeButton), extraPart);

  connect(okButton, &QPushButton::clicked, this, &TableDialog::applyTableTags);
  connect(resetDefaultsButton, &QPushButton::clicked, this, &TableDialog::resetDefaults);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(createTableTemplateButton, &QPushButton::clicked, this,
          &TableDialog::createTableTemplate);
  // Choosing an image writes straight into the record and turns the image on, without waiting for
  // rememberSettings.
  connect(bgImage, &BgImageFrame::imageChosen, this, [this](const QString& reference) {
    records().table.bgImage = reference;
    records().table.useBgImage = true;
  });
  // Like the cell dialogs, the folded state lives in the shared records, so the next Table Tags
  // dialog opens in the same state.
  connect(resizeButton, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { records().tableCollapsed = collapsed; });

  setDisplayFromVariables();
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(records().tableCollapsed);
}

// Every access goes through the program, so this dialog and the table windows see the same
// records.
TableRecords& TableDialog::records() const { return tableRecordsOf(m_program); }

void TableDialog::rememberSettings() {
  TableAttributes& t = records().table;
  t.tableCaption = captionEdit->text();
  // Anything but Below is stored as TOP, so two states cover every choice.
  t.captionPosition = captionPositionRadioButtons[1]->isChecked() ? QStringLiteral("BOTTOM")
                                                         : QStringLiteral("TOP");
  t.tableWidth = tableWidthEdit->text();
  t.useDefaultTableWidth = defaultTableWidthCheckBox->isChecked();
  // No Border overrides the box and stores 0. setDisplayFromVariables then checks No Border
  // whenever the width is 0, so typing 0 without the box also reopens with No Border checked.
  if (noBorderCheckBox->isChecked())
    t.borderWidth = 0;
  else
    t.borderWidth = readNumberBox(borderWidthEdit);
  t.useDefaultBorderWidth = defaultBorderWidthCheckBox->isChecked();
  t.cellPadding = readNumberBox(cellPaddingEdit);
  t.useDefaultCellPadding = defaultCellPaddingCheckBox->isChecked();
  t.cellSpacing = readNumberBox(cellSpacingEdit);
  t.useDefaultCellSpacing = defaultCellSpacingCheckBox->isChecked();
  // Right is tested before Center, and Left is the fallback, so a state with no button checked is
  // stored as 0.
  t.halignment = hAlignRadioButtons[2]->isChecked() ? 2 : hAlignRadioButtons[1]->isChecked() ? 1 : 0;
  t.useDefaultHAlignment = defaultHAlignCheckBox->isChecked();
  // Center is written as a CENTER wrapping, whether or not "Default" is checked.
  t.iCentered = hAlignRadioButtons[1]->isChecked();
  // Only Bottom gives 1; Top, or no button checked, gives 0.
  t.valignment = vAlignRadioButtons[1]->isChecked() ? 1 : 0;
  t.useDefaultValignment = defaultValignCheckBox->isChecked();
  readLook(t, colors, bgImage);
}

void TableDialog::setDisplayFromVariables() {
  const TableAttributes& t = records().table;
  captionEdit->setText(t.tableCaption);
  // The match ignores case, and any value other than BOTTOM shows Above table.
  captionPositionRadioButtons[t.captionPosition.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0
                         ? 1
                         : 0]
      ->setChecked(true);
  tableWidthEdit->setText(t.tableWidth);
  defaultTableWidthCheckBox->setChecked(t.useDefaultTableWidth);
  borderWidthEdit->setText(QString::number(t.borderWidth));
  defaultBorderWidthCheckBox->setChecked(t.useDefaultBorderWidth);
  noBorderCheckBox->setChecked(t.borderWidth == 0);
  cellPaddingEdit->setText(QString::number(t.cellPadding));
  defaultCellPaddingCheckBox->setChecked(t.useDefaultCellPadding);
  cellSpacingEdit->setText(QString::number(t.cellSpacing));
  defaultCellSpacingCheckBox->setChecked(t.useDefaultCellSpacing);
  // The clamp keeps the array index valid: a stored 5 shows Right and a stored -1 shows Left.
  hAlignRadioButtons[size_t(std::clamp<int>(t.halignment, 0, 2))]->setChecked(true);
  defaultHAlignCheckBox->setChecked(t.useDefaultHAlignment);
  // Any value other than 1 shows Top.
  vAlignRadioButtons[t.valignment == 1 ? 1 : 0]->setChecked(true);
  defaultValignCheckBox->setChecked(t.useDefaultValignment);
  showLook(t, colors, bgImage);
}

void TableDialog::applyTableTags() {
  reportingErrors(m_program, [this] {
    if (!editWindowReady(m_host)) return;
    rememberSettings();
    // The last argument tells the tag builder that nothing is selected, so the table tags are
    // inserted without wrapping any text.
    insertWrap(m_host, tableTagsWrap(m_program.tagStyle(), records().table,
                                     m_host.selectedText().isEmpty()));
  });
}

void TableDialog::resetDefaults() {
  // The caption text in the box is kept, and every other table setting returns to its default.
  // Header and data records are not touched.
  records().table = tableDefaults(captionEdit->text());
  setDisplayFromVariables();
}

// Runs the template dialog modally, then rebuilds every table record from its result and inserts
// the finished table.
void TableDialog::createTableTemplate() {
  reportingErrors(m_program, [this] {
    if (!editWindowReady(m_host)) return;
    TableRecords& r = records();
    // The outcome is preset to Cancel, so a template dialog closed without confirming is read as a
    // cancel.
    r.templateParameters.templateOutcome = DialogOutcome::Cancel;
    {
      // The block ends the template dialog's life before its outcome is read below.
      TableTemplateDialog dialog(m_program, m_host.mainWindow());
      m_program.prompter().runModal(dialog);
    }
    // The edit window is checked again because it may have closed while the modal dialog was open.
    if (r.templateParameters.templateOutcome != DialogOutcome::Continue || !m_host.hasActiveEditWindow())
      return;
    // The open table dialogs store their controls first, so the template is built from what they
    // show.
    m_windows.rememberDialogs();
    TableTemplate made = createTblTemplate(m_program.tagStyle(), r);
    // The whole TableRecords is replaced by the records the template returned, including the
    // header and data records.
    r = std::move(made.records);
    const QString text = std::move(made.text);
    // The boxes show what the template put into the records.
    captionEdit->setText(r.table.tableCaption);
    // Only dialogs that are open are updated; the others read the new records when next shown.
    if (TableHeaderDialog* header = m_windows.headerDialog()) header->showContents(r.header.contents);
    if (TableDataDialog* data = m_windows.dataDialog()) data->showContents(r.data.contents);
    m_host.insertTextBlock(text, true);
    // Pending events are handled before the focus moves to the edit control.
    QCoreApplication::processEvents();
    m_host.focusEditControl();
    // The dialog closes only after a template was inserted; a cancel leaves it open.
    close();
  });
}

}  // namespace vt
