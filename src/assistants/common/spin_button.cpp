/*
 * A spin widget whose two arrow buttons rewrite the text of a separate line edit through spinStep,
 * plus helpers that lay number boxes out and read them back. Each click on an arrow calls step,
 * which either writes the next text and emits stepped, or beeps and emits beeped.
 */
#include "assistants/common/spin_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {
QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setArrowType(arrow);
  // Holding an arrow repeats the step.
  b->setAutoRepeat(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setFixedSize(16, 11);
  return b;
}
}  // namespace

SpinButton::SpinButton(QLineEdit* buddy, SpinLimits limits, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_limits(limits) {
  m_up = arrowButton(Qt::UpArrow, this);
  m_down = arrowButton(Qt::DownArrow, this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_up);
  column->addWidget(m_down);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
  connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void SpinButton::step(bool up) {
  // Without a buddy box a step does nothing, not even a beep.
  if (!m_buddy) return;
  const std::optional<QString> next = spinStep(m_buddy->text(), up, m_limits);
  // No next text means the step went past the limits; the box keeps its text.
  if (!next) {
    QApplication::beep();
    Q_EMIT beeped();
    return;
  }
  m_buddy->setText(*next);
  Q_EMIT stepped();
}

QHBoxLayout* SpinButton::besideBox(QLineEdit* box, SpinButton* spin) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  row->addWidget(box);
  row->addWidget(spin, 0, Qt::AlignVCenter);
  return row;
}

QLineEdit* newNumberBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(52);
  return box;
}

QGroupBox* newNumberFrame(const QString& title, QLineEdit* box, SpinButton* spin,
                          std::initializer_list<QCheckBox*> checks, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(4);
  auto* field = SpinButton::besideBox(box, spin);
  // The stretch keeps the box and spin at the left of the frame.
  field->addStretch(1);
  column->addLayout(field);
  for (QCheckBox* c : checks) column->addWidget(c);
  column->addStretch(1);
  return frame;
}

qint16 readNumberBox(QLineEdit* box) {
  const qint16 value = readNumber(box->text());
  const QString shown = QString::number(value);
  // "90%" reads as 90 and the box then shows "90"; a box already in plain form is left untouched.
  if (box->text() != shown) box->setText(shown);
  return value;
}

}  // namespace vt
