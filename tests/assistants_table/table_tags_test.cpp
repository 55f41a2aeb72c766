// The table generators, one table of cases: each row sets up the records and
// names the generator, and gives the exact text. Applied texts show the caret
// as "|" where the editor leaves it.

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "assistants/table/table_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QString Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* l : lines) out << QString::fromLatin1(l);
  return out.join(CrLf);
}

// The text an apply button leaves around the selected text, with "|" at the caret.
QString Applied(const TableWrap& w, const QString& selected) {
  if (selected.isEmpty()) return w.start + QLatin1Char('|') + w.end;
  QString t = w.start + selected + w.end;
  return t.insert(t.size() - w.caretBack, QLatin1Char('|'));
}

struct GeneratorCase {
  const char* name;
  bool lowerCase;
  std::function<QString(const TagStyle&, TableRecords&)> generate;
  QString expected;
};

void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

class TableGenerators : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(TableGenerators, WriteTheExactText) {
  const GeneratorCase& c = GetParam();
  TableRecords records;
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}, records).toStdString(), c.expected.toStdString());
}

QString TableApplied(const TagStyle& p, const TableRecords& r, const QString& selected) {
  return Applied(TableTagsWrap(p, r.Table, selected.isEmpty()), selected);
}

// The template's text; the records become what the template leaves them.
QString Template(const TagStyle& p, TableRecords& r, int rows, int columns, const char* placement) {
  r.Template.TemplateRows = qint16(rows);
  r.Template.TemplateColumns = qint16(columns);
  r.Template.HeaderPlacement = QString::fromLatin1(placement);
  TableTemplate made = createTblTemplate(p, r);
  r = made.records;
  return made.text;
}

