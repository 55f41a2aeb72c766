#pragma once
// The spin button beside a number box: a small up and down button pair that
// steps the number in the box (the boxes hold texts such as "90%", so this is
// not a QSpinBox). A step beyond the limits beeps and leaves the box alone.

#include <QWidget>
#include <initializer_list>

#include "assistants/common/assistant_values.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace vt {

class SpinButton : public QWidget {
  Q_OBJECT
 public:
  SpinButton(QLineEdit* buddy, SpinLimits limits, QWidget* parent = nullptr);

  QLineEdit* buddy() const { return m_buddy; }
  QToolButton* upButton() const { return m_up; }
  QToolButton* downButton() const { return m_down; }

  void stepUp() { step(true); }
  void stepDown() { step(false); }

  // The box and the spin button side by side, for a dialog's layout.
  static QHBoxLayout* besideBox(QLineEdit* box, SpinButton* spin);

 Q_SIGNALS:
  // The box text was changed by a step.
  void stepped();
  // A step was refused (after the beep).
  void beeped();

 private:
  void step(bool up);
  QLineEdit* m_buddy;
  SpinLimits m_limits;
  QToolButton* m_up;
  QToolButton* m_down;
};

// A number box of the width the assistants use.
QLineEdit* newNumberBox(QWidget* parent);
// A frame with a number box, its spin button beside it and check boxes below.
QGroupBox* newNumberFrame(const QString& title, QLineEdit* box, SpinButton* spin,
                          std::initializer_list<QCheckBox*> checks, QWidget* parent);

// Reads a number box (its leading numeric part, 0 when there is none, within
// the 16-bit range) and shows the number back in plain decimal.
qint16 readNumberBox(QLineEdit* box);

}  // namespace vt
