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
class FontTagDialog;
class BaseFontDialog;
class HorizontalRuleDialog;

// The run-wide record of the three dialogs (the rule's memory is its own
// record, shared with the tag palette's <HR> button).
struct FontsState {
  FontMemory font;
  BaseFontMemory baseFont;
};
FontsState& fontsStateOf(Program& program);

class FontTagDialog : public AssistantDialog {
  Q_OBJECT
 public:
  FontTagDialog(Program& program, AssistantHost& host);

  void rememberSettings() override;
  void setDisplayFromVariables() override;
  // Remembers the controls and returns the start tag.
  QString sGetFontStartTag();
  // Wraps the selection in the font tags.
  void sGetTaggedText();

  QPushButton* closeButton;
  QPushButton* applyButton;
  QComboBox* faceCombo;
  QCheckBox* includeFaceCheckBox;
  QLabel* colorLabel;
  QFrame* colorSample;
  QPushButton* selectColorButton;
  QCheckBox* includeColorCheckBox;
  QCheckBox* fontPlusCheckBox;
  QCheckBox* fontMinusCheckBox;
  QLineEdit* fontSizeShownEdit;
  SpinButton* fontSizeSpin;
  QCheckBox* includeSizeCheckBox;

 private:
  void selectColor();
  void showColor(const QString& rrggbb);
  void fillFaces();
};

class BaseFontDialog : public AssistantDialog {
  Q_OBJECT
 public:
  BaseFontDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void apply();

  QPushButton* closeButton;
  QPushButton* applyButton;
  QLineEdit* fontSizeEdit;
  StepSpin* fontSizeSpin;

 protected:
  bool event(QEvent* event) override;
};

class HorizontalRuleDialog : public AssistantDialog {
  Q_OBJECT
 public:
  HorizontalRuleDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  // Shows the memory in the controls, builds the rule and inserts it.
  void applyTaggedText();

  QPushButton* closeButton;
  QPushButton* applyButton;
  QLineEdit* ruleSizeEdit;
  StepSpin* ruleSizeSpin;
  QLineEdit* ruleWidthEdit;
  StepSpin* ruleWidthSpin;
  QRadioButton* alignRadioButtons[3];  // 0 centre, 1 left, 2 right
  QCheckBox* noShadeCheckBox;

 protected:
  bool event(QEvent* event) override;
};

// "Font attributes..." and the Font button's right mouse button.
void showFontDialog(QPointer<FontTagDialog>& dialog, Program& program, AssistantHost& host);
// "Apply font ta&gs" and the Font button's left mouse button.
void applyFontTags(QPointer<FontTagDialog>& dialog, Program& program, AssistantHost& host);
// "Set base font..." (modal).
void showBaseFontDialog(QPointer<BaseFontDialog>& dialog, Program& program, AssistantHost& host);
// "Insert &horizontal line" (modal) and the palette's <HR> right button (not modal).
void showRuleDialog(QPointer<HorizontalRuleDialog>& dialog, Program& program, AssistantHost& host, bool modal);
// The palette's <HR> left button.
void applyRuleTags(QPointer<HorizontalRuleDialog>& dialog, Program& program, AssistantHost& host);

}  // namespace vt
