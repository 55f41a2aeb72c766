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

// Checks the table tag generators against their exact output, case by case. Each case has a name,
// a lower-case flag that becomes the TagStyle, a generator lambda and the expected text.
// WriteTheExactText gives each lambda a default TableRecords that the lambda may change. The
// helpers applied and tableApplied turn a wrap into one string with the caret marked.
// simpleTableTemplate sets the template size and header placement, runs createTblTemplate and
// copies the records it returns back into the caller's records. Separate tests check what the
// template leaves in the records, the alignment keyword indexes and the default records.
const QString CrLf = QStringLiteral("\r\n");

// Joins Latin-1 literals with CRLF; for example lines({"", "a", ""}) gives "\r\na\r\n", so the
// empty first and last strings in the template expectations mean the text starts and ends with a
// line break.
QString lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* l : lines) out << QString::fromLatin1(l);
  return out.join(CrLf);
}

// The text an apply button leaves around the selected text, with "|" at the caret.
QString applied(const TableWrap& w, const QString& selected) {
  // With nothing selected the caret goes straight between start and end, and caretBack is not
  // read.
  if (selected.isEmpty()) return w.start + QLatin1Char('|') + w.end;
  QString t = w.start + selected + w.end;
  // caretBack counts characters back from the end of the joined text; for the expected
  // "x|</TABLE>\r\n", the caret has the 10 characters of "</TABLE>\r\n" after it.
  return t.insert(t.size() - w.caretBack, QLatin1Char('|'));
}

// The name is both the test name suffix and what PrintTo shows, so it must be unique and use only
// letters, digits and underscores.
struct GeneratorCase {
  const char* name;
  bool lowerCase;
  std::function<QString(const TagStyle&, TableRecords&)> generate;
  QString expected;
};

// Without this overload, gtest would print a failing case's raw bytes instead of its name.
void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

class TableGenerators : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(TableGenerators, WriteTheExactText) {
  const GeneratorCase& c = GetParam();
  TableRecords records;
  // Each case gets fresh default records, so settings from one case never leak into the next.
  // Comparing std::string values puts both texts in the failure message.
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}, records).toStdString(), c.expected.toStdString());
}

QString tableApplied(const TagStyle& p, const TableRecords& r, const QString& selected) {
  // The flag is true only for an empty selection; compare "<TABLE BORDER>\r\n|\r\n" with "<TABLE
  // BORDER>\r\nx|</TABLE>".
  return applied(tableTagsWrap(p, r.table, selected.isEmpty()), selected);
}

// The template's text; the records become what the template leaves them.
QString simpleTableTemplate(const TagStyle& p, TableRecords& r, int rows, int columns, const char* placement) {
  // The template parameters are 16-bit, so the row and column counts are narrowed here.
  r.templateParameters.templateRows = qint16(rows);
  r.templateParameters.templateColumns = qint16(columns);
  r.templateParameters.headerPlacement = QString::fromLatin1(placement);
  TableTemplate made = createTblTemplate(p, r);
  // Copying the returned records back lets a test see the caption and cell texts that the template
  // filled in.
  r = made.records;
  return made.text;
}

