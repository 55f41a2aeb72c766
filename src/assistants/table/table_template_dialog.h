#pragma once
// The size and header position of a simple table, asked before the template
// is generated. The answer goes into the template parameters: TemplateOutcome
// becomes Continue only after OK with a valid size.

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class Program;
class SpinButton;

class frmTableTemplate : public QDialog {
  Q_OBJECT
 public:
  frmTableTemplate(Program& program, QWidget* owner = nullptr);

  // "&OK": checks the size, stores it and closes; a size out of range is
  // refused with a warning and the focus goes back to its box.
  void ok();
  // "&Cancel" (and the close box).
  void reject() override;

  std::array<QRadioButton*, 2> OptHeadingPlacement{};
  QLineEdit* txtNumberOfColumns;
  SpinButton* spnNumberOfColumns;
  QLineEdit* txtNumberOfRows;
  SpinButton* spnNumberOfRows;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  bool m_placed = false;
};

}  // namespace vt
