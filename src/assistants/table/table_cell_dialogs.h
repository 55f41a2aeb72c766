#pragma once
// "Table Header Tags" and "Table Data Tags": one dialog shape for the TH and
// TD cells, differing in tag, captions, defaults and folded height.

#include <array>

#include "assistants/common/assistant_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vt {

class BgImageFrame;
class CollapseButton;
class ColorsFrame;
class SpinButton;
struct CellAttributes;

class TableCellDialog : public AssistantDialog {
  Q_OBJECT
 public:
  enum class Kind { Header, Data };

  void rememberSettings() override;
  void setDisplayFromVariables() override;

  // "&Apply header tags" / "&Apply data tags".
  void applyCellTags();
  // "&Reset defaults": the record to its defaults; the contents box is kept.
  void resetDefaults();
  // "Insert &file text...": a file's text replaces the contents box's selection.
  void insertFileText();
  // Puts a text into the contents box (the template's last cell text).
  void showContents(const QString& contents);
  // The cell element (start tag, contents, end tag) after reading the controls.
  QString createElement();

  Kind kind() const { return m_kind; }

  QPushButton* closeButton;
  QPushButton* resetDefaultsButton;
  QPushButton* okButton;
  CollapseButton* resizeButton;
  QLabel* contentsLabel;
  QPlainTextEdit* cellContentsEdit;
  QCheckBox* noWordWrapCheckBox;
  QPushButton* insertTextFileButton;
  QCheckBox* teDefaultAlignmentCheckBox;
  std::array<QRadioButton*, 3> hAlignRadioButtons{};
  QCheckBox* useDefaultValignmentCheckBox;
  std::array<QRadioButton*, 4> vAlignRadioButtons{};
  QLineEdit* rowSpanEdit;
  SpinButton* rowSpanSpin;
  QLineEdit* colSpanEdit;
  SpinButton* colSpanSpin;
  QCheckBox* useDefaultWidthCheckBox;
  QLabel* widthLabel;
  QLineEdit* widthEdit;
  SpinButton* widthSpin;
  ColorsFrame* colors;
  BgImageFrame* bgImage;
  QWidget* extraPart;

 protected:
  TableCellDialog(Program& program, AssistantHost& host, Kind kind);

 private:
  CellAttributes& record() const;
  bool& collapsedState() const;
  Kind m_kind;
};

class TableHeaderDialog : public TableCellDialog {
  Q_OBJECT
 public:
  TableHeaderDialog(Program& program, AssistantHost& host);
};

class TableDataDialog : public TableCellDialog {
  Q_OBJECT
 public:
  TableDataDialog(Program& program, AssistantHost& host);
};

}  // namespace vt
