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

constexpr int CollapsedHeight = 162;
constexpr SpinLimits WidthLimits{100, 10};
constexpr SpinLimits SizeLimits{999, 0};

}  // namespace

frmSetupTable::frmSetupTable(Program& program, AssistantHost& host, TableWindows& windows)
    : AssistantDialog(program, host, QStringLiteral("frmSetupTable"), QStringLiteral("Table Tags")),
      m_windows(windows) {
  // The upper part: caption, template and the dialog's buttons.
  auto* top = new QWidget(this);
  auto* captionFrame = new QGroupBox(QStringLiteral("Caption"), top);
  txtCaption = new QLineEdit(captionFrame);
  optCaptionPosition[0] = new QRadioButton(QStringLiteral("Above table"), captionFrame);
  optCaptionPosition[1] = new QRadioButton(QStringLiteral("Below table"), captionFrame);
  auto* captionLayout = new QVBoxLayout(captionFrame);
  captionLayout->setSpacing(4);
  captionLayout->addWidget(txtCaption);
  auto* positions = new QHBoxLayout;
  positions->addWidget(optCaptionPosition[0]);
  positions->addWidget(optCaptionPosition[1]);
  positions->addStretch(1);
  captionLayout->addLayout(positions);
  cmdCreateTableTemplate = new QPushButton(QStringLiteral("&Create a table template..."), top);

  cmdOK = new QPushButton(QStringLiteral("&Apply table tags"), top);
  cmdResetDefaults = new QPushButton(QStringLiteral("&Reset defaults"), top);
  cmdClose = new QPushButton(QStringLiteral("&Close"), top);

  // The part that folds away: sizes, alignment, colours and background image.
  extraPart = new QWidget(this);
  txtTableWidth = NewNumberBox(extraPart);
  spnTableWidth = new SpinButton(txtTableWidth, WidthLimits, extraPart);
  chkDefaultTableWidth = new QCheckBox(QStringLiteral("Default"), extraPart);
  txtBorderWidth = NewNumberBox(extraPart);
  spnBorderWidth = new SpinButton(txtBorderWidth, SizeLimits, extraPart);
  chkDefaultBorderWidth = new QCheckBox(QStringLiteral("Default"), extraPart);
  chkNoBorder = new QCheckBox(QStringLiteral("No Border"), extraPart);
  txtCellPadding = NewNumberBox(extraPart);
  spnCellPadding = new SpinButton(txtCellPadding, SizeLimits, extraPart);
  chkDefaultCellPadding = new QCheckBox(QStringLiteral("Default"), extraPart);
  txtCellSpacing = NewNumberBox(extraPart);
  spnCellSpacing = new SpinButton(txtCellSpacing, SizeLimits, extraPart);
  chkDefaultCellSpacing = new QCheckBox(QStringLiteral("Default"), extraPart);

  auto* hFrame = new QGroupBox(QStringLiteral("Horizontal alignment"), extraPart);
  optHAlign[0] = new QRadioButton(QStringLiteral("&Left"), hFrame);
  optHAlign[1] = new QRadioButton(QStringLiteral("&Center"), hFrame);
  optHAlign[2] = new QRadioButton(QStringLiteral("&Right"), hFrame);
  chkDefaultHAlign = new QCheckBox(QStringLiteral("Default"), hFrame);
  auto* hLayout = new QGridLayout(hFrame);
  for (int i = 0; i < 3; ++i) hLayout->addWidget(optHAlign[size_t(i)], 0, i);
  hLayout->addWidget(chkDefaultHAlign, 1, 0, 1, 3);

  auto* vFrame = new QGroupBox(QStringLiteral("Vertical alignment"), extraPart);
  optVAlign[0] = new QRadioButton(QStringLiteral("&Top"), vFrame);
  optVAlign[1] = new QRadioButton(QStringLiteral("&Bottom"), vFrame);
  chkDefaultValign = new QCheckBox(QStringLiteral("Default"), vFrame);
  auto* vLayout = new QGridLayout(vFrame);
  vLayout->addWidget(optVAlign[0], 0, 0);
  vLayout->addWidget(optVAlign[1], 0, 1);
  vLayout->addWidget(chkDefaultValign, 1, 0, 1, 2);


  auto* sizes = new QHBoxLayout;
  sizes->addWidget(NewNumberFrame(QStringLiteral("Table Width"), txtTableWidth, spnTableWidth,
                               {chkDefaultTableWidth}, extraPart));
  sizes->addWidget(NewNumberFrame(QStringLiteral("Border Width"), txtBorderWidth, spnBorderWidth,
                               {chkDefaultBorderWidth, chkNoBorder}, extraPart));
  sizes->addWidget(NewNumberFrame(QStringLiteral("Cell Padding"), txtCellPadding, spnCellPadding,
                               {chkDefaultCellPadding}, extraPart));
  sizes->addWidget(NewNumberFrame(QStringLiteral("Cell Spacing"), txtCellSpacing, spnCellSpacing,
                               {chkDefaultCellSpacing}, extraPart));
  auto* alignments = new QHBoxLayout;
  alignments->addWidget(hFrame, 3);
  alignments->addWidget(vFrame, 2);
  auto* extraLayout = new QVBoxLayout(extraPart);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addLayout(sizes);
  extraLayout->addLayout(alignments);
  extraLayout->addLayout(NewLookRow(program, colors, bgImage, extraPart));

  cmdResize = new CollapseButton(this, extraPart, CollapsedHeight, top);
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(captionFrame);
  auto* templateRow = new QHBoxLayout;
  templateRow->addWidget(cmdCreateTableTemplate);
  templateRow->addStretch(1);
  left->addLayout(templateRow);
  left->addStretch(1);
  LayOutFoldingDialog(this, top, left,
                      NewButtonColumn(cmdOK, cmdResetDefaults, cmdClose, cmdResize), extraPart);

  connect(cmdOK, &QPushButton::clicked, this, &frmSetupTable::applyTableTags);
  connect(cmdResetDefaults, &QPushButton::clicked, this, &frmSetupTable::resetDefaults);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdCreateTableTemplate, &QPushButton::clicked, this,
          &frmSetupTable::createTableTemplate);
  connect(bgImage, &BgImageFrame::imageChosen, this, [this](const QString& reference) {
    records().Table.BgImage = reference;
    records().Table.UseBgImage = true;
  });
  connect(cmdResize, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { records().TableCollapsed = collapsed; });

  SetDisplayFromVariables();
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(records().TableCollapsed);
}

