/*
 * Builds HTML table markup from the attribute records. Each start tag begins with '<' and the
 * styled tag word. An attribute is added only when its "use default" flag is off, and the colour
 * and background attributes come last through lookAttributes. The wrap functions pair a start text
 * with an end text, using CR LF breaks, for the apply buttons. createTblTemplate writes a whole
 * table and returns an updated copy of the records. Tag words and keywords pass through the
 * TagStyle, while numbers and widths are written as given.
 */
#include "assistants/table/table_tags.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "assistants/common/assistant_values.h"

namespace vt {

namespace {

// Every generated text ends its lines with CR LF.
const QString CrLf = QStringLiteral("\r\n");

// The colour and BACKGROUND attributes shared by the four elements.
QString lookAttributes(const TagStyle& style, const TableElementLook& look) {
  // names[i] pairs with the look's colour slot i, so this order must match the order of the colour
  // slots.
  static const char* const names[TableElementLook::ColorCount] = {
      "BGCOLOR", "BORDERCOLOR", "BORDERCOLORLIGHT", "BORDERCOLORDARK"};
  QString out;
  for (int i = 0; i < TableElementLook::ColorCount; ++i)
    if (look.useColor(i))
      out += colorAttribute(style, QString::fromLatin1(names[i]), look.color(i));
  if (look.useBgImage) out += quotedAttribute(style, QStringLiteral("BACKGROUND"), look.bgImage);
  return out;
}

QString keywordAttribute(const TagStyle& style, const char* name, const QString& keyword) {
  // The keyword value goes through the style the same way a tag word does, unlike widths and
  // numbers, which are copied as they are.
  return quotedAttribute(style, QString::fromLatin1(name), style(keyword));
}

QString cellStartTag(const TagStyle& style, const CellAttributes& cell, const char* name) {
  QString t = QLatin1Char('<') + style(name);
  if (!cell.useDefaultWidth) t += quotedAttribute(style, QStringLiteral("WIDTH"), cell.cellWidth);
  // An empty keyword writes nothing, even when the default flag is off.
  if (!cell.useDefaultAlignment && !cell.cellAlignment.isEmpty())
    t += keywordAttribute(style, "ALIGN", cell.cellAlignment);
  if (!cell.useDefaultValignment && !cell.cellValignment.isEmpty())
    t += keywordAttribute(style, "VALIGN", cell.cellValignment);
  if (cell.noWordWrap) t += QLatin1Char(' ') + style("NOWRAP");
  // A span of 1 or less is left out. For example, colSpan 3 adds COLSPAN with the value "3".
  if (cell.colSpan > 1)
    t += quotedAttribute(style, QStringLiteral("COLSPAN"), QString::number(cell.colSpan));
  if (cell.rowSpan > 1)
    t += quotedAttribute(style, QStringLiteral("ROWSPAN"), QString::number(cell.rowSpan));
  t += lookAttributes(style, cell);
  t += QLatin1Char('>');
  return t;
}

QString endTag(const TagStyle& style, const char* name) {
  return QStringLiteral("</") + style(name) + QLatin1Char('>');
}

TableWrap cellWrap(const TagStyle& style, const CellAttributes& cell, const char* name) {
  TableWrap w;
  w.start = cellStartTag(style, cell, name);
  // Contents are put after the start tag only when they are not blank. Contents made only of
  // spaces leave nothing there.
  if (!cell.contents.trimmed().isEmpty()) w.start += cell.contents;
  // Only the end gets a line break. The start tag runs straight into the contents or the
  // selection.
  w.end = endTag(style, name) + CrLf;
  return w;
}

}  // namespace

// Only the caption is set here; every other field keeps its member default.
TableAttributes tableDefaults(const QString& caption) {
  TableAttributes t;
  t.tableCaption = caption;
  return t;
}

RowAttributes rowDefaults() { return RowAttributes(); }

CellAttributes headerDefaults(const QString& contents) {
  CellAttributes c;
  c.contents = contents;
  // A header differs from a data cell only in its default alignment keywords. These keywords are
  // still written out once their default flags are turned off.
  c.cellAlignment = QStringLiteral("CENTER");
  c.cellValignment = QStringLiteral("MIDDLE");
  return c;
}

CellAttributes dataDefaults(const QString& contents) {
  CellAttributes c;
  c.contents = contents;
  c.cellAlignment = QStringLiteral("LEFT");
  c.cellValignment = QStringLiteral("TOP");
  return c;
}

// The match ignores case, so "center" gives 1. An empty keyword gives 2.
int hAlignIndex(const QString& keyword) {
  if (keyword.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0) return 0;
  if (keyword.compare(QLatin1String("CENTER"), Qt::CaseInsensitive) == 0) return 1;
  return 2;
}

// An empty or unknown keyword gives 3, which is the Baseline option.
int vAlignIndex(const QString& keyword) {
  if (keyword.compare(QLatin1String("TOP"), Qt::CaseInsensitive) == 0) return 0;
  if (keyword.compare(QLatin1String("MIDDLE"), Qt::CaseInsensitive) == 0) return 1;
  if (keyword.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0) return 2;
  return 3;
}

// This reverses hAlignIndex for 0 to 2. Any other index, for example -1, gives RIGHT.
QString hAlignKeyword(int index) {
  switch (index) {
    case 0: return QStringLiteral("LEFT");
    case 1: return QStringLiteral("CENTER");
    default: return QStringLiteral("RIGHT");
  }
}

QString vAlignKeyword(int index) {
  switch (index) {
    case 0: return QStringLiteral("TOP");
    case 1: return QStringLiteral("MIDDLE");
    case 2: return QStringLiteral("BOTTOM");
    default: return QStringLiteral("BASELINE");
  }
}

QString createStartingTableTags(const TagStyle& style, const TableAttributes& table) {
  QString t = QLatin1Char('<') + style("TABLE");
  // The default flag wins over a width of 0: the bare word is the browser's own border.
  if (table.useDefaultBorderWidth)
    t += QLatin1Char(' ') + style("BORDER");
  else if (table.borderWidth > 0)
    t += quotedAttribute(style, QStringLiteral("BORDER"), QString::number(table.borderWidth));
  // Spacing and padding are written whenever their flag is off, even when the value is 0. For
  // example, cellSpacing 0 gives CELLSPACING "0".
  if (!table.useDefaultCellSpacing)
    t += quotedAttribute(style, QStringLiteral("CELLSPACING"),
                         QString::number(table.cellSpacing));
  if (!table.useDefaultCellPadding)
    t += quotedAttribute(style, QStringLiteral("CELLPADDING"),
                         QString::number(table.cellPadding));
  if (!table.useDefaultTableWidth)
    t += quotedAttribute(style, QStringLiteral("WIDTH"), table.tableWidth);
  // Center has no ALIGN: the table is wrapped in CENTER instead.
  if (!table.useDefaultHAlignment) {
    if (table.halignment == 0) t += keywordAttribute(style, "ALIGN", QStringLiteral("LEFT"));
    if (table.halignment == 2) t += keywordAttribute(style, "ALIGN", QStringLiteral("RIGHT"));
  }
  if (!table.useDefaultValignment) {
    if (table.valignment == 0) t += keywordAttribute(style, "VALIGN", QStringLiteral("TOP"));
    // For the table, valignment 1 means BOTTOM. For rows and cells, index 1 means MIDDLE.
    if (table.valignment == 1) t += keywordAttribute(style, "VALIGN", QStringLiteral("BOTTOM"));
  }
  t += lookAttributes(style, table);
  t += QLatin1Char('>');
  // A non-blank caption goes on its own line right after the TABLE start tag.
  if (!table.tableCaption.trimmed().isEmpty()) {
    t += CrLf + QLatin1Char('<') + style("CAPTION");
    // Any other position, including "TOP" or an empty string, writes no ALIGN, so the caption
    // stays at the top.
    if (table.captionPosition.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0)
      t += keywordAttribute(style, "ALIGN", QStringLiteral("BOTTOM"));
    t += QLatin1Char('>') + table.tableCaption + endTag(style, "CAPTION");
  }
  return t;
}

QString createstartingRowTag(const TagStyle& style, const RowAttributes& row) {
  QString t = QLatin1Char('<') + style("TR");
  if (!row.useDefaultAlignment && !row.rowAlignment.isEmpty())
    t += keywordAttribute(style, "ALIGN", row.rowAlignment);
  if (!row.useDefaultValignment && !row.rowValignment.isEmpty())
    t += keywordAttribute(style, "VALIGN", row.rowValignment);
  t += lookAttributes(style, row);
  t += QLatin1Char('>');
  return t;
}

QString createStartingHeaderTag(const TagStyle& style, const CellAttributes& cell) {
  return cellStartTag(style, cell, "TH");
}

QString createStartingElementTag(const TagStyle& style, const CellAttributes& cell) {
  return cellStartTag(style, cell, "TD");
}

// Blank contents are still written here, unlike in cellWrap, and no line break is added.
QString createHeaderElement(const TagStyle& style, const CellAttributes& cell) {
  return createStartingHeaderTag(style, cell) + cell.contents + endTag(style, "TH");
}

QString createDataElement(const TagStyle& style, const CellAttributes& cell) {
  return createStartingElementTag(style, cell) + cell.contents + endTag(style, "TD");
}

TableWrap tableTagsWrap(const TagStyle& style, const TableAttributes& table,
                        bool selectionEmpty) {
  TableWrap w;
  w.start = createStartingTableTags(style, table) + CrLf;
  // With no selection, an extra CR LF comes before the end tag, which leaves an empty line between
  // the start and the end.
  w.end = (selectionEmpty ? CrLf : QString()) + endTag(style, "TABLE") + CrLf;
  // CENTER goes outside the table on both sides: its start tag comes before TABLE and its end tag
  // comes after /TABLE.
  if (table.iCentered) {
    w.start = QLatin1Char('<') + style("CENTER") + QLatin1Char('>') + CrLf + w.start;
    w.end += endTag(style, "CENTER") + CrLf;
  }
  // This is measured after any /CENTER has been added, so with a selection it counts the whole end
  // text.
  w.caretBack = selectionEmpty ? 0 : int(w.end.size());
  return w;
}

TableWrap rowTagsWrap(const TagStyle& style, const RowAttributes& row, bool selectionEmpty) {
  TableWrap w;
  w.start = createstartingRowTag(style, row) + CrLf;
  // The row end always starts on a new line, with or without a selection, unlike the table end.
  w.end = CrLf + endTag(style, "TR") + CrLf;
  w.caretBack = selectionEmpty ? 0 : int(w.end.size());
  return w;
}

TableWrap headerTagsWrap(const TagStyle& style, const CellAttributes& cell) {
  return cellWrap(style, cell, "TH");
}

TableWrap dataTagsWrap(const TagStyle& style, const CellAttributes& cell) {
  return cellWrap(style, cell, "TD");
}

TableTemplate createTblTemplate(const TagStyle& style, const TableRecords& current) {
  // All changes below go into this copy, so the caller's records are never modified.
  TableTemplate result{QString(), current};
  TableRecords& records = result.records;
  const TemplateParameters& p = records.templateParameters;
  const bool headersInRows = p.headerPlacement == QLatin1String("ROW");
  const bool headersInColumns = !headersInRows;  // "COL", also when not chosen yet
  // Rows are indented five spaces and cells ten.
  const QString indent(5, QLatin1Char(' '));
  const QString cellIndent = indent + indent;

  // Every cell of a kind has the same start and end tag; only its text changes.
  const QString rowTag = indent + createstartingRowTag(style, records.row) + CrLf;
  const QString rowEnd = indent + endTag(style, "TR") + CrLf;
  const QString headerStart = cellIndent + createStartingHeaderTag(style, records.header);
  const QString headerEnd = endTag(style, "TH") + CrLf;
  const QString dataStart = cellIndent + createStartingElementTag(style, records.data);
  const QString dataEnd = endTag(style, "TD") + CrLf;

  // A negative count is treated as 0, which produces a table with no rows.
  const int rowCount = std::max<int>(p.templateRows, 0);
  const int columnCount = std::max<int>(p.templateColumns, 0);
  const QLatin1String rowHeader("Insert HEADER for row "), columnHeader("Insert HEADER for column ");
  const QLatin1String dataText("Insert DATA for row "), dataColumn(", column ");
  // The placeholder caption is set before tableStart is built, so it appears in the template.
  if (records.table.tableCaption.trimmed().isEmpty())
    records.table.tableCaption = QStringLiteral("Table caption goes here");
  const QString centerStart = QLatin1Char('<') + style("CENTER") + QLatin1Char('>') + CrLf;
  const QString centerEnd = CrLf + endTag(style, "CENTER");
  const QString tableStart = createStartingTableTags(style, records.table) + CrLf;
  const QString tableEnd = endTag(style, "TABLE");

  // One string from the start: a big template is tens of megabytes, and every
  // extra copy of it costs.
  QString text;
  // This is an estimate made in advance. If it falls short, QString simply grows.
  text.reserve(centerStart.size() + tableStart.size() + tableEnd.size() + centerEnd.size() + 4 +
               qsizetype(rowCount) * (rowTag.size() + rowEnd.size()) +
               qsizetype(rowCount) * columnCount *
                   (std::max(dataStart.size(), headerStart.size()) + dataEnd.size() +
                    dataText.size() + dataColumn.size() + 8));
  // The template starts with a line break, so the table begins on a new line.
  text += CrLf;
  if (records.table.iCentered) text += centerStart;
  text += tableStart;
  QStringList columnNumbers;
  // Column numbers are converted once and reused for every row.
  for (int j = 1; j <= columnCount; ++j) columnNumbers << QString::number(j);
  QString lastHeader, lastData;
  for (int i = 1; i <= rowCount; ++i) {
    text += rowTag;
    const QString rowNumber = QString::number(i);
    for (int j = 1; j <= columnCount; ++j) {
      // With ROW, the first cell of each row is a header. Otherwise every cell of row 1 is a
      // header. For example, 3 rows by 2 columns with COL gives two headers in row 1 and data
      // cells in rows 2 and 3.
      if ((headersInRows && j == 1) || (headersInColumns && i == 1)) {
        text += headerStart;
        // from marks where the placeholder text starts, so it can be copied out without its tags.
        const qsizetype from = text.size();
        if (headersInRows) {
          text += rowHeader;
          text += rowNumber;
        } else {
          text += columnHeader;
          text += columnNumbers[j - 1];
        }
        // With ROW, only the last row's header is kept, for example "Insert HEADER for row 3".
        // With COL, each header overwrites the last, so the final column's text remains.
        if (i == rowCount || headersInColumns) lastHeader = text.mid(from);
        text += headerEnd;
      } else {
        text += dataStart;
        const qsizetype from = text.size();
        text += dataText;
        text += rowNumber;
        text += dataColumn;
        text += columnNumbers[j - 1];
        // Only the bottom-right cell's text is kept. When that cell is a header, as in a single
        // row with COL, lastData stays empty.
        if (i == rowCount && j == columnCount) lastData = text.mid(from);
        text += dataEnd;
      }
    }
    text += rowEnd;
  }
  // The contents are replaced only when a cell of that kind was written. With 0 rows, both records
  // keep their contents.
  if (!lastHeader.isEmpty()) records.header.contents = lastHeader;
  if (!lastData.isEmpty()) records.data.contents = lastData;
  text += tableEnd;
  // centerEnd begins with CR LF, so /CENTER sits on its own line after /TABLE.
  if (records.table.iCentered) text += centerEnd;
  text += CrLf;
  result.text = std::move(text);
  return result;
}

}  // namespace vt
