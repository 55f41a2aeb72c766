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

class frmSetupTable : public AssistantDialog {
  Q_OBJECT
 public:
  // windows holds the row, header and data dialogs the template reads.
  frmSetupTable(Program& program, AssistantHost& host, TableWindows& windows);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;

  // "&Apply table tags": wraps the selection in the table tags.
  void applyTableTags();
  // "&Reset defaults": the record to its defaults (the caption stays), shown.
  void resetDefaults();
  // "&Create a table template...": asks for the size, inserts the template
  // and unloads this dialog.
  void createTableTemplate();

  QPushButton* cmdClose;
  QPushButton* cmdResetDefaults;
  QPushButton* cmdOK;
  CollapseButton* cmdResize;
  QLineEdit* txtCaption;
  std::array<QRadioButton*, 2> optCaptionPosition{};
  QPushButton* cmdCreateTableTemplate;
  QLineEdit* txtTableWidth;
  SpinButton* spnTableWidth;
  QCheckBox* chkDefaultTableWidth;
  QLineEdit* txtBorderWidth;
  SpinButton* spnBorderWidth;
  QCheckBox* chkDefaultBorderWidth;
  QCheckBox* chkNoBorder;
  QLineEdit* txtCellPadding;
  SpinButton* spnCellPadding;
  QCheckBox* chkDefaultCellPadding;
  QLineEdit* txtCellSpacing;
  SpinButton* spnCellSpacing;
  QCheckBox* chkDefaultCellSpacing;
  std::array<QRadioButton*, 3> optHAlign{};
  QCheckBox* chkDefaultHAlign;
  std::array<QRadioButton*, 2> optVAlign{};
  QCheckBox* chkDefaultValign;
  ColorsFrame* colors;
  BgImageFrame* bgImage;
  // The part that folds away.
  QWidget* extraPart;

 private:
  TableRecords& records() const;
  TableWindows& m_windows;
};

}  // namespace vt
