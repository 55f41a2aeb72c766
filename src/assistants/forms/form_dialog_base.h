#pragma once
// The frame every form element dialog shares: a title band with the dialog's
// title, note and buttons; below it the normal part; below that, for most
// dialogs, the part shown with "Advanced". The fold arrow resizeButton shows the
// title band alone, or the dialog at its normal or full height again.
// Buttons take the focus only from the keyboard, so clicking one never ends
// the editing of a box first (no validation box stands between a click and
// Close).

#include <QPoint>
#include <map>
#include <optional>

#include "assistants/common/assistant_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vt {

struct FormRecords;

// The title of the form builder's boxes.
inline constexpr const char* FormBoxTitle = "Form Assistant";

class FormDialog : public AssistantDialog {
  Q_OBJECT
 public:
  FormDialog(Program& program, AssistantHost& host, const QString& name, const QString& caption,
             const QString& title, const QString& note);

  // Shows the dialog: centred the first time in the run, at its kept place later.
  void open();

  void setCollapsed(bool collapsed);
  bool collapsed() const { return m_collapsed; }
  // Shows or hides the advanced part (the "Advanced" box follows).
  void setAdvanced(bool advanced);
  bool advanced() const;

  QLabel* titleLabel;
  QLabel* noteLabel;
  QPushButton* okButton;      // "&Apply tags"
  QPushButton* cancelButton;  // "&Close"
  QToolButton* resizeButton;
  QCheckBox* advancedCheckBox = nullptr;
  QWidget* normalPart;
  QWidget* advancedPart = nullptr;

 protected:
  // Builds the layout once the subclass has filled the parts. advancedCaption
  // names the "Advanced" box; empty when the dialog has no advanced part.
  void finishLayout(const QString& advancedCaption, QWidget* extraButton = nullptr);
  FormRecords& records() const;
  // Reports a run-time error once, and keeps the dialog usable.
  void applying(const std::function<void()>& apply);
  // A box that selects its text on focus.
  QLineEdit* newBox(QWidget* parent);

  // Fits the height to the parts shown.
  void fitHeight();

  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool m_collapsed = false;
};

// The kept places of the form dialogs (by object name) for the run.
struct FormDialogPlaces {
  std::map<QString, QPoint> places;
};

}  // namespace vt
