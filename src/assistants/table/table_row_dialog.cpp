#include "assistants/table/table_row_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "assistants/common/assistant_host.h"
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
  auto* hFrame = new QGroupBox(QStringLiteral("Horizontal Alignment"), this);
  chkRowDefaultAlignment = new QCheckBox(QStringLiteral("Default"), hFrame);
  optHAlign[0] = new QRadioButton(QStringLiteral("&Left"), hFrame);
  optHAlign[1] = new QRadioButton(QStringLiteral("&Center"), hFrame);
  optHAlign[2] = new QRadioButton(QStringLiteral("&Right"), hFrame);
  auto* hLayout = new QVBoxLayout(hFrame);
  hLayout->setSpacing(2);
  hLayout->addWidget(chkRowDefaultAlignment);
  for (QRadioButton* o : optHAlign) hLayout->addWidget(o);
  hLayout->addStretch(1);

  auto* vFrame = new QGroupBox(QStringLiteral("Vertical Alignment"), this);
  chkRowDefaultVAlignment = new QCheckBox(QStringLiteral("Default"), vFrame);
  optVAlign[0] = new QRadioButton(QStringLiteral("Top"), vFrame);
  optVAlign[1] = new QRadioButton(QStringLiteral("Middle"), vFrame);
  optVAlign[2] = new QRadioButton(QStringLiteral("Bottom"), vFrame);
  optVAlign[3] = new QRadioButton(QStringLiteral("Baseline"), vFrame);
  auto* vLayout = new QVBoxLayout(vFrame);
  vLayout->setSpacing(2);
  vLayout->addWidget(chkRowDefaultVAlignment);
  for (QRadioButton* o : optVAlign) vLayout->addWidget(o);
  vLayout->addStretch(1);

  colors = NewTableColorsFrame(program);
  colors->setParent(this);
  bgImage = new BgImageFrame(program, this);

  cmdOK = new QPushButton(QStringLiteral("&Apply row tags"), this);
  cmdResetDefaults = new QPushButton(QStringLiteral("&Reset defaults"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdResetDefaults);
  buttons->addWidget(cmdClose);
  buttons->addStretch(1);
  auto* upper = new QHBoxLayout;
  upper->addWidget(hFrame, 1);
  upper->addWidget(vFrame, 1);
  upper->addSpacing(12);
  upper->addLayout(buttons);
  auto* lower = new QHBoxLayout;
  lower->addWidget(colors);
  lower->addWidget(bgImage);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(upper);
  layout->addLayout(lower);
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
  int h = 0, v = 0;
  for (int i = 0; i < 3; ++i)
    if (optHAlign[size_t(i)]->isChecked()) h = i;
  for (int i = 0; i < 4; ++i)
    if (optVAlign[size_t(i)]->isChecked()) v = i;
  r.RowAlignment = HAlignKeyword(h);
  r.UseDefaultAlignment = chkRowDefaultAlignment->isChecked();
  r.RowValignment = VAlignKeyword(v);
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
  try {
    RememberSettings();
    if (!m_host.hasActiveEditWindow()) return;
    const bool selectionEmpty = m_host.selectedText().isEmpty();
    const TableWrap wrap = RowTagsWrap(m_program, TableRecordsOf(m_program).Row, selectionEmpty);
    {
      PaintingOff painting(m_host);
      m_host.WrapSelection(wrap.start, wrap.end);
      if (wrap.caretBack > 0) m_host.moveCaretBack(wrap.caretBack);
    }
    m_host.focusEditControl();
  } catch (const std::exception& e) {
    ShowErrorObject(m_program, QString::fromLocal8Bit(e.what()));
  }
}

void frmSetTableRow::resetDefaults() {
  TableRecordsOf(m_program).Row = RowDefaults();
  SetDisplayFromVariables();
}

}  // namespace vt
