/*
 * Builds a column of two auto-repeating arrow buttons that step a line edit by a rule the caller
 * supplies. Each click passes the box text and direction to the rule, then writes back its result,
 * or beeps and emits beeped when the rule returns nothing.
 */
#include "assistants/fonts/step_spin.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

StepSpin::StepSpin(QLineEdit* buddy, Step rule, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_step(std::move(rule)) {
  auto arrow = [this](Qt::ArrowType type) {
    auto* b = new QToolButton(this);
    b->setArrowType(type);
    b->setAutoRepeat(true);
    // The arrows never take the focus, so stepping leaves it in the box.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, 11);
    return b;
  };
  m_up = arrow(Qt::UpArrow);
  m_down = arrow(Qt::DownArrow);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_up);
  column->addWidget(m_down);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
  connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void StepSpin::step(bool up) {
  const std::optional<QString> next = m_step(m_buddy->text(), up);
  if (!next) {
    QApplication::beep();
    Q_EMIT beeped();
    return;
  }
  m_buddy->setText(*next);
}

}  // namespace vt
