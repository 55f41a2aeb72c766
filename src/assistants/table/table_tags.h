#pragma once
// The table builder's records and generators: the table (TABLE with an
// optional CAPTION), row (TR), header cell (TH) and data cell (TD) start tags,
// the texts wrapped around the selection, and the simple-table template.
// Tag words follow the TagStyle; values are written as the user typed them.

#include <QString>

#include "assistants/common/assistant_values.h"
#include "text/tag_style.h"

namespace vt {

// The colours and background image of a table element.
using TableElementLook = ElementLook;

struct TableAttributes : TableElementLook {
  QString TableCaption;
  QString CaptionPosition = QStringLiteral("TOP");
  QString TableWidth = QStringLiteral("90%");
  bool UseDefaultTableWidth = true;
  qint16 BorderWidth = 2;
  bool UseDefaultBorderWidth = true;
  qint16 CellSpacing = 2;
  bool UseDefaultCellSpacing = true;
  qint16 CellPadding = 1;
  bool UseDefaultCellPadding = true;
  qint16 Halignment = 0;  // 0 Left, 1 Center, 2 Right
  bool UseDefaultHAlignment = true;
  bool iCentered = false;
  qint16 Valignment = 0;  // 0 Top, 1 Bottom
  bool UseDefaultValignment = true;
};

struct RowAttributes : TableElementLook {
  QString RowAlignment = QStringLiteral("LEFT");
  bool UseDefaultAlignment = true;
  QString RowValignment = QStringLiteral("TOP");
  bool UseDefaultValignment = true;
};

struct CellAttributes : TableElementLook {
  QString Contents;
  QString CellAlignment;
  bool UseDefaultAlignment = true;
  QString CellValignment;
  bool UseDefaultValignment = true;
  QString CellWidth = QStringLiteral("20%");
  bool UseDefaultWidth = true;
  bool NoWordWrap = false;
  qint16 RowSpan = 1;
  qint16 ColSpan = 1;
};

// Defaults ("Reset defaults"); the caption and the cell contents are kept.
TableAttributes TableDefaults(const QString& caption = QString());
RowAttributes RowDefaults();
CellAttributes HeaderDefaults(const QString& contents = QString());
CellAttributes DataDefaults(const QString& contents = QString());

// The simple-table template's parameters, kept for the run.
struct TemplateParameters {
  qint16 TemplateRows = 0;
  qint16 TemplateColumns = 0;
  QString HeaderPlacement;  // "COL" (headers across the first row) or "ROW"
  DialogOutcome TemplateOutcome = DialogOutcome::Cancel;
};

// Every record of the table builder, kept for the run in program.state<>().
struct TableRecords {
  TableAttributes Table;
  RowAttributes Row;
  CellAttributes Header = HeaderDefaults();
  CellAttributes Data = DataDefaults();
  TemplateParameters Template;
  // The folded state of the dialogs that fold; they open folded the first time.
  bool TableCollapsed = true;
  bool HeaderCollapsed = true;
  bool DataCollapsed = true;
};

// Alignment option indexes and keywords of rows and cells. A keyword that is
// not one of the first ones shows the last option.
int HAlignIndex(const QString& keyword);  // LEFT 0, CENTER 1, else 2 (RIGHT)
int VAlignIndex(const QString& keyword);  // TOP 0, MIDDLE 1, BOTTOM 2, else 3 (BASELINE)
QString HAlignKeyword(int index);
QString VAlignKeyword(int index);

// Start tags.
QString CreateStartingTableTags(const TagStyle& style, const TableAttributes& table);
QString CreatestartingRowTag(const TagStyle& style, const RowAttributes& row);
QString CreateStartingHeaderTag(const TagStyle& style, const CellAttributes& cell);
QString CreateStartingElementTag(const TagStyle& style, const CellAttributes& cell);
// Start tag, contents and end tag on one line.
QString CreateHeaderElement(const TagStyle& style, const CellAttributes& cell);
QString CreateDataElement(const TagStyle& style, const CellAttributes& cell);

// The texts an apply button wraps around the selection.
using TableWrap = WrapTexts;
TableWrap TableTagsWrap(const TagStyle& style, const TableAttributes& table, bool selectionEmpty);
TableWrap RowTagsWrap(const TagStyle& style, const RowAttributes& row, bool selectionEmpty);
TableWrap HeaderTagsWrap(const TagStyle& style, const CellAttributes& cell);
TableWrap DataTagsWrap(const TagStyle& style, const CellAttributes& cell);

// The simple-table template with the records' current attributes, and the
// records as the template leaves them: a blank caption becomes "Table caption
// goes here"; each cell's text goes into the header or data record's contents
// (the last one stays there). The caller keeps the records it wants.
struct TableTemplate {
  QString text;
  TableRecords records;
};
TableTemplate createTblTemplate(const TagStyle& style, const TableRecords& records);

}  // namespace vt
