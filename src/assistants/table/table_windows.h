#pragma once
// The table builder's windows for the run: which of them are loaded, loading
// a dialog (hidden) when an operation needs it, and the colour and background
// image frames the four table dialogs share.

#include <QPointer>
#include <QStringList>
#include <span>

class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace vt {

class AssistantHost;
class BgImageFrame;
class ColorsFrame;
class Program;
class frmSetupTable;
class frmSetTableRow;
class frmSetTableHeader;
class frmSetTableData;
class frmTableAssistant;
struct TableElementLook;
struct TableRecords;
struct TableWrap;

// Held in program.state<TableWindows>(); a dialog that is not loaded is null.
struct TableWindows {
  QPointer<frmSetupTable> table;
  QPointer<frmSetTableRow> row;
  QPointer<frmSetTableHeader> header;
  QPointer<frmSetTableData> data;
  QPointer<frmTableAssistant> toolBar;
  ~TableWindows();
};

// The records of the table builder.
TableRecords& TableRecordsOf(Program& program);

// The loaded dialog, or a newly loaded, hidden one (showing its kept record,
// or the defaults the first time in the run).
frmSetupTable& LoadTableDialog(Program& program, AssistantHost& host);
frmSetTableRow& LoadRowDialog(Program& program, AssistantHost& host);
frmSetTableHeader& LoadHeaderDialog(Program& program, AssistantHost& host);
frmSetTableData& LoadDataDialog(Program& program, AssistantHost& host);

// Reads the controls of every loaded table dialog into its record.
void RememberTableDialogs(Program& program);
// Unloads the four table dialogs (their records stay).
void CloseTableDialogs(Program& program);

// The "Colors" and "Background Image" frames of the table dialogs, side by side.
QHBoxLayout* NewLookRow(Program& program, ColorsFrame*& colors, BgImageFrame*& image,
                        QWidget* parent);
// A record's colours and background image into the frames, and back.
void ShowLook(const TableElementLook& look, ColorsFrame* colors, BgImageFrame* image);
void ReadLook(TableElementLook& look, const ColorsFrame* colors, const BgImageFrame* image);

// A frame of options with its "Default" box on top: the box and the options
// are created with the captions given.
QGroupBox* NewOptionFrame(const QString& title, QCheckBox*& defaultBox,
                          std::span<QRadioButton*> options, const QStringList& captions,
                          QWidget* parent);
// The index of the checked option (0 when none is).
int CheckedOption(std::span<QRadioButton* const> options);

// The dialog buttons in a column: apply, reset, close, and the fold arrow when given.
QVBoxLayout* NewButtonColumn(QPushButton* apply, QPushButton* reset, QPushButton* close,
                             QWidget* arrow = nullptr);
// A folding dialog: the upper part (its own controls left of the buttons)
// above the part that folds away.
void LayOutFoldingDialog(QDialog* dialog, QWidget* top, QLayout* controls, QLayout* buttons,
                         QWidget* extraPart);

// Writes a wrap into the active edit window: painting off meanwhile, the caret
// moved back when the wrap asks for it, then the focus to the edit control.
void InsertWrap(AssistantHost& host, const TableWrap& wrap);

}  // namespace vt
