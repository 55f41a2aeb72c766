/*
 * Builds the colour rows of a grid. Each ColorRow creates five widgets in one grid row and keeps
 * its colour only as the label's quoted text, which color() reads back and the swatch mirrors.
 * selectColor goes through the program's prompter and writes the result through setColor, so the
 * label and the swatch always change together.
 */
#include "assistants/common/color_rows.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "assistants/common/assistant_values.h"
#include "settings/program.h"

namespace vt {

namespace {
const QChar Quote = QLatin1Char('"');
}

ColorRow::ColorRow(Program& program, const QString& name, QWidget* parent, QGridLayout* grid,
                   int gridRow)
    : QObject(parent), m_program(program) {
  m_name = new QLabel(name, parent);
  m_swatch = new QFrame(parent);
  m_swatch->setFrameShape(QFrame::Box);
  m_swatch->setFixedSize(28, 16);
  m_swatch->setAutoFillBackground(true);
  m_label = new QLabel(parent);
  m_label->setTextFormat(Qt::PlainText);
  // Wide enough for any six digits, so the rows do not move when a colour changes.
  m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(QStringLiteral("\"DDDDDD\"")) + 4);
  m_select = new QPushButton(QStringLiteral("Select..."), parent);
  m_use = new QCheckBox(QStringLiteral("Use color"), parent);
  grid->addWidget(m_name, gridRow, 0);
  grid->addWidget(m_swatch, gridRow, 1);
  grid->addWidget(m_label, gridRow, 2);
  grid->addWidget(m_select, gridRow, 3);
  grid->addWidget(m_use, gridRow, 4);
  // Every row starts as black with "Use color" unchecked until setColor and setUse are called.
  setColor(QStringLiteral("000000"));
  connect(m_select, &QPushButton::clicked, this, &ColorRow::selectColor);
}

void ColorRow::setColor(const QString& rrggbb) {
  m_label->setText(Quote + rrggbb + Quote);
  const uint32_t value = colorValueFromText(rrggbb);
  QPalette p = m_swatch->palette();
  // The value keeps red in its lowest byte, then green, then blue; a value of 0x0000FF fills the
  // swatch with pure red.
  p.setColor(QPalette::Window, QColor(int(value & 0xFF), int((value >> 8) & 0xFF),
                                      int((value >> 16) & 0xFF)));
  m_swatch->setPalette(p);
}

QString ColorRow::color() const {
  QString t = m_label->text();
  // Removing every double quote turns the label's quoted digits back into the bare form that
  // setColor received.
  t.remove(Quote);
  return t;
}

void ColorRow::setUse(bool use) { m_use->setChecked(use); }
bool ColorRow::use() const { return m_use->isChecked(); }

void ColorRow::selectColor() {
  const std::optional<uint32_t> chosen =
      m_program.prompter().chooseColor(colorValueFromText(color()), QString());
  if (!chosen) return;
  setColor(colorTextFromValue(*chosen));
  m_use->setChecked(true);
  m_use->setFocus();
}

ColorsFrame::ColorsFrame(Program& program, const QStringList& names, QWidget* parent)
    : QGroupBox(QStringLiteral("Colors"), parent) {
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  // Each name's index becomes both its grid row and its index in m_rows. Column 2, the label,
  // takes any spare width.
  for (int i = 0; i < names.size(); ++i) m_rows << new ColorRow(program, names[i], this, grid, i);
  grid->setColumnStretch(2, 1);
}

}  // namespace vt
