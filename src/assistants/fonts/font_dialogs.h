#pragma once
// The font, base font and horizontal rule dialogs, and the commands that open
// them or apply their remembered settings without showing them.

#include <QPointer>
#include <functional>

#include "assistants/common/assistant_dialog.h"
#include "assistants/fonts/rule_tags.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class SpinButton;
class StepSpin;
class frmFonts;
class frmBaseFont;
class frmHrule;

// The run-wide record of the three dialogs (the rule's memory is its own
// record, shared with the tag palette's <HR> button).
struct FontsState {
  FontMemory font;
  BaseFontMemory baseFont;
  QPointer<frmFonts> fontDialog;
  QPointer<frmBaseFont> baseFontDialog;
  QPointer<frmHrule> ruleDialog;
  // The caret's column (from 1) in the active edit control; 0 when it cannot be read.
  std::function<int()> caretColumn;
  ~FontsState();
};
FontsState& FontsStateOf(Program& program);

class frmFonts : public AssistantDialog {
  Q_OBJECT
 public:
  frmFonts(Program& program, AssistantHost& host);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  // Remembers the controls and returns the start tag.
  QString sGetFontStartTag();
  // Wraps the selection in the font tags.
  void sGetTaggedText();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  QComboBox* List1;
  QCheckBox* chkIncludeFace;
  QLabel* lblColor;
  QFrame* Shape1;
  QPushButton* cmdSelectColor;
  QCheckBox* chkIncludeColor;
  QCheckBox* chkFontPlus;
  QCheckBox* chkFontMinus;
  QLineEdit* lblFontSize;
  SpinButton* spnFontSize;
  QCheckBox* chkIncludeSize;

 private:
  void selectColor();
  void showColor(const QString& rrggbb);
  void fillFaces();
};

class frmBaseFont : public AssistantDialog {
  Q_OBJECT
 public:
  frmBaseFont(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void apply();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  QLineEdit* txtFontSize;
  StepSpin* spnFontSize;

 protected:
  bool event(QEvent* event) override;
};

class frmHrule : public AssistantDialog {
  Q_OBJECT
 public:
  frmHrule(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  // Shows the memory in the controls, builds the rule and inserts it.
  void ApplyTaggedText();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  QLineEdit* txtRuleSize;
  StepSpin* spnRuleSize;
  QLineEdit* txtRuleWidth;
  StepSpin* spnRuleWidth;
  QRadioButton* optAlign[3];  // 0 centre, 1 left, 2 right
  QCheckBox* chkNoShade;

 protected:
  bool event(QEvent* event) override;
};

// "Font attributes..." and the Font button's right mouse button.
void ShowFontDialog(Program& program, AssistantHost& host);
// "Apply font ta&gs" and the Font button's left mouse button.
void ApplyFontTags(Program& program, AssistantHost& host);
// "Set base font..." (modal).
void ShowBaseFontDialog(Program& program, AssistantHost& host);
// "Insert &horizontal line" (modal) and the palette's <HR> right button (not modal).
void ShowRuleDialog(Program& program, AssistantHost& host, bool modal);
// The palette's <HR> left button.
void ApplyRuleTags(Program& program, AssistantHost& host);

}  // namespace vt
