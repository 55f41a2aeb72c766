/*
 * Builds and runs the one dialog shared by table header and table data cells. The top part holds a
 * contents box and the buttons, and a part below folds away with alignments, spans, width, colours
 * and background image. Each instance reads and writes one CellAttributes record in the program's
 * TableRecords, chosen by its kind, so a dialog opened again shows what was last remembered.
 * rememberSettings copies the controls into that record and setDisplayFromVariables copies it
 * back. Applying, building an element and resetting each go through one of these two. Contents
 * keep CRLF line ends in the record and LF in the box.
 */
#include "assistants/table/table_cell_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/bg_image_frame.h"
#include "assistants/common/collapse_button.h"
#include "assistants/common/color_rows.h"
#include "assistants/common/spin_button.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_windows.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// The row-span and column-span boxes share these limits.
constexpr SpinLimits SpanLimits{500, 1};
// The width has no upper limit of its own; the 16-bit range is the limit.
constexpr SpinLimits CellWidthLimits{32767, 1};

// The document's line ends in the record, the box's own in the box.
QString toDocument(const QString& boxText) {
  // Every LF becomes CRLF, so "a\nb" in the box is stored as "a\r\nb". toBox below undoes this
  // when the record is shown again.
  QString t = boxText;
  return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
QString toBox(const QString& text) {
  QString t = text;
  return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TableCellDialog::TableCellDialog(Program& program, AssistantHost& host, Kind kind)
    : AssistantDialog(program, host,
                      kind == Kind::Header ? QStringLiteral("frmSetTableHeader")
                                           : QStringLiteral("frmSetTableData"),
                      kind == Kind::Header ? QStringLiteral("Table Header Tags")
                                           : QStringLiteral("Table Data Tags")),
      m_kind(kind) {
  // The kind chooses only the captions here; the rest of the layout is the same for both cells.
  const bool header = kind == Kind::Header;

  // The upper part: contents and the dialog's buttons.
  auto* top = new QWidget(this);
  contentsLabel = new QLabel(header ? QStringLiteral("Table header contents:")
                             : QStringLiteral("Table cell contents:"),
                      top);
  cellContentsEdit = new QPlainTextEdit(top);
  cellContentsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cellContentsEdit->setTabChangesFocus(true);
  // Four to six lines: the box takes what the folded dialog leaves it.
  const int line = cellContentsEdit->fontMetrics().lineSpacing();
  // With a line spacing of 15 pixels, the box may shrink to 70 and grow to 100 pixels.
  cellContentsEdit->setMinimumHeight(line * 4 + 10);
  cellContentsEdit->setMaximumHeight(line * 6 + 10);
  cellContentsEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  contentsLabel->setBuddy(cellContentsEdit);
  contentsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  noWordWrapCheckBox = new QCheckBox(QStringLiteral("No Word Wrap"), top);
  insertTextFileButton = new QPushButton(QStringLiteral("Insert &file text..."), top);
  okButton = new QPushButton(header ? QStringLiteral("&Apply header tags")
                                 : QStringLiteral("&Apply data tags"),
                          top);
  resetDefaultsButton = new QPushButton(QStringLiteral("&Reset defaults"), top);
  closeButton = new QPushButton(QStringLiteral("&Close"), top);

  // The part that folds away.
  extraPart = new QWidget(this);
  QGroupBox* hFrame = newOptionFrame(
      QStringLiteral("Horizontal alignment"), teDefaultAlignmentCheckBox, hAlignRadioButtons,
      {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")}, extraPart);
  QGroupBox* vFrame = newOptionFrame(QStringLiteral("Vertical Alignment"), useDefaultValignmentCheckBox,
                                     vAlignRadioButtons,
                                     {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom"), QStringLiteral("Baseline")},
                                     extraPart);

  rowSpanEdit = newNumberBox(extraPart);
  rowSpanSpin = new SpinButton(rowSpanEdit, SpanLimits, extraPart);
  colSpanEdit = newNumberBox(extraPart);
  colSpanSpin = new SpinButton(colSpanEdit, SpanLimits, extraPart);

  auto* widthFrame = new QGroupBox(QStringLiteral("Width"), extraPart);
  useDefaultWidthCheckBox = new QCheckBox(QStringLiteral("Default width"), widthFrame);
  widthLabel = new QLabel(QStringLiteral("Width:"), widthFrame);
  widthEdit = newNumberBox(widthFrame);
  widthSpin = new SpinButton(widthEdit, CellWidthLimits, widthFrame);
  widthLabel->setBuddy(widthEdit);
  auto* widthLayout = new QVBoxLayout(widthFrame);
  widthLayout->addWidget(useDefaultWidthCheckBox);
  auto* widthField = new QHBoxLayout;
  widthField->addWidget(widthLabel);
  widthField->addLayout(SpinButton::besideBox(widthEdit, widthSpin));
  widthField->addStretch(1);
  widthLayout->addLayout(widthField);
  widthLayout->addStretch(1);


  auto* spans = new QVBoxLayout;
  spans->addWidget(newNumberFrame(QStringLiteral("Row Span"), rowSpanEdit, rowSpanSpin, {}, extraPart));
  spans->addWidget(newNumberFrame(QStringLiteral("Col Span"), colSpanEdit, colSpanSpin, {}, extraPart));
  auto* settings = new QHBoxLayout;
  settings->addWidget(hFrame, 1);
  settings->addWidget(vFrame, 1);
  settings->addLayout(spans);
  settings->addWidget(widthFrame, 1);
  auto* extraLayout = new QVBoxLayout(extraPart);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addLayout(settings);
  extraLayout->addLayout(newLookRow(program, colors, bgImage, extraPart));

  // The folded height differs by kind, as the two dialogs' top parts differ.
  resizeButton = new CollapseButton(this, extraPart, header ? 182 : 179, top);
  auto* contents = new QVBoxLayout;
  contents->setSpacing(4);
  contents->addWidget(contentsLabel);
  contents->addWidget(cellContentsEdit);
  auto* contentsRow = new QHBoxLayout;
  contentsRow->addWidget(noWordWrapCheckBox);
  contentsRow->addStretch(1);
  contentsRow->addWidget(insertTextFileButton);
  contents->addLayout(contentsRow);
  contents->addStretch(1);
  layOutFoldingDialog(this, top, contents,
                      newButtonColumn(okButton, resetDefaultsButton, closeButton, resizeButton), extraPart);

  // Choosing an alignment or typing a width means it should be written; the
  // copying of the record into the controls does not count.
  for (QRadioButton* o : hAlignRadioButtons)
    connect(o, &QRadioButton::clicked, this,
            [this] { teDefaultAlignmentCheckBox->setChecked(false); });
  // Radio buttons are connected on clicked, not toggled. setChecked in setDisplayFromVariables
  // then leaves the Default boxes as the record has them.
  for (QRadioButton* o : vAlignRadioButtons)
    connect(o, &QRadioButton::clicked, this,
            [this] { useDefaultValignmentCheckBox->setChecked(false); });
  // textChanged also fires on setText, so setDisplayFromVariables blocks this box's signals while
  // filling it.
  connect(widthEdit, &QLineEdit::textChanged, this,
          [this] { useDefaultWidthCheckBox->setChecked(false); });
  connect(okButton, &QPushButton::clicked, this, &TableCellDialog::applyCellTags);
  connect(resetDefaultsButton, &QPushButton::clicked, this, &TableCellDialog::resetDefaults);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(insertTextFileButton, &QPushButton::clicked, this, &TableCellDialog::insertFileText);
  // The folded state is stored in the shared records, so the next dialog of the same kind opens
  // folded or open as this one was left.
  connect(resizeButton, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { collapsedState() = collapsed; });

  // The controls are filled first, and the full size is taken before setCollapsed may fold the
  // extra part away.
  setDisplayFromVariables();
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(collapsedState());
}

// Header and data dialogs reach separate records through one code path, by kind. The reference
// points into the program's TableRecords, so changes last after the dialog is gone.
CellAttributes& TableCellDialog::record() const {
  TableRecords& r = tableRecordsOf(m_program);
  return m_kind == Kind::Header ? r.header : r.data;
}

// Like record(): a reference into TableRecords to the folded flag that belongs to this kind.
bool& TableCellDialog::collapsedState() const {
  TableRecords& r = tableRecordsOf(m_program);
  return m_kind == Kind::Header ? r.headerCollapsed : r.dataCollapsed;
}

void TableCellDialog::rememberSettings() {
  CellAttributes& c = record();
  c.contents = toDocument(cellContentsEdit->toPlainText());
  // The record stores the keyword for the checked radio button, not its index;
  // setDisplayFromVariables maps it back with hAlignIndex.
  c.cellAlignment = hAlignKeyword(checkedOption(hAlignRadioButtons));
  c.useDefaultAlignment = teDefaultAlignmentCheckBox->isChecked();
  c.cellValignment = vAlignKeyword(checkedOption(vAlignRadioButtons));
  c.useDefaultValignment = useDefaultValignmentCheckBox->isChecked();
  c.cellWidth = widthEdit->text();
  c.useDefaultWidth = useDefaultWidthCheckBox->isChecked();
  c.noWordWrap = noWordWrapCheckBox->isChecked();
  // Spans are read as numbers, while the width stays the text of the box.
  c.rowSpan = readNumberBox(rowSpanEdit);
  c.colSpan = readNumberBox(colSpanEdit);
  // Colours and background image are read from their frames into the same record.
  readLook(c, colors, bgImage);
}

void TableCellDialog::setDisplayFromVariables() {
  const CellAttributes& c = record();
  showContents(c.contents);
  // The index from hAlignIndex goes straight into a three-element array, so it must lie between 0
  // and 2; vAlignIndex must likewise lie between 0 and 3.
  hAlignRadioButtons[size_t(hAlignIndex(c.cellAlignment))]->setChecked(true);
  teDefaultAlignmentCheckBox->setChecked(c.useDefaultAlignment);
  vAlignRadioButtons[size_t(vAlignIndex(c.cellValignment))]->setChecked(true);
  useDefaultValignmentCheckBox->setChecked(c.useDefaultValignment);
  {
    // Without the blocker, the width box's textChanged handler would clear the record's Default
    // width flag each time the dialog is filled. The line after would then set it again from the
    // record, but only in that order.
    const QSignalBlocker quiet(widthEdit);
    widthEdit->setText(c.cellWidth);
  }
  useDefaultWidthCheckBox->setChecked(c.useDefaultWidth);
  noWordWrapCheckBox->setChecked(c.noWordWrap);
  rowSpanEdit->setText(QString::number(c.rowSpan));
  colSpanEdit->setText(QString::number(c.colSpan));
  showLook(c, colors, bgImage);
}

void TableCellDialog::showContents(const QString& contents) {
  cellContentsEdit->setPlainText(toBox(contents));
}

// Reads the controls into the record first, so the element reflects what is on screen. The current
// tag style chooses how the TH or TD element is written.
QString TableCellDialog::createElement() {
  rememberSettings();
  const TagStyle style = m_program.tagStyle();
  return m_kind == Kind::Header ? createHeaderElement(style, record())
                                : createDataElement(style, record());
}

// Errors thrown inside are reported by reportingErrors. Nothing happens when no edit window is
// ready. The wrap surrounds the editor's selection with the cell's start and end tags.
void TableCellDialog::applyCellTags() {
  reportingErrors(m_program, [this] {
    if (!editWindowReady(m_host)) return;
    rememberSettings();
    const TagStyle style = m_program.tagStyle();
    insertWrap(m_host, m_kind == Kind::Header ? headerTagsWrap(style, record())
                                              : dataTagsWrap(style, record()));
  });
}

// Only the contents box survives the reset; it is converted to document line ends and passed to
// the defaults. Every other control takes the default value, and unsaved edits are dropped because
// rememberSettings is not called.
void TableCellDialog::resetDefaults() {
  const QString contents = toDocument(cellContentsEdit->toPlainText());
  record() = m_kind == Kind::Header ? headerDefaults(contents) : dataDefaults(contents);
  setDisplayFromVariables();
}

// The dialog is hidden while the file chooser is open and shown again afterwards, whether or not a
// file was picked.
void TableCellDialog::insertFileText() {
  hide();
  const QString path = openFileDialog(
      m_program, QStringLiteral("Select File to Insert"),
      QStringLiteral("(*.html;*.htm;*.txt)|*.html;*.htm;*.txt|All files (*.*)|*.*"),
      m_program.dialogDirectory);
  // An empty path means the chooser was cancelled, and the box is left as it was.
  if (!path.isEmpty()) {
    QString text, error;
    // On success the file's CRLF line ends become LF, and the text replaces the box's selection or
    // goes in at the cursor. On failure the error text is shown and the box is unchanged.
    if (readTextFile(path, &text, nullptr, &error))
      cellContentsEdit->insertPlainText(toBox(text));
    else
      showErrorObject(m_program, error);
  }
  show();
}

// Each subclass only fixes the kind, which chooses the captions, the record and the folded height.
TableHeaderDialog::TableHeaderDialog(Program& program, AssistantHost& host)
    : TableCellDialog(program, host, Kind::Header) {}

TableDataDialog::TableDataDialog(Program& program, AssistantHost& host)
    : TableCellDialog(program, host, Kind::Data) {}

}  // namespace vt
