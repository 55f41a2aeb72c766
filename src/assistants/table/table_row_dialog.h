#pragma once
// "Table Row Tags": the row's attributes and Apply row tags.

#include <array>

#include "assistants/common/assistant_dialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vt {

class BgImageFrame;
class ColorsFrame;

class TableRowDialog : public AssistantDialog {
  Q_OBJECT
 public:
  TableRowDialog(Program& program, AssistantHost& host);

  void rememberSettings() override;
  void setDisplayFromVariables() override;

  // "&Apply row tags": reads the controls and wraps the selection in the row
  // tags. Without an active edit window it does nothing.
  void applyRowTags();
  void resetDefaults();

  QPushButton* closeButton;
  QPushButton* resetDefaultsButton;
  QPushButton* okButton;
  QCheckBox* rowDefaultAlignmentCheckBox;
  std::array<QRadioButton*, 3> hAlignRadioButtons{};
  QCheckBox* rowDefaultVAlignmentCheckBox;
  std::array<QRadioButton*, 4> vAlignRadioButtons{};
  ColorsFrame* colors;
  BgImageFrame* bgImage;
};

}  // namespace vt
