#pragma once
// A pair of arrow buttons beside a box whose steps follow the box's own rule
// (the font and rule boxes step by ten, or stop at values a plain spin button
// does not know). A refused step beeps and leaves the box alone.

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace vt {

class StepSpin : public QWidget {
  Q_OBJECT
 public:
  // step gets the box text and the direction; nothing means beep.
  using Step = std::function<std::optional<QString>(const QString&, bool up)>;
  StepSpin(QLineEdit* buddy, Step step, QWidget* parent = nullptr);

  QToolButton* upButton() const { return m_up; }
  QToolButton* downButton() const { return m_down; }
  void stepUp() { step(true); }
  void stepDown() { step(false); }

 Q_SIGNALS:
  void beeped();

 private:
  void step(bool up);
  QLineEdit* m_buddy;
  Step m_step;
  QToolButton* m_up;
  QToolButton* m_down;
};

}  // namespace vt
