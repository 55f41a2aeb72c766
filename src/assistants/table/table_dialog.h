#pragma once
// "Table Tags": the table's attributes, Apply table tags, and the way to the
// simple-table template.

#include <array>

#include "assistants/common/assistant_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vt {

class BgImageFrame;
class CollapseButton;
class ColorsFrame;
class SpinButton;
class TableWindows;
struct TableRecords;

class TableDialog : public AssistantDialog {
  Q_OBJECT
 public:
  // windows holds the row, header and data dialogs the template reads.
  TableDialog(Program& program, AssistantHost& host, TableWindows& windows);

  void rememberSettings() override;
  void setDisplayFromVariables() override;

  // "&Apply table tags": wraps the selection in the table tags.
  void applyTableTags();
  // "&Reset defaults": the record to its defaults (the caption stays), shown.
  void resetDefaults();
  // "&Create a table template...": asks for the size, inserts the template
  // and unloads this dialog.
  void createTableTemplate();

  QPushButton* closeButton;
  QPushButton* resetDefaultsButton;
  QPushButton* okButton;
  CollapseButton* resizeButton;
  QLineEdit* captionEdit;
  std::array<QRadioButton*, 2> captionPositionRadioButtons{};
  QPushButton* createTableTemplateButton;
  QLineEdit* tableWidthEdit;
  SpinButton* tableWidthSpin;
  QCheckBox* defaultTableWidthCheckBox;
  QLineEdit* borderWidthEdit;
  SpinButton* borderWidthSpin;
  QCheckBox* defaultBorderWidthCheckBox;
  QCheckBox* noBorderCheckBox;
  QLineEdit* cellPaddingEdit;
  SpinButton* cellPaddingSpin;
  QCheckBox* defaultCellPaddingCheckBox;
  QLineEdit* cellSpacingEdit;
  SpinButton* cellSpacingSpin;
  QCheckBox* defaultCellSpacingCheckBox;
  std::array<QRadioButton*, 3> hAlignRadioButtons{};
  QCheckBox* defaultHAlignCheckBox;
  std::array<QRadioButton*, 2> vAlignRadioButtons{};
  QCheckBox* defaultValignCheckBox;
  ColorsFrame* colors;
  BgImageFrame* bgImage;
  // The part that folds away.
  QWidget* extraPart;

 private:
  TableRecords& records() const;
  TableWindows& m_windows;
};

}  // namespace vt
