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
class frmMarquee;

struct MarqueeState {
  MarqueeMemory memory;
  QPointer<frmMarquee> dialog;
  ~MarqueeState();
};

class frmMarquee : public AssistantDialog {
  Q_OBJECT
 public:
  frmMarquee(Program& program, AssistantHost& host);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  // Remembers the controls and returns the start tag.
  QString sGetMarqueeStartTag();
  // Wraps the selection of the active edit window in the marquee tags.
  void sGetTaggedText();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  std::array<QRadioButton*, 3> optBehavior{};
  QLineEdit* txtLoop;
  SpinButton* spnLoop;
  QCheckBox* chkInfiniteLoop;
  QLineEdit* txtScrollAmount;
  SpinButton* spnScrollAmount;
  QLineEdit* txtScrollDelay;
  SpinButton* spnScrollDelay;
  std::array<QRadioButton*, 2> optDirection{};
  QLineEdit* txtHeight;
  SpinButton* spnHeight;
  QLineEdit* txtWidth;
  SpinButton* spnWidth;
  QLineEdit* txtVspace;
  SpinButton* spnVspace;
  QLabel* lblColor;
  QFrame* Shape1;
  QPushButton* cmdSelectColor;
  std::array<QRadioButton*, 3> optAlign{};
  // The "Include attribute" boxes, indexed by MarqueeAttribute.
  std::array<QCheckBox*, MarqueeAttributeCount> chkInclude{};

 private:
  void selectColor();
  void showColor(const QString& label);
};

// "Marquee attributes..." (modal).
void ShowMarqueeDialog(Program& program, AssistantHost& host);
// "Apply mar&quee tags": the hidden dialog applies and stays loaded.
void ApplyMarqueeTags(Program& program, AssistantHost& host);

}  // namespace vt
