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

constexpr SpinLimits SpanLimits{500, 1};
// The width has no upper limit of its own; the 16-bit range is the limit.
constexpr SpinLimits CellWidthLimits{32767, 1};

// The document's line ends in the record, the box's own in the box.
QString toDocument(const QString& boxText) {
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
  const bool header = kind == Kind::Header;

  // The upper part: contents and the dialog's buttons.
  auto* top = new QWidget(this);
  Label2 = new QLabel(header ? QStringLiteral("Table header contents:")
                             : QStringLiteral("Table cell contents:"),
                      top);
  txtCellContents = new QPlainTextEdit(top);
  txtCellContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtCellContents->setTabChangesFocus(true);
  // Four to six lines: the box takes what the folded dialog leaves it.
  const int line = txtCellContents->fontMetrics().lineSpacing();
  txtCellContents->setMinimumHeight(line * 4 + 10);
  txtCellContents->setMaximumHeight(line * 6 + 10);
  txtCellContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  Label2->setBuddy(txtCellContents);
  Label2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  chkNoWordWrap = new QCheckBox(QStringLiteral("No Word Wrap"), top);
  CmdInsertTextFile = new QPushButton(QStringLiteral("Insert &file text..."), top);
  cmdOK = new QPushButton(header ? QStringLiteral("&Apply header tags")
                                 : QStringLiteral("&Apply data tags"),
                          top);
  cmdResetDefaults = new QPushButton(QStringLiteral("&Reset defaults"), top);
  cmdClose = new QPushButton(QStringLiteral("&Close"), top);

  // The part that folds away.
  extraPart = new QWidget(this);
  QGroupBox* hFrame = NewOptionFrame(
      QStringLiteral("Horizontal alignment"), chkTEDefaultAlignment, optHAlign,
      {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")}, extraPart);
  QGroupBox* vFrame = NewOptionFrame(QStringLiteral("Vertical Alignment"), chkUseDefaultValignment,
                                     optVAlign,
                                     {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom"), QStringLiteral("Baseline")},
                                     extraPart);

  txtRowSpan = NewNumberBox(extraPart);
  spnRowSpan = new SpinButton(txtRowSpan, SpanLimits, extraPart);
  txtColSpan = NewNumberBox(extraPart);
  spnColSpan = new SpinButton(txtColSpan, SpanLimits, extraPart);

  auto* widthFrame = new QGroupBox(QStringLiteral("Width"), extraPart);
  chkUseDefaultWidth = new QCheckBox(QStringLiteral("Default width"), widthFrame);
  lblWidth = new QLabel(QStringLiteral("Width:"), widthFrame);
  txtWidth = NewNumberBox(widthFrame);
  spnWidth = new SpinButton(txtWidth, CellWidthLimits, widthFrame);
  lblWidth->setBuddy(txtWidth);
  auto* widthLayout = new QVBoxLayout(widthFrame);
  widthLayout->addWidget(chkUseDefaultWidth);
  auto* widthField = new QHBoxLayout;
  widthField->addWidget(lblWidth);
  widthField->addLayout(SpinButton::besideBox(txtWidth, spnWidth));
  widthField->addStretch(1);
  widthLayout->addLayout(widthField);
  widthLayout->addStretch(1);


  auto* spans = new QVBoxLayout;
  spans->addWidget(NewNumberFrame(QStringLiteral("Row Span"), txtRowSpan, spnRowSpan, {}, extraPart));
  spans->addWidget(NewNumberFrame(QStringLiteral("Col Span"), txtColSpan, spnColSpan, {}, extraPart));
  auto* settings = new QHBoxLayout;
  settings->addWidget(hFrame, 1);
  settings->addWidget(vFrame, 1);
  settings->addLayout(spans);
  settings->addWidget(widthFrame, 1);
  auto* extraLayout = new QVBoxLayout(extraPart);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addLayout(settings);
  extraLayout->addLayout(NewLookRow(program, colors, bgImage, extraPart));

  cmdResize = new CollapseButton(this, extraPart, header ? 182 : 179, top);
  auto* contents = new QVBoxLayout;
  contents->setSpacing(4);
  contents->addWidget(Label2);
  contents->addWidget(txtCellContents);
  auto* contentsRow = new QHBoxLayout;
  contentsRow->addWidget(chkNoWordWrap);
  contentsRow->addStretch(1);
  contentsRow->addWidget(CmdInsertTextFile);
  contents->addLayout(contentsRow);
  contents->addStretch(1);
  LayOutFoldingDialog(this, top, contents,
                      NewButtonColumn(cmdOK, cmdResetDefaults, cmdClose, cmdResize), extraPart);

  // Choosing an alignment or typing a width means it should be written; the
  // copying of the record into the controls does not count.
  for (QRadioButton* o : optHAlign)
    connect(o, &QRadioButton::clicked, this,
            [this] { chkTEDefaultAlignment->setChecked(false); });
  for (QRadioButton* o : optVAlign)
    connect(o, &QRadioButton::clicked, this,
            [this] { chkUseDefaultValignment->setChecked(false); });
  connect(txtWidth, &QLineEdit::textChanged, this,
          [this] { chkUseDefaultWidth->setChecked(false); });
  connect(cmdOK, &QPushButton::clicked, this, &TableCellDialog::applyCellTags);
  connect(cmdResetDefaults, &QPushButton::clicked, this, &TableCellDialog::resetDefaults);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(CmdInsertTextFile, &QPushButton::clicked, this, &TableCellDialog::insertFileText);
  connect(cmdResize, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { collapsedState() = collapsed; });

  SetDisplayFromVariables();
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(collapsedState());
}

CellAttributes& TableCellDialog::record() const {
  TableRecords& r = TableRecordsOf(m_program);
  return m_kind == Kind::Header ? r.Header : r.Data;
}

bool& TableCellDialog::collapsedState() const {
  TableRecords& r = TableRecordsOf(m_program);
  return m_kind == Kind::Header ? r.HeaderCollapsed : r.DataCollapsed;
}

void TableCellDialog::RememberSettings() {
  CellAttributes& c = record();
  c.Contents = toDocument(txtCellContents->toPlainText());
  c.CellAlignment = HAlignKeyword(CheckedOption(optHAlign));
  c.UseDefaultAlignment = chkTEDefaultAlignment->isChecked();
  c.CellValignment = VAlignKeyword(CheckedOption(optVAlign));
  c.UseDefaultValignment = chkUseDefaultValignment->isChecked();
  c.CellWidth = txtWidth->text();
  c.UseDefaultWidth = chkUseDefaultWidth->isChecked();
  c.NoWordWrap = chkNoWordWrap->isChecked();
  c.RowSpan = ReadNumberBox(txtRowSpan);
  c.ColSpan = ReadNumberBox(txtColSpan);
  ReadLook(c, colors, bgImage);
}

void TableCellDialog::SetDisplayFromVariables() {
  const CellAttributes& c = record();
  showContents(c.Contents);
  optHAlign[size_t(HAlignIndex(c.CellAlignment))]->setChecked(true);
  chkTEDefaultAlignment->setChecked(c.UseDefaultAlignment);
  optVAlign[size_t(VAlignIndex(c.CellValignment))]->setChecked(true);
  chkUseDefaultValignment->setChecked(c.UseDefaultValignment);
  {
    const QSignalBlocker quiet(txtWidth);
    txtWidth->setText(c.CellWidth);
  }
  chkUseDefaultWidth->setChecked(c.UseDefaultWidth);
  chkNoWordWrap->setChecked(c.NoWordWrap);
  txtRowSpan->setText(QString::number(c.RowSpan));
  txtColSpan->setText(QString::number(c.ColSpan));
  ShowLook(c, colors, bgImage);
}

void TableCellDialog::showContents(const QString& contents) {
  txtCellContents->setPlainText(toBox(contents));
}

QString TableCellDialog::createElement() {
  RememberSettings();
  const TagStyle style = m_program.tagStyle();
  return m_kind == Kind::Header ? CreateHeaderElement(style, record())
                                : CreateDataElement(style, record());
}

void TableCellDialog::applyCellTags() {
  ReportingErrors(m_program, [this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    const TagStyle style = m_program.tagStyle();
    InsertWrap(m_host, m_kind == Kind::Header ? HeaderTagsWrap(style, record())
                                              : DataTagsWrap(style, record()));
  });
}

void TableCellDialog::resetDefaults() {
  const QString contents = toDocument(txtCellContents->toPlainText());
  record() = m_kind == Kind::Header ? HeaderDefaults(contents) : DataDefaults(contents);
  SetDisplayFromVariables();
}

void TableCellDialog::insertFileText() {
  hide();
  const QString path = OpenFileDialog(
      m_program, QStringLiteral("Select File to Insert"),
      QStringLiteral("(*.html;*.htm;*.txt)|*.html;*.htm;*.txt|All files (*.*)|*.*"),
      m_program.DialogDirectory);
  if (!path.isEmpty()) {
    QString text, error;
    if (readTextFile(path, &text, nullptr, &error))
      txtCellContents->insertPlainText(toBox(text));
    else
      ShowErrorObject(m_program, error);
  }
  show();
}

frmSetTableHeader::frmSetTableHeader(Program& program, AssistantHost& host)
    : TableCellDialog(program, host, Kind::Header) {}

frmSetTableData::frmSetTableData(Program& program, AssistantHost& host)
    : TableCellDialog(program, host, Kind::Data) {}

}  // namespace vt
