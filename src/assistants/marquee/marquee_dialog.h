#pragma once
// The marquee dialog and its two commands: "Marquee attributes..." opens it,
// "Apply mar&quee tags" applies the remembered settings without showing it.

#include <QPointer>
#include <array>

#include "assistants/common/assistant_dialog.h"
#include "assistants/marquee/marquee_tags.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class SpinButton;
class MarqueeDialog;

struct MarqueeState {
  MarqueeMemory memory;
};

class MarqueeDialog : public AssistantDialog {
  Q_OBJECT
 public:
  MarqueeDialog(Program& program, AssistantHost& host);

  void rememberSettings() override;
  void setDisplayFromVariables() override;
  // Remembers the controls and returns the start tag.
  QString sGetMarqueeStartTag();
  // Wraps the selection of the active edit window in the marquee tags.
  void sGetTaggedText();

  QPushButton* closeButton;
  QPushButton* applyButton;
  std::array<QRadioButton*, 3> behaviorRadioButtons{};
  QLineEdit* loopEdit;
  SpinButton* loopSpin;
  QCheckBox* infiniteLoopCheckBox;
  QLineEdit* scrollAmountEdit;
  SpinButton* scrollAmountSpin;
  QLineEdit* scrollDelayEdit;
  SpinButton* scrollDelaySpin;
  std::array<QRadioButton*, 2> directionRadioButtons{};
  QLineEdit* heightEdit;
  SpinButton* heightSpin;
  QLineEdit* widthEdit;
  SpinButton* widthSpin;
  QLineEdit* vspaceEdit;
  SpinButton* vspaceSpin;
  QLabel* colorLabel;
  QFrame* colorSample;
  QPushButton* selectColorButton;
  std::array<QRadioButton*, 3> alignRadioButtons{};
  // The "Include attribute" boxes, indexed by MarqueeAttribute.
  std::array<QCheckBox*, MarqueeAttributeCount> includeCheckBoxes{};

 private:
  void selectColor();
  void showColor(const QString& label);
};

// "Marquee attributes..." (modal). The dialog is kept in the slot.
void showMarqueeDialog(QPointer<MarqueeDialog>& dialog, Program& program, AssistantHost& host);
// "Apply mar&quee tags": the hidden dialog applies and stays loaded.
void applyMarqueeTags(QPointer<MarqueeDialog>& dialog, Program& program, AssistantHost& host);

}  // namespace vt