const GeneratorCase Cases[] = {
    {"AllDefaultsEmptySelection", false,
     [](const TagStyle& p, TableRecords& r) { return TableApplied(p, r, QString()); },
     QStringLiteral("<TABLE BORDER>\r\n|\r\n</TABLE>\r\n")},
    {"AllDefaultsWithSelection", false,
     [](const TagStyle& p, TableRecords& r) { return TableApplied(p, r, QStringLiteral("x")); },
     QStringLiteral("<TABLE BORDER>\r\nx|</TABLE>\r\n")},
    {"DefaultBorderBesideNoBorder", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.BorderWidth = 0;
       r.Table.UseDefaultBorderWidth = true;
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER>")},
    {"NoBorderAlone", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.BorderWidth = 0;
       r.Table.UseDefaultBorderWidth = false;
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE>")},
    {"BorderWidth", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.BorderWidth = 3;
       r.Table.UseDefaultBorderWidth = false;
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER=\"3\">")},
    {"CenterWithoutAlignWrappedInCenter", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.Halignment = 1;
       r.Table.iCentered = true;
       r.Table.UseDefaultHAlignment = false;
       return TableApplied(p, r, QString());
     },
     QStringLiteral("<CENTER>\r\n<TABLE BORDER>\r\n|\r\n</TABLE>\r\n</CENTER>\r\n")},
    {"CenterWhileDefaultChecked", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.Halignment = 1;
       r.Table.iCentered = true;
       return TableApplied(p, r, QStringLiteral("rows"));
     },
     QStringLiteral("<CENTER>\r\n<TABLE BORDER>\r\nrows|</TABLE>\r\n</CENTER>\r\n")},
    {"EveryTableAttributeInOrder", false,
     [](const TagStyle& p, TableRecords& r) {
       TableAttributes& t = r.Table;
       t.BorderWidth = 1;
       t.UseDefaultBorderWidth = false;
       t.CellSpacing = 4;
       t.UseDefaultCellSpacing = false;
       t.CellPadding = 3;
       t.UseDefaultCellPadding = false;
       t.TableWidth = QStringLiteral("400");
       t.UseDefaultTableWidth = false;
       t.Halignment = 2;
       t.UseDefaultHAlignment = false;
       t.Valignment = 1;
       t.UseDefaultValignment = false;
       const char* colours[] = {"FF0000", "00FF00", "0000FF", "123456"};
       for (int i = 0; i < 4; ++i) {
         t.color(i) = QString::fromLatin1(colours[i]);
         t.useColor(i) = true;
       }
       t.BgImage = QStringLiteral("Sky.gif");
       t.UseBgImage = true;
       return CreateStartingTableTags(p, t);
     },
     QStringLiteral("<TABLE BORDER=\"1\" CELLSPACING=\"4\" CELLPADDING=\"3\" WIDTH=\"400\" "
                    "ALIGN=\"RIGHT\" VALIGN=\"BOTTOM\" BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#00FF00\" "
                    "BORDERCOLORLIGHT=\"#0000FF\" BORDERCOLORDARK=\"#123456\" "
                    "BACKGROUND=\"Sky.gif\">")},
    {"LeftAndTop", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.UseDefaultHAlignment = false;
       r.Table.UseDefaultValignment = false;
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER ALIGN=\"LEFT\" VALIGN=\"TOP\">")},
    {"BlankCaptionLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.TableCaption = QStringLiteral("  ");
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER>")},
    {"CaptionAboveUntrimmed", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.TableCaption = QStringLiteral(" Q1 ");
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER>\r\n<CAPTION> Q1 </CAPTION>")},
    {"CaptionBelow", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.TableCaption = QStringLiteral("Sales");
       r.Table.CaptionPosition = QStringLiteral("bottom");
       return CreateStartingTableTags(p, r.Table);
     },
     QStringLiteral("<TABLE BORDER>\r\n<CAPTION ALIGN=\"BOTTOM\">Sales</CAPTION>")},
    {"LowerCaseKeepsColourAndCaption", true,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.TableCaption = QStringLiteral("My Caption");
       r.Table.BKColor = QStringLiteral("FFAA00");
       r.Table.UseBKColor = true;
       r.Table.UseDefaultHAlignment = false;
       r.Table.BgImage = QStringLiteral("Sky.GIF");
       r.Table.UseBgImage = true;
       return TableApplied(p, r, QString());
     },
     QStringLiteral("<table border align=\"left\" bgcolor=\"#FFAA00\" background=\"Sky.GIF\">\r\n"
                    "<caption>My Caption</caption>\r\n|\r\n</table>\r\n")},
    {"LowerCaseCentered", true,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.iCentered = true;
       return TableApplied(p, r, QString());
     },
     QStringLiteral("<center>\r\n<table border>\r\n|\r\n</table>\r\n</center>\r\n")},
    {"TemplateOneByOneHeadersOnColumns", false,
     [](const TagStyle& p, TableRecords& r) { return Template(p, r, 1, 1, "COL"); },
     Lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for column 1</TH>", "     </TR>", "</TABLE>", ""})},
    {"TemplateOneByOneHeadersOnRows", false,
     [](const TagStyle& p, TableRecords& r) { return Template(p, r, 1, 1, "ROW"); },
     Lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for row 1</TH>", "     </TR>", "</TABLE>", ""})},
    {"TemplateTwoByThreeHeadersOnRows", false,
     [](const TagStyle& p, TableRecords& r) { return Template(p, r, 2, 3, "ROW"); },
     Lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for row 1</TH>",
            "          <TD>Insert DATA for row 1, column 2</TD>",
            "          <TD>Insert DATA for row 1, column 3</TD>", "     </TR>", "     <TR>",
            "          <TH>Insert HEADER for row 2</TH>",
            "          <TD>Insert DATA for row 2, column 2</TD>",
            "          <TD>Insert DATA for row 2, column 3</TD>", "     </TR>", "</TABLE>", ""})},
    {"TemplateThreeByThreeAllDefaults", false,
     // The header position was never chosen: headers go across the first row.
     [](const TagStyle& p, TableRecords& r) { return Template(p, r, 3, 3, ""); },
     Lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for column 1</TH>",
            "          <TH>Insert HEADER for column 2</TH>",
            "          <TH>Insert HEADER for column 3</TH>", "     </TR>", "     <TR>",
            "          <TD>Insert DATA for row 2, column 1</TD>",
            "          <TD>Insert DATA for row 2, column 2</TD>",
            "          <TD>Insert DATA for row 2, column 3</TD>", "     </TR>", "     <TR>",
            "          <TD>Insert DATA for row 3, column 1</TD>",
            "          <TD>Insert DATA for row 3, column 2</TD>",
            "          <TD>Insert DATA for row 3, column 3</TD>", "     </TR>", "</TABLE>", ""})},
    {"TemplateCenteredWithOwnCaptionAndAttributes", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Table.iCentered = true;
       r.Table.TableCaption = QStringLiteral("Prices");
       r.Row.RowAlignment = QStringLiteral("CENTER");
       r.Row.UseDefaultAlignment = false;
       r.Header.NoWordWrap = true;
       r.Data.ColSpan = 2;
       return Template(p, r, 2, 1, "COL");
     },
     Lines({"", "<CENTER>", "<TABLE BORDER>", "<CAPTION>Prices</CAPTION>",
            "     <TR ALIGN=\"CENTER\">", "          <TH NOWRAP>Insert HEADER for column 1</TH>",
            "     </TR>", "     <TR ALIGN=\"CENTER\">",
            "          <TD COLSPAN=\"2\">Insert DATA for row 2, column 1</TD>", "     </TR>",
            "</TABLE>", "</CENTER>", ""})},
    {"TemplateLowerCase", true,
     [](const TagStyle& p, TableRecords& r) { return Template(p, r, 1, 2, "ROW"); },
     Lines({"", "<table border>", "<caption>Table caption goes here</caption>", "     <tr>",
            "          <th>Insert HEADER for row 1</th>",
            "          <td>Insert DATA for row 1, column 2</td>", "     </tr>", "</table>", ""})},
    {"RowDefaultsEmptySelection", false,
     [](const TagStyle& p, TableRecords& r) {
       return Applied(RowTagsWrap(p, r.Row, true), QString());
     },
     QStringLiteral("<TR>\r\n|\r\n</TR>\r\n")},
    {"RowWithSelection", false,
     [](const TagStyle& p, TableRecords& r) {
       return Applied(RowTagsWrap(p, r.Row, false), QStringLiteral("cells"));
     },
     QStringLiteral("<TR>\r\ncells|\r\n</TR>\r\n")},
    {"RowEveryAttributeLowerCase", true,
     [](const TagStyle& p, TableRecords& r) {
       r.Row.RowAlignment = QStringLiteral("RIGHT");
       r.Row.UseDefaultAlignment = false;
       r.Row.RowValignment = QStringLiteral("BASELINE");
       r.Row.UseDefaultValignment = false;
       r.Row.BorderColorDark = QStringLiteral("ABCDEF");
       r.Row.UseBorderColorDark = true;
       return CreatestartingRowTag(p, r.Row);
     },
     QStringLiteral("<tr align=\"right\" valign=\"baseline\" bordercolordark=\"#ABCDEF\">")},
    {"RowEmptyKeywordsLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Row.RowAlignment.clear();
       r.Row.UseDefaultAlignment = false;
       r.Row.RowValignment.clear();
       r.Row.UseDefaultValignment = false;
       return CreatestartingRowTag(p, r.Row);
     },
     QStringLiteral("<TR>")},
    {"HeaderNameAllDefaults", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Header.Contents = QStringLiteral("Name");
       return Applied(HeaderTagsWrap(p, r.Header), QString());
     },
     QStringLiteral("<TH>Name|</TH>\r\n")},
    {"HeaderBlankContentsLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Header.Contents = QStringLiteral("   ");
       return Applied(HeaderTagsWrap(p, r.Header), QStringLiteral("x"));
     },
     QStringLiteral("<TH>x</TH>\r\n|")},
    {"DataAlignedNoWrapColSpan", false,
     [](const TagStyle& p, TableRecords& r) {
       r.Data.UseDefaultAlignment = false;
       r.Data.UseDefaultValignment = false;
       r.Data.NoWordWrap = true;
       r.Data.ColSpan = 2;
       return CreateStartingElementTag(p, r.Data);
     },
     QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"TOP\" NOWRAP COLSPAN=\"2\">")},
    {"DataEveryAttributeInOrder", false,
     [](const TagStyle& p, TableRecords& r) {
       CellAttributes& c = r.Data;
       c.CellWidth = QStringLiteral("50%");
       c.UseDefaultWidth = false;
       c.CellAlignment = QStringLiteral("RIGHT");
       c.UseDefaultAlignment = false;
       c.CellValignment = QStringLiteral("BASELINE");
       c.UseDefaultValignment = false;
       c.NoWordWrap = true;
       c.ColSpan = 3;
       c.RowSpan = 2;
       c.BKColor = QStringLiteral("FFFFFF");
       c.UseBKColor = true;
       c.BgImage = QStringLiteral("bg.gif");
       c.UseBgImage = true;
       c.Contents = QStringLiteral("Total");
       return CreateDataElement(p, c);
     },
     QStringLiteral("<TD WIDTH=\"50%\" ALIGN=\"RIGHT\" VALIGN=\"BASELINE\" NOWRAP COLSPAN=\"3\" "
                    "ROWSPAN=\"2\" BGCOLOR=\"#FFFFFF\" BACKGROUND=\"bg.gif\">Total</TD>")},
    {"HeaderElementLowerCaseKeepsContents", true,
     [](const TagStyle& p, TableRecords& r) {
       r.Header.Contents = QStringLiteral("Name");
       r.Header.UseDefaultAlignment = false;
       return CreateHeaderElement(p, r.Header);
     },
     QStringLiteral("<th align=\"center\">Name</th>")},
};

