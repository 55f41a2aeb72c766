#pragma once
// The size and header position of a simple table, asked before the template
// is generated. The answer goes into the template parameters: templateOutcome
// becomes Continue only after OK with a valid size.

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class Program;
class SpinButton;

class TableTemplateDialog : public QDialog {
  Q_OBJECT
 public:
  TableTemplateDialog(Program& program, QWidget* owner = nullptr);

  // "&OK": checks the size, stores it and closes; a size out of range is
  // refused with a warning and the focus goes back to its box.
  void ok();
  // "&Cancel" (and the close box).
  void reject() override;

  std::array<QRadioButton*, 2> headingPlacementRadioButton{};
  QLineEdit* numberOfColumnsEdit;
  SpinButton* numberOfColumnsSpin;
  QLineEdit* numberOfRowsEdit;
  SpinButton* numberOfRowsSpin;
  QPushButton* okButton;
  QPushButton* cancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  bool m_placed = false;
};

}  // namespace vt
