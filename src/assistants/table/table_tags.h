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
  QString tableCaption;
  QString captionPosition = QStringLiteral("TOP");
  QString tableWidth = QStringLiteral("90%");
  bool useDefaultTableWidth = true;
  qint16 borderWidth = 2;
  bool useDefaultBorderWidth = true;
  qint16 cellSpacing = 2;
  bool useDefaultCellSpacing = true;
  qint16 cellPadding = 1;
  bool useDefaultCellPadding = true;
  qint16 halignment = 0;  // 0 Left, 1 Center, 2 Right
  bool useDefaultHAlignment = true;
  bool iCentered = false;
  qint16 valignment = 0;  // 0 Top, 1 Bottom
  bool useDefaultValignment = true;
};

struct RowAttributes : TableElementLook {
  QString rowAlignment = QStringLiteral("LEFT");
  bool useDefaultAlignment = true;
  QString rowValignment = QStringLiteral("TOP");
  bool useDefaultValignment = true;
};

struct CellAttributes : TableElementLook {
  QString contents;
  QString cellAlignment;
  bool useDefaultAlignment = true;
  QString cellValignment;
  bool useDefaultValignment = true;
  QString cellWidth = QStringLiteral("20%");
  bool useDefaultWidth = true;
  bool noWordWrap = false;
  qint16 rowSpan = 1;
  qint16 colSpan = 1;
};

// Defaults ("Reset defaults"); the caption and the cell contents are kept.
TableAttributes tableDefaults(const QString& caption = QString());
RowAttributes rowDefaults();
CellAttributes headerDefaults(const QString& contents = QString());
CellAttributes dataDefaults(const QString& contents = QString());

// The simple-table template's parameters, kept for the run.
struct TemplateParameters {
  qint16 templateRows = 0;
  qint16 templateColumns = 0;
  QString headerPlacement;  // "COL" (headers across the first row) or "ROW"
  DialogOutcome templateOutcome = DialogOutcome::Cancel;
};

// Every record of the table builder, kept for the run in program.state<>().
struct TableRecords {
  TableAttributes table;
  RowAttributes row;
  CellAttributes header = headerDefaults();
  CellAttributes data = dataDefaults();
  TemplateParameters templateParameters;
  // The folded state of the dialogs that fold; they open folded the first time.
  bool tableCollapsed = true;
  bool headerCollapsed = true;
  bool dataCollapsed = true;
};

// Alignment option indexes and keywords of rows and cells. A keyword that is
// not one of the first ones shows the last option.
int hAlignIndex(const QString& keyword);  // LEFT 0, CENTER 1, else 2 (RIGHT)
int vAlignIndex(const QString& keyword);  // TOP 0, MIDDLE 1, BOTTOM 2, else 3 (BASELINE)
QString hAlignKeyword(int index);
QString vAlignKeyword(int index);

// Start tags.
QString createStartingTableTags(const TagStyle& style, const TableAttributes& table);
QString createstartingRowTag(const TagStyle& style, const RowAttributes& row);
QString createStartingHeaderTag(const TagStyle& style, const CellAttributes& cell);
QString createStartingElementTag(const TagStyle& style, const CellAttributes& cell);
// Start tag, contents and end tag on one line.
QString createHeaderElement(const TagStyle& style, const CellAttributes& cell);
QString createDataElement(const TagStyle& style, const CellAttributes& cell);

// The texts an apply button wraps around the selection.
using TableWrap = WrapTexts;
TableWrap tableTagsWrap(const TagStyle& style, const TableAttributes& table, bool selectionEmpty);
TableWrap rowTagsWrap(const TagStyle& style, const RowAttributes& row, bool selectionEmpty);
TableWrap headerTagsWrap(const TagStyle& style, const CellAttributes& cell);
TableWrap dataTagsWrap(const TagStyle& style, const CellAttributes& cell);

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
