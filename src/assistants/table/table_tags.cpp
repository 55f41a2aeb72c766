#include "assistants/table/table_tags.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "assistants/common/assistant_values.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The colour and BACKGROUND attributes shared by the four elements.
QString lookAttributes(const TagStyle& style, const TableElementLook& look) {
  static const char* const names[TableElementLook::ColorCount] = {
      "BGCOLOR", "BORDERCOLOR", "BORDERCOLORLIGHT", "BORDERCOLORDARK"};
  QString out;
  for (int i = 0; i < TableElementLook::ColorCount; ++i)
    if (look.useColor(i))
      out += ColorAttribute(style, QString::fromLatin1(names[i]), look.color(i));
  if (look.UseBgImage) out += QuotedAttribute(style, QStringLiteral("BACKGROUND"), look.BgImage);
  return out;
}

QString keywordAttribute(const TagStyle& style, const char* name, const QString& keyword) {
  return QuotedAttribute(style, QString::fromLatin1(name), style(keyword));
}

QString cellStartTag(const TagStyle& style, const CellAttributes& cell, const char* name) {
  QString t = QLatin1Char('<') + style(name);
  if (!cell.UseDefaultWidth) t += QuotedAttribute(style, QStringLiteral("WIDTH"), cell.CellWidth);
  if (!cell.UseDefaultAlignment && !cell.CellAlignment.isEmpty())
    t += keywordAttribute(style, "ALIGN", cell.CellAlignment);
  if (!cell.UseDefaultValignment && !cell.CellValignment.isEmpty())
    t += keywordAttribute(style, "VALIGN", cell.CellValignment);
  if (cell.NoWordWrap) t += QLatin1Char(' ') + style("NOWRAP");
  if (cell.ColSpan > 1)
    t += QuotedAttribute(style, QStringLiteral("COLSPAN"), QString::number(cell.ColSpan));
  if (cell.RowSpan > 1)
    t += QuotedAttribute(style, QStringLiteral("ROWSPAN"), QString::number(cell.RowSpan));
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
  if (!cell.Contents.trimmed().isEmpty()) w.start += cell.Contents;
  w.end = endTag(style, name) + CrLf;
  return w;
}

}  // namespace

TableAttributes TableDefaults(const QString& caption) {
  TableAttributes t;
  t.TableCaption = caption;
  return t;
}

RowAttributes RowDefaults() { return RowAttributes(); }

CellAttributes HeaderDefaults(const QString& contents) {
  CellAttributes c;
  c.Contents = contents;
  c.CellAlignment = QStringLiteral("CENTER");
  c.CellValignment = QStringLiteral("MIDDLE");
  return c;
}

CellAttributes DataDefaults(const QString& contents) {
  CellAttributes c;
  c.Contents = contents;
  c.CellAlignment = QStringLiteral("LEFT");
  c.CellValignment = QStringLiteral("TOP");
  return c;
}

int HAlignIndex(const QString& keyword) {
  if (keyword.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0) return 0;
  if (keyword.compare(QLatin1String("CENTER"), Qt::CaseInsensitive) == 0) return 1;
  return 2;
}

int VAlignIndex(const QString& keyword) {
  if (keyword.compare(QLatin1String("TOP"), Qt::CaseInsensitive) == 0) return 0;
  if (keyword.compare(QLatin1String("MIDDLE"), Qt::CaseInsensitive) == 0) return 1;
  if (keyword.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0) return 2;
  return 3;
}

QString HAlignKeyword(int index) {
  switch (index) {
    case 0: return QStringLiteral("LEFT");
    case 1: return QStringLiteral("CENTER");
    default: return QStringLiteral("RIGHT");
  }
}

QString VAlignKeyword(int index) {
  switch (index) {
    case 0: return QStringLiteral("TOP");
    case 1: return QStringLiteral("MIDDLE");
    case 2: return QStringLiteral("BOTTOM");
    default: return QStringLiteral("BASELINE");
  }
}

