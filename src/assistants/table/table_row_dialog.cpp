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

frmSetTableRow::frmSetTableRow(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmSetTableRow"),
                      QStringLiteral("Table Row Tags")) {
  QGroupBox* hFrame = NewOptionFrame(
      QStringLiteral("Horizontal Alignment"), chkRowDefaultAlignment, optHAlign,
      {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")}, this);
  QGroupBox* vFrame = NewOptionFrame(QStringLiteral("Vertical Alignment"), chkRowDefaultVAlignment,
                                     optVAlign,
                                     {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom"), QStringLiteral("Baseline")},
                                     this);


  cmdOK = new QPushButton(QStringLiteral("&Apply row tags"), this);
  cmdResetDefaults = new QPushButton(QStringLiteral("&Reset defaults"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);

  auto* upper = new QHBoxLayout;
  upper->addWidget(hFrame, 1);
  upper->addWidget(vFrame, 1);
  upper->addSpacing(12);
  upper->addLayout(NewButtonColumn(cmdOK, cmdResetDefaults, cmdClose));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(upper);
  layout->addLayout(NewLookRow(program, colors, bgImage, this));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Choosing an alignment means it should be written.
  for (QRadioButton* o : optHAlign)
    connect(o, &QRadioButton::clicked, this, [this] { chkRowDefaultAlignment->setChecked(false); });
  for (QRadioButton* o : optVAlign)
    connect(o, &QRadioButton::clicked, this, [this] { chkRowDefaultVAlignment->setChecked(false); });
  connect(cmdOK, &QPushButton::clicked, this, &frmSetTableRow::applyRowTags);
  connect(cmdResetDefaults, &QPushButton::clicked, this, &frmSetTableRow::resetDefaults);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

  SetDisplayFromVariables();
}

void frmSetTableRow::RememberSettings() {
  RowAttributes& r = TableRecordsOf(m_program).Row;
  r.RowAlignment = HAlignKeyword(CheckedOption(optHAlign));
  r.UseDefaultAlignment = chkRowDefaultAlignment->isChecked();
  r.RowValignment = VAlignKeyword(CheckedOption(optVAlign));
  r.UseDefaultValignment = chkRowDefaultVAlignment->isChecked();
  ReadLook(r, colors, bgImage);
}

void frmSetTableRow::SetDisplayFromVariables() {
  const RowAttributes& r = TableRecordsOf(m_program).Row;
  optHAlign[size_t(HAlignIndex(r.RowAlignment))]->setChecked(true);
  chkRowDefaultAlignment->setChecked(r.UseDefaultAlignment);
  optVAlign[size_t(VAlignIndex(r.RowValignment))]->setChecked(true);
  chkRowDefaultVAlignment->setChecked(r.UseDefaultValignment);
  ShowLook(r, colors, bgImage);
}

void frmSetTableRow::applyRowTags() {
  ReportingErrors(m_program, [this] {
    RememberSettings();
    if (!m_host.hasActiveEditWindow()) return;
    InsertWrap(m_host, RowTagsWrap(m_program.tagStyle(), TableRecordsOf(m_program).Row,
                                   m_host.selectedText().isEmpty()));
  });
}

void frmSetTableRow::resetDefaults() {
  TableRecordsOf(m_program).Row = RowDefaults();
  SetDisplayFromVariables();
}

}  // namespace vt