INSTANTIATE_TEST_SUITE_P(Cases, TableGenerators, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(TableTemplate, LeavesItsTextsInTheRecords) {
  TableRecords r;
  r.Table.TableCaption = QStringLiteral(" ");
  Template(TagStyle{}, r, 3, 3, "COL");
  EXPECT_EQ(r.Table.TableCaption, QStringLiteral("Table caption goes here"));
  EXPECT_EQ(r.Header.Contents, QStringLiteral("Insert HEADER for column 3"));
  EXPECT_EQ(r.Data.Contents, QStringLiteral("Insert DATA for row 3, column 3"));

  // A template without data cells leaves the data record's text alone.
  TableRecords headersOnly;
  headersOnly.Data.Contents = QStringLiteral("mine");
  Template(TagStyle{}, headersOnly, 1, 2, "COL");
  EXPECT_EQ(headersOnly.Data.Contents, QStringLiteral("mine"));
  EXPECT_EQ(headersOnly.Header.Contents, QStringLiteral("Insert HEADER for column 2"));
}

TEST(TableAlignmentKeywords, ShowTheLastOptionForAnyOtherWord) {
  struct Case {
    const char* keyword;
    int h;
    int v;
  };
  const Case cases[] = {{"LEFT", 0, 3},   {"center", 1, 3}, {"Right", 2, 3},  {"TOP", 2, 0},
                        {"middle", 2, 1}, {"BOTTOM", 2, 2}, {"justify", 2, 3}, {"", 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(HAlignIndex(QString::fromLatin1(c.keyword)), c.h);
    EXPECT_EQ(VAlignIndex(QString::fromLatin1(c.keyword)), c.v);
  }
}

TEST(TableRecordDefaults, ResetKeepsCaptionAndContents) {
  const TableAttributes t = TableDefaults(QStringLiteral("Kept"));
  EXPECT_EQ(t.TableCaption, QStringLiteral("Kept"));
  EXPECT_EQ(t.TableWidth, QStringLiteral("90%"));
  EXPECT_EQ(t.BorderWidth, 2);
  EXPECT_EQ(t.CellSpacing, 2);
  EXPECT_EQ(t.CellPadding, 1);
  const CellAttributes h = HeaderDefaults(QStringLiteral("Name"));
  EXPECT_EQ(h.Contents, QStringLiteral("Name"));
  EXPECT_EQ(h.CellAlignment, QStringLiteral("CENTER"));
  EXPECT_EQ(h.CellValignment, QStringLiteral("MIDDLE"));
  const CellAttributes d = DataDefaults();
  EXPECT_EQ(d.CellAlignment, QStringLiteral("LEFT"));
  EXPECT_EQ(d.CellValignment, QStringLiteral("TOP"));
  EXPECT_EQ(d.CellWidth, QStringLiteral("20%"));
}

}  // namespace
}  // namespace vt