QString CreateStartingTableTags(const TagStyle& style, const TableAttributes& table) {
  QString t = QLatin1Char('<') + style("TABLE");
  // The default flag wins over a width of 0: the bare word is the browser's own border.
  if (table.UseDefaultBorderWidth)
    t += QLatin1Char(' ') + style("BORDER");
  else if (table.BorderWidth > 0)
    t += QuotedAttribute(style, QStringLiteral("BORDER"), QString::number(table.BorderWidth));
  if (!table.UseDefaultCellSpacing)
    t += QuotedAttribute(style, QStringLiteral("CELLSPACING"),
                         QString::number(table.CellSpacing));
  if (!table.UseDefaultCellPadding)
    t += QuotedAttribute(style, QStringLiteral("CELLPADDING"),
                         QString::number(table.CellPadding));
  if (!table.UseDefaultTableWidth)
    t += QuotedAttribute(style, QStringLiteral("WIDTH"), table.TableWidth);
  // Center has no ALIGN: the table is wrapped in CENTER instead.
  if (!table.UseDefaultHAlignment) {
    if (table.Halignment == 0) t += keywordAttribute(style, "ALIGN", QStringLiteral("LEFT"));
    if (table.Halignment == 2) t += keywordAttribute(style, "ALIGN", QStringLiteral("RIGHT"));
  }
  if (!table.UseDefaultValignment) {
    if (table.Valignment == 0) t += keywordAttribute(style, "VALIGN", QStringLiteral("TOP"));
    if (table.Valignment == 1) t += keywordAttribute(style, "VALIGN", QStringLiteral("BOTTOM"));
  }
  t += lookAttributes(style, table);
  t += QLatin1Char('>');
  if (!table.TableCaption.trimmed().isEmpty()) {
    t += CrLf + QLatin1Char('<') + style("CAPTION");
    if (table.CaptionPosition.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0)
      t += keywordAttribute(style, "ALIGN", QStringLiteral("BOTTOM"));
    t += QLatin1Char('>') + table.TableCaption + endTag(style, "CAPTION");
  }
  return t;
}

QString CreatestartingRowTag(const TagStyle& style, const RowAttributes& row) {
  QString t = QLatin1Char('<') + style("TR");
  if (!row.UseDefaultAlignment && !row.RowAlignment.isEmpty())
    t += keywordAttribute(style, "ALIGN", row.RowAlignment);
  if (!row.UseDefaultValignment && !row.RowValignment.isEmpty())
    t += keywordAttribute(style, "VALIGN", row.RowValignment);
  t += lookAttributes(style, row);
  t += QLatin1Char('>');
  return t;
}

QString CreateStartingHeaderTag(const TagStyle& style, const CellAttributes& cell) {
  return cellStartTag(style, cell, "TH");
}

QString CreateStartingElementTag(const TagStyle& style, const CellAttributes& cell) {
  return cellStartTag(style, cell, "TD");
}

QString CreateHeaderElement(const TagStyle& style, const CellAttributes& cell) {
  return CreateStartingHeaderTag(style, cell) + cell.Contents + endTag(style, "TH");
}

QString CreateDataElement(const TagStyle& style, const CellAttributes& cell) {
  return CreateStartingElementTag(style, cell) + cell.Contents + endTag(style, "TD");
}

TableWrap TableTagsWrap(const TagStyle& style, const TableAttributes& table,
                        bool selectionEmpty) {
  TableWrap w;
  w.start = CreateStartingTableTags(style, table) + CrLf;
  w.end = (selectionEmpty ? CrLf : QString()) + endTag(style, "TABLE") + CrLf;
  if (table.iCentered) {
    w.start = QLatin1Char('<') + style("CENTER") + QLatin1Char('>') + CrLf + w.start;
    w.end += endTag(style, "CENTER") + CrLf;
  }
  w.caretBack = selectionEmpty ? 0 : int(w.end.size());
  return w;
}

TableWrap RowTagsWrap(const TagStyle& style, const RowAttributes& row, bool selectionEmpty) {
  TableWrap w;
  w.start = CreatestartingRowTag(style, row) + CrLf;
  w.end = CrLf + endTag(style, "TR") + CrLf;
  w.caretBack = selectionEmpty ? 0 : int(w.end.size());
  return w;
}

