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

class frmSetTableRow : public AssistantDialog {
  Q_OBJECT
 public:
  frmSetTableRow(Program& program, AssistantHost& host);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;

  // "&Apply row tags": reads the controls and wraps the selection in the row
  // tags. Without an active edit window it does nothing.
  void applyRowTags();
  void resetDefaults();

  QPushButton* cmdClose;
  QPushButton* cmdResetDefaults;
  QPushButton* cmdOK;
  QCheckBox* chkRowDefaultAlignment;
  std::array<QRadioButton*, 3> optHAlign{};
  QCheckBox* chkRowDefaultVAlignment;
  std::array<QRadioButton*, 4> optVAlign{};
  ColorsFrame* colors;
  BgImageFrame* bgImage;
};

}  // namespace vt