const GeneratorCase Cases[] = {
    {"AllDefaultsEmptySelection", false,
     [](const TagStyle& p, TableRecords& r) { return tableApplied(p, r, QString()); },
     QStringLiteral("<TABLE BORDER>\r\n|\r\n</TABLE>\r\n")},
    {"AllDefaultsWithSelection", false,
     [](const TagStyle& p, TableRecords& r) { return tableApplied(p, r, QStringLiteral("x")); },
     QStringLiteral("<TABLE BORDER>\r\nx|</TABLE>\r\n")},
    {"DefaultBorderBesideNoBorder", false,
     [](const TagStyle& p, TableRecords& r) {
       // While the default flag is set, a width of 0 still writes the bare BORDER keyword.
       r.table.borderWidth = 0;
       r.table.useDefaultBorderWidth = true;
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER>")},
    {"NoBorderAlone", false,
     [](const TagStyle& p, TableRecords& r) {
       // Only when the width is 0 and the default flag is off does BORDER disappear.
       r.table.borderWidth = 0;
       r.table.useDefaultBorderWidth = false;
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE>")},
    {"BorderWidth", false,
     [](const TagStyle& p, TableRecords& r) {
       r.table.borderWidth = 3;
       r.table.useDefaultBorderWidth = false;
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER=\"3\">")},
    {"CenterWithoutAlignWrappedInCenter", false,
     [](const TagStyle& p, TableRecords& r) {
       // A centered table gets a CENTER wrapper around it and no ALIGN attribute, even with the
       // default alignment turned off.
       r.table.halignment = 1;
       r.table.iCentered = true;
       r.table.useDefaultHAlignment = false;
       return tableApplied(p, r, QString());
     },
     QStringLiteral("<CENTER>\r\n<TABLE BORDER>\r\n|\r\n</TABLE>\r\n</CENTER>\r\n")},
    {"CenterWhileDefaultChecked", false,
     [](const TagStyle& p, TableRecords& r) {
       // The same wrapper appears when useDefaultHAlignment keeps its default value.
       r.table.halignment = 1;
       r.table.iCentered = true;
       return tableApplied(p, r, QStringLiteral("rows"));
     },
     QStringLiteral("<CENTER>\r\n<TABLE BORDER>\r\nrows|</TABLE>\r\n</CENTER>\r\n")},
    {"EveryTableAttributeInOrder", false,
     [](const TagStyle& p, TableRecords& r) {
       // The expected text fixes the attribute order. It also shows that halignment 2 writes
       // RIGHT, valignment 1 writes BOTTOM, and colours 0 to 3 become BGCOLOR, BORDERCOLOR,
       // BORDERCOLORLIGHT and BORDERCOLORDARK, each with a "#" in front.
       TableAttributes& t = r.table;
       t.borderWidth = 1;
       t.useDefaultBorderWidth = false;
       t.cellSpacing = 4;
       t.useDefaultCellSpacing = false;
       t.cellPadding = 3;
       t.useDefaultCellPadding = false;
       t.tableWidth = QStringLiteral("400");
       t.useDefaultTableWidth = false;
       t.halignment = 2;
       t.useDefaultHAlignment = false;
       t.valignment = 1;
       t.useDefaultValignment = false;
       const char* colours[] = {"FF0000", "00FF00", "0000FF", "123456"};
       for (int i = 0; i < 4; ++i) {
         t.color(i) = QString::fromLatin1(colours[i]);
         t.useColor(i) = true;
       }
       t.bgImage = QStringLiteral("Sky.gif");
       t.useBgImage = true;
       return createStartingTableTags(p, t);
     },
     QStringLiteral("<TABLE BORDER=\"1\" CELLSPACING=\"4\" CELLPADDING=\"3\" WIDTH=\"400\" "
                    "ALIGN=\"RIGHT\" VALIGN=\"BOTTOM\" BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#00FF00\" "
                    "BORDERCOLORLIGHT=\"#0000FF\" BORDERCOLORDARK=\"#123456\" "
                    "BACKGROUND=\"Sky.gif\">")},
    {"LeftAndTop", false,
     [](const TagStyle& p, TableRecords& r) {
       // Once the default flags are cleared, the default records produce LEFT and TOP.
       r.table.useDefaultHAlignment = false;
       r.table.useDefaultValignment = false;
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER ALIGN=\"LEFT\" VALIGN=\"TOP\">")},
    {"BlankCaptionLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       // A caption made only of spaces counts as empty, so no CAPTION line is written.
       r.table.tableCaption = QStringLiteral("  ");
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER>")},
    {"CaptionAboveUntrimmed", false,
     [](const TagStyle& p, TableRecords& r) {
       // The blank test uses the caption trimmed, but the caption is written with its spaces kept,
       // and its default position above the table adds no ALIGN.
       r.table.tableCaption = QStringLiteral(" Q1 ");
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER>\r\n<CAPTION> Q1 </CAPTION>")},
    {"CaptionBelow", false,
     [](const TagStyle& p, TableRecords& r) {
       r.table.tableCaption = QStringLiteral("Sales");
       r.table.captionPosition = QStringLiteral("bottom");
       return createStartingTableTags(p, r.table);
     },
     QStringLiteral("<TABLE BORDER>\r\n<CAPTION ALIGN=\"BOTTOM\">Sales</CAPTION>")},
    {"LowerCaseKeepsColourAndCaption", true,
     [](const TagStyle& p, TableRecords& r) {
       // Lower case changes the tag names, attribute names and keyword values. The colour digits,
       // the image name and the caption text keep their case.
       r.table.tableCaption = QStringLiteral("My Caption");
       r.table.bkColor = QStringLiteral("FFAA00");
       r.table.useBKColor = true;
       r.table.useDefaultHAlignment = false;
       r.table.bgImage = QStringLiteral("Sky.GIF");
       r.table.useBgImage = true;
       return tableApplied(p, r, QString());
     },
     QStringLiteral("<table border align=\"left\" bgcolor=\"#FFAA00\" background=\"Sky.GIF\">\r\n"
                    "<caption>My Caption</caption>\r\n|\r\n</table>\r\n")},
    {"LowerCaseCentered", true,
     [](const TagStyle& p, TableRecords& r) {
       // The CENTER wrapper also follows the lower-case style.
       r.table.iCentered = true;
       return tableApplied(p, r, QString());
     },
     QStringLiteral("<center>\r\n<table border>\r\n|\r\n</table>\r\n</center>\r\n")},
    {"TemplateOneByOneHeadersOnColumns", false,
     [](const TagStyle& p, TableRecords& r) { return simpleTableTemplate(p, r, 1, 1, "COL"); },
     lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for column 1</TH>", "     </TR>", "</TABLE>", ""})},
    {"TemplateOneByOneHeadersOnRows", false,
     [](const TagStyle& p, TableRecords& r) { return simpleTableTemplate(p, r, 1, 1, "ROW"); },
     lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for row 1</TH>", "     </TR>", "</TABLE>", ""})},
    {"TemplateTwoByThreeHeadersOnRows", false,
     [](const TagStyle& p, TableRecords& r) { return simpleTableTemplate(p, r, 2, 3, "ROW"); },
     lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
            "          <TH>Insert HEADER for row 1</TH>",
            "          <TD>Insert DATA for row 1, column 2</TD>",
            "          <TD>Insert DATA for row 1, column 3</TD>", "     </TR>", "     <TR>",
            "          <TH>Insert HEADER for row 2</TH>",
            "          <TD>Insert DATA for row 2, column 2</TD>",
            "          <TD>Insert DATA for row 2, column 3</TD>", "     </TR>", "</TABLE>", ""})},
    {"TemplateThreeByThreeAllDefaults", false,
     // The header position was never chosen: headers go across the first row.
     [](const TagStyle& p, TableRecords& r) { return simpleTableTemplate(p, r, 3, 3, ""); },
     lines({"", "<TABLE BORDER>", "<CAPTION>Table caption goes here</CAPTION>", "     <TR>",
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
       // The row alignment goes on every TR, NOWRAP on the TH and COLSPAN on the TD. The custom
       // caption replaces the template's placeholder text. With "COL", a 2 by 1 template gives one
       // header row and then one data row.
       r.table.iCentered = true;
       r.table.tableCaption = QStringLiteral("Prices");
       r.row.rowAlignment = QStringLiteral("CENTER");
       r.row.useDefaultAlignment = false;
       r.header.noWordWrap = true;
       r.data.colSpan = 2;
       return simpleTableTemplate(p, r, 2, 1, "COL");
     },
     lines({"", "<CENTER>", "<TABLE BORDER>", "<CAPTION>Prices</CAPTION>",
            "     <TR ALIGN=\"CENTER\">", "          <TH NOWRAP>Insert HEADER for column 1</TH>",
            "     </TR>", "     <TR ALIGN=\"CENTER\">",
            "          <TD COLSPAN=\"2\">Insert DATA for row 2, column 1</TD>", "     </TR>",
            "</TABLE>", "</CENTER>", ""})},
    {"TemplateLowerCase", true,
     [](const TagStyle& p, TableRecords& r) { return simpleTableTemplate(p, r, 1, 2, "ROW"); },
     lines({"", "<table border>", "<caption>Table caption goes here</caption>", "     <tr>",
            "          <th>Insert HEADER for row 1</th>",
            "          <td>Insert DATA for row 1, column 2</td>", "     </tr>", "</table>", ""})},
    {"RowDefaultsEmptySelection", false,
     [](const TagStyle& p, TableRecords& r) {
       // With an empty selection, the caret sits on its own line between the row tags.
       return applied(rowTagsWrap(p, r.row, true), QString());
     },
     QStringLiteral("<TR>\r\n|\r\n</TR>\r\n")},
    {"RowWithSelection", false,
     [](const TagStyle& p, TableRecords& r) {
       // For a row, a selection keeps a line break after the caret, so caretBack here is the 9
       // characters of "\r\n</TR>\r\n". The table wrap has no such break.
       return applied(rowTagsWrap(p, r.row, false), QStringLiteral("cells"));
     },
     QStringLiteral("<TR>\r\ncells|\r\n</TR>\r\n")},
    {"RowEveryAttributeLowerCase", true,
     [](const TagStyle& p, TableRecords& r) {
       // In lower case the keyword values are lowered but the colour digits are kept.
       r.row.rowAlignment = QStringLiteral("RIGHT");
       r.row.useDefaultAlignment = false;
       r.row.rowValignment = QStringLiteral("BASELINE");
       r.row.useDefaultValignment = false;
       r.row.borderColorDark = QStringLiteral("ABCDEF");
       r.row.useBorderColorDark = true;
       return createstartingRowTag(p, r.row);
     },
     QStringLiteral("<tr align=\"right\" valign=\"baseline\" bordercolordark=\"#ABCDEF\">")},
    {"RowEmptyKeywordsLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       // An empty keyword writes no attribute, even with its default flag off.
       r.row.rowAlignment.clear();
       r.row.useDefaultAlignment = false;
       r.row.rowValignment.clear();
       r.row.useDefaultValignment = false;
       return createstartingRowTag(p, r.row);
     },
     QStringLiteral("<TR>")},
    {"HeaderNameAllDefaults", false,
     [](const TagStyle& p, TableRecords& r) {
       // The contents go inside the tags and the caret follows them.
       r.header.contents = QStringLiteral("Name");
       return applied(headerTagsWrap(p, r.header), QString());
     },
     QStringLiteral("<TH>Name|</TH>\r\n")},
    {"HeaderBlankContentsLeftOut", false,
     [](const TagStyle& p, TableRecords& r) {
       // Blank contents fall back to the selection, and the caret ends up after the trailing line
       // break.
       r.header.contents = QStringLiteral("   ");
       return applied(headerTagsWrap(p, r.header), QStringLiteral("x"));
     },
     QStringLiteral("<TH>x</TH>\r\n|")},
    {"DataAlignedNoWrapColSpan", false,
     [](const TagStyle& p, TableRecords& r) {
       // The default data record gives LEFT and TOP. NOWRAP has no value, and COLSPAN is quoted.
       r.data.useDefaultAlignment = false;
       r.data.useDefaultValignment = false;
       r.data.noWordWrap = true;
       r.data.colSpan = 2;
       return createStartingElementTag(p, r.data);
     },
     QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"TOP\" NOWRAP COLSPAN=\"2\">")},
    {"DataEveryAttributeInOrder", false,
     [](const TagStyle& p, TableRecords& r) {
       // The expected text fixes the order: width, align, valign, nowrap, colspan, rowspan,
       // bgcolor, background, then the contents between the tags.
       CellAttributes& c = r.data;
       c.cellWidth = QStringLiteral("50%");
       c.useDefaultWidth = false;
       c.cellAlignment = QStringLiteral("RIGHT");
       c.useDefaultAlignment = false;
       c.cellValignment = QStringLiteral("BASELINE");
       c.useDefaultValignment = false;
       c.noWordWrap = true;
       c.colSpan = 3;
       c.rowSpan = 2;
       c.bkColor = QStringLiteral("FFFFFF");
       c.useBKColor = true;
       c.bgImage = QStringLiteral("bg.gif");
       c.useBgImage = true;
       c.contents = QStringLiteral("Total");
       return createDataElement(p, c);
     },
     QStringLiteral("<TD WIDTH=\"50%\" ALIGN=\"RIGHT\" VALIGN=\"BASELINE\" NOWRAP COLSPAN=\"3\" "
                    "ROWSPAN=\"2\" BGCOLOR=\"#FFFFFF\" BACKGROUND=\"bg.gif\">Total</TD>")},
    {"HeaderElementLowerCaseKeepsContents", true,
     [](const TagStyle& p, TableRecords& r) {
       // The header's default alignment is CENTER, and it is written in lower case here.
       r.header.contents = QStringLiteral("Name");
       r.header.useDefaultAlignment = false;
       return createHeaderElement(p, r.header);
     },
     QStringLiteral("<th align=\"center\">Name</th>")},
};

// Each generated test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, TableGenerators, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(TableTemplate, LeavesItsTextsInTheRecords) {
  TableRecords r;
  // A caption of one space counts as blank, so the template puts its own placeholder in.
  r.table.tableCaption = QStringLiteral(" ");
  simpleTableTemplate(TagStyle{}, r, 3, 3, "COL");
  EXPECT_EQ(r.table.tableCaption, QStringLiteral("Table caption goes here"));
  // The records keep the text of the last cell the template wrote: header column 3 and data row 3,
  // column 3.
  EXPECT_EQ(r.header.contents, QStringLiteral("Insert HEADER for column 3"));
  EXPECT_EQ(r.data.contents, QStringLiteral("Insert DATA for row 3, column 3"));

  // A template without data cells leaves the data record's text alone.
  TableRecords headersOnly;
  headersOnly.data.contents = QStringLiteral("mine");
  // With "COL", a 1 by 2 template has only a header row, so no data cell text is written.
  simpleTableTemplate(TagStyle{}, headersOnly, 1, 2, "COL");
  EXPECT_EQ(headersOnly.data.contents, QStringLiteral("mine"));
  EXPECT_EQ(headersOnly.header.contents, QStringLiteral("Insert HEADER for column 2"));
}

TEST(TableAlignmentKeywords, ShowTheLastOptionForAnyOtherWord) {
  struct Case {
    const char* keyword;
    int h;
    int v;
  };
  // Each row gives a keyword with its expected horizontal and vertical index. Matching ignores
  // case, and any word outside LEFT/CENTER/RIGHT gives 2, or outside TOP/MIDDLE/BOTTOM gives 3,
  // including the empty string.
  const Case cases[] = {{"LEFT", 0, 3},   {"center", 1, 3}, {"Right", 2, 3},  {"TOP", 2, 0},
                        {"middle", 2, 1}, {"BOTTOM", 2, 2}, {"justify", 2, 3}, {"", 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(hAlignIndex(QString::fromLatin1(c.keyword)), c.h);
    EXPECT_EQ(vAlignIndex(QString::fromLatin1(c.keyword)), c.v);
  }
}

TEST(TableRecordDefaults, ResetKeepsCaptionAndContents) {
  // A reset keeps the caption it is given and resets every other field checked here to its default
  // value.
  const TableAttributes t = tableDefaults(QStringLiteral("Kept"));
  EXPECT_EQ(t.tableCaption, QStringLiteral("Kept"));
  EXPECT_EQ(t.tableWidth, QStringLiteral("90%"));
  EXPECT_EQ(t.borderWidth, 2);
  EXPECT_EQ(t.cellSpacing, 2);
  EXPECT_EQ(t.cellPadding, 1);
  const CellAttributes h = headerDefaults(QStringLiteral("Name"));
  EXPECT_EQ(h.contents, QStringLiteral("Name"));
  EXPECT_EQ(h.cellAlignment, QStringLiteral("CENTER"));
  EXPECT_EQ(h.cellValignment, QStringLiteral("MIDDLE"));
  // dataDefaults takes no contents, so only its layout fields are checked.
  const CellAttributes d = dataDefaults();
  EXPECT_EQ(d.cellAlignment, QStringLiteral("LEFT"));
  EXPECT_EQ(d.cellValignment, QStringLiteral("TOP"));
  EXPECT_EQ(d.cellWidth, QStringLiteral("20%"));
}

}  // namespace
}  // namespace vt