TableWrap HeaderTagsWrap(const TagStyle& style, const CellAttributes& cell) {
  return cellWrap(style, cell, "TH");
}

TableWrap DataTagsWrap(const TagStyle& style, const CellAttributes& cell) {
  return cellWrap(style, cell, "TD");
}

TableTemplate createTblTemplate(const TagStyle& style, const TableRecords& current) {
  TableTemplate result{QString(), current};
  TableRecords& records = result.records;
  const TemplateParameters& p = records.Template;
  const bool headersInRows = p.HeaderPlacement == QLatin1String("ROW");
  const bool headersInColumns = !headersInRows;  // "COL", also when not chosen yet
  const QString indent(5, QLatin1Char(' '));
  const QString cellIndent = indent + indent;

  // Every cell of a kind has the same start and end tag; only its text changes.
  const QString rowTag = indent + CreatestartingRowTag(style, records.Row) + CrLf;
  const QString rowEnd = indent + endTag(style, "TR") + CrLf;
  const QString headerStart = cellIndent + CreateStartingHeaderTag(style, records.Header);
  const QString headerEnd = endTag(style, "TH") + CrLf;
  const QString dataStart = cellIndent + CreateStartingElementTag(style, records.Data);
  const QString dataEnd = endTag(style, "TD") + CrLf;

  const int rowCount = std::max<int>(p.TemplateRows, 0);
  const int columnCount = std::max<int>(p.TemplateColumns, 0);
  const QLatin1String rowHeader("Insert HEADER for row "), columnHeader("Insert HEADER for column ");
  const QLatin1String dataText("Insert DATA for row "), dataColumn(", column ");
  if (records.Table.TableCaption.trimmed().isEmpty())
    records.Table.TableCaption = QStringLiteral("Table caption goes here");
  const QString centerStart = QLatin1Char('<') + style("CENTER") + QLatin1Char('>') + CrLf;
  const QString centerEnd = CrLf + endTag(style, "CENTER");
  const QString tableStart = CreateStartingTableTags(style, records.Table) + CrLf;
  const QString tableEnd = endTag(style, "TABLE");

  // One string from the start: a big template is tens of megabytes, and every
  // extra copy of it costs.
  QString text;
  text.reserve(centerStart.size() + tableStart.size() + tableEnd.size() + centerEnd.size() + 4 +
               qsizetype(rowCount) * (rowTag.size() + rowEnd.size()) +
               qsizetype(rowCount) * columnCount *
                   (std::max(dataStart.size(), headerStart.size()) + dataEnd.size() +
                    dataText.size() + dataColumn.size() + 8));
  text += CrLf;
  if (records.Table.iCentered) text += centerStart;
  text += tableStart;
  QStringList columnNumbers;
  for (int j = 1; j <= columnCount; ++j) columnNumbers << QString::number(j);
  QString lastHeader, lastData;
  for (int i = 1; i <= rowCount; ++i) {
    text += rowTag;
    const QString rowNumber = QString::number(i);
    for (int j = 1; j <= columnCount; ++j) {
      if ((headersInRows && j == 1) || (headersInColumns && i == 1)) {
        text += headerStart;
        const qsizetype from = text.size();
        if (headersInRows) {
          text += rowHeader;
          text += rowNumber;
        } else {
          text += columnHeader;
          text += columnNumbers[j - 1];
        }
        if (i == rowCount || headersInColumns) lastHeader = text.mid(from);
        text += headerEnd;
      } else {
        text += dataStart;
        const qsizetype from = text.size();
        text += dataText;
        text += rowNumber;
        text += dataColumn;
        text += columnNumbers[j - 1];
        if (i == rowCount && j == columnCount) lastData = text.mid(from);
        text += dataEnd;
      }
    }
    text += rowEnd;
  }
  if (!lastHeader.isEmpty()) records.Header.Contents = lastHeader;
  if (!lastData.isEmpty()) records.Data.Contents = lastData;
  text += tableEnd;
  if (records.Table.iCentered) text += centerEnd;
  text += CrLf;
  result.text = std::move(text);
  return result;
}

}  // namespace vt