TableRecords& frmSetupTable::records() const { return TableRecordsOf(m_program); }

void frmSetupTable::RememberSettings() {
  TableAttributes& t = records().Table;
  t.TableCaption = txtCaption->text();
  t.CaptionPosition = optCaptionPosition[1]->isChecked() ? QStringLiteral("BOTTOM")
                                                         : QStringLiteral("TOP");
  t.TableWidth = txtTableWidth->text();
  t.UseDefaultTableWidth = chkDefaultTableWidth->isChecked();
  if (chkNoBorder->isChecked())
    t.BorderWidth = 0;
  else
    t.BorderWidth = ReadNumberBox(txtBorderWidth);
  t.UseDefaultBorderWidth = chkDefaultBorderWidth->isChecked();
  t.CellPadding = ReadNumberBox(txtCellPadding);
  t.UseDefaultCellPadding = chkDefaultCellPadding->isChecked();
  t.CellSpacing = ReadNumberBox(txtCellSpacing);
  t.UseDefaultCellSpacing = chkDefaultCellSpacing->isChecked();
  t.Halignment = optHAlign[2]->isChecked() ? 2 : optHAlign[1]->isChecked() ? 1 : 0;
  t.UseDefaultHAlignment = chkDefaultHAlign->isChecked();
  // Center is written as a CENTER wrapping, whether or not "Default" is checked.
  t.iCentered = optHAlign[1]->isChecked();
  t.Valignment = optVAlign[1]->isChecked() ? 1 : 0;
  t.UseDefaultValignment = chkDefaultValign->isChecked();
  ReadLook(t, colors, bgImage);
}

void frmSetupTable::SetDisplayFromVariables() {
  const TableAttributes& t = records().Table;
  txtCaption->setText(t.TableCaption);
  optCaptionPosition[t.CaptionPosition.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0
                         ? 1
                         : 0]
      ->setChecked(true);
  txtTableWidth->setText(t.TableWidth);
  chkDefaultTableWidth->setChecked(t.UseDefaultTableWidth);
  txtBorderWidth->setText(QString::number(t.BorderWidth));
  chkDefaultBorderWidth->setChecked(t.UseDefaultBorderWidth);
  chkNoBorder->setChecked(t.BorderWidth == 0);
  txtCellPadding->setText(QString::number(t.CellPadding));
  chkDefaultCellPadding->setChecked(t.UseDefaultCellPadding);
  txtCellSpacing->setText(QString::number(t.CellSpacing));
  chkDefaultCellSpacing->setChecked(t.UseDefaultCellSpacing);
  optHAlign[size_t(std::clamp<int>(t.Halignment, 0, 2))]->setChecked(true);
  chkDefaultHAlign->setChecked(t.UseDefaultHAlignment);
  optVAlign[t.Valignment == 1 ? 1 : 0]->setChecked(true);
  chkDefaultValign->setChecked(t.UseDefaultValignment);
  ShowLook(t, colors, bgImage);
}

void frmSetupTable::applyTableTags() {
  ReportingErrors(m_program, [this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    InsertWrap(m_host, TableTagsWrap(m_program.tagStyle(), records().Table,
                                     m_host.selectedText().isEmpty()));
  });
}

void frmSetupTable::resetDefaults() {
  records().Table = TableDefaults(txtCaption->text());
  SetDisplayFromVariables();
}

void frmSetupTable::createTableTemplate() {
  ReportingErrors(m_program, [this] {
    if (!EditWindowReady(m_host)) return;
    TableRecords& r = records();
    r.Template.TemplateOutcome = DialogOutcome::Cancel;
    {
      frmTableTemplate dialog(m_program, m_host.mainWindow());
      m_program.prompter().runModal(dialog);
    }
    if (r.Template.TemplateOutcome != DialogOutcome::Continue || !m_host.hasActiveEditWindow())
      return;
    m_windows.rememberDialogs();
    TableTemplate made = createTblTemplate(m_program.tagStyle(), r);
    r = std::move(made.records);
    const QString text = std::move(made.text);
    // The boxes show what the template put into the records.
    txtCaption->setText(r.Table.TableCaption);
    if (frmSetTableHeader* header = m_windows.headerDialog()) header->showContents(r.Header.Contents);
    if (frmSetTableData* data = m_windows.dataDialog()) data->showContents(r.Data.Contents);
    m_host.InsertTextBlock(text, true);
    QCoreApplication::processEvents();
    m_host.focusEditControl();
    close();
  });
}

}  // namespace vt
