// The OBJECT, APPLET, EMBED and SCRIPT texts, the parameter lines and store,
// and the shipped class-id list. Applied texts show the caret as "|".

#include <gtest/gtest.h>

#include <functional>

#include "assistants/common/media_tables.h"
#include "assistants/objects/object_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// The class id text shared by the object rows; it is prefixed with "clsid:" where it is used.
const char* const Guid = "D27CDB6E-AE6D-11CF-96B8-444553540000";

// The document after a bracketing insertion, with "|" at the caret.
QString applied(const TagPair& t, const QString& selected) {
  // With no selection the caret goes right after the start text, before "between" (the empty line
  // of a SCRIPT). With a selection "between" is dropped and the caret follows the selected text.
  if (selected.isEmpty()) return t.start + QLatin1Char('|') + t.between + t.end;
  return t.start + selected + QLatin1Char('|') + t.end;
}

// One table row: the name doubles as the test name, the flag picks lower case, and generate builds
// the text to compare.
struct TextCase {
  const char* name;
  bool lowerCase;
  std::function<QString(const TagStyle&)> generate;
  const char* expected;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ObjectTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ObjectTexts, WriteTheExactText) {
  const TextCase& c = GetParam();
  // Both sides are compared as std::string, so a mismatch prints as readable text.
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}).toStdString(), c.expected);
}

// Both object rows use this memory, so the only difference between them is the selection.
ObjectMemory clock() {
  ObjectMemory m;
  m.id = QStringLiteral("clock1");
  m.declare = true;
  m.classId = QStringLiteral("clsid:") + QLatin1String(Guid);
  m.width = QStringLiteral("100");
  return m;
}

// Builds a parameter line from the name, value, value type and data type.
QString param(const TagStyle& p, const char* name, const char* value, const char* valueType,
              const char* dataType) {
  return parameterLine(p, {QString::fromLatin1(name), QString::fromLatin1(value),
                           QString::fromLatin1(valueType), QString::fromLatin1(dataType)});
}

// OBJECT and APPLET put each attribute on its own line, indented four spaces, and close the start
// tag with ">" on a line of its own. Lower case lowers names and keywords but keeps the values.
const TextCase Cases[] = {
    {"ObjectNothingSelected", false, [](const TagStyle& p) { return applied(objectTags(p, clock()), {}); },
     "<OBJECT DECLARE\r\n    ID=\"clock1\"\r\n    CLASSID=\"clsid:D27CDB6E-AE6D-11CF-96B8-444553540000\"\r\n"
     "    WIDTH=100\r\n>\r\n|</OBJECT>\r\n"},
    {"ObjectAroundSelection", false,
     [](const TagStyle& p) { return applied(objectTags(p, clock()), QStringLiteral("sel")); },
     "<OBJECT DECLARE\r\n    ID=\"clock1\"\r\n    CLASSID=\"clsid:D27CDB6E-AE6D-11CF-96B8-444553540000\"\r\n"
     "    WIDTH=100\r\n>\r\nsel|</OBJECT>\r\n"},
    {"ObjectEveryFieldLowerCase", true,
     [](const TagStyle& p) {
       ObjectMemory m;
       // shapes adds a bare keyword after the tag name, like DECLARE. Alignment 6 writes
       // absmiddle. Parameter lines are written as given, one per line, before the caret.
       m.shapes = true;
       m.id = QStringLiteral("A");
       m.codeBase = QStringLiteral("Base/");
       m.codeType = QStringLiteral("application/java-vm");
       m.classId = QStringLiteral("C");
       m.dataUrl = QStringLiteral("D.X");
       m.dataType = QStringLiteral("image/x-MS-bmp");
       m.width = QStringLiteral("1");
       m.height = QStringLiteral("2");
       m.hspace = QStringLiteral("3");
       m.vspace = QStringLiteral("4");
       m.border = QStringLiteral("5");
       m.standby = QStringLiteral("Wait");
       m.alignment = 6;
       m.parameters = QStringList{QStringLiteral("<param name=a>"), QStringLiteral("<param name=b>")};
       return applied(objectTags(p, m), {});
     },
     "<object shapes\r\n    id=\"A\"\r\n    codebase=\"Base/\"\r\n    codetype=\"application/java-vm\"\r\n"
     "    classid=\"C\"\r\n    data=\"D.X\"\r\n    type=\"image/x-MS-bmp\"\r\n    width=1\r\n    height=2\r\n"
     "    hspace=3\r\n    vspace=4\r\n    border=5\r\n    standby=\"Wait\"\r\n    align=absmiddle\r\n>\r\n"
     "<param name=a>\r\n<param name=b>\r\n|</object>\r\n"},
    {"ObjectBottomWritesNoAlign", false,
     [](const TagStyle& p) {
       ObjectMemory m;
       // Alignment 0 leaves out ALIGN, and with every field empty the tag has no attributes at
       // all.
       m.alignment = 0;
       return applied(objectTags(p, m), {});
     },
     "<OBJECT\r\n>\r\n|</OBJECT>\r\n"},
    {"AppletCodeOnly", false,
     [](const TagStyle& p) {
       AppletMemory m;
       m.code = QStringLiteral("Clock.class");
       return applied(appletTags(p, m), {});
     },
     "<APPLET\r\n    CODE=\"Clock.class\"\r\n>\r\n|</APPLET>\r\n"},
    {"AppletEveryFieldLowerCase", true,
     [](const TagStyle& p) {
       AppletMemory m;
       m.name = QStringLiteral("N");
       m.codeBase = QStringLiteral("classes/");
       m.code = QStringLiteral("C.class");
       m.width = QStringLiteral("10");
       m.height = QStringLiteral("20");
       m.hspace = QStringLiteral("1");
       m.vspace = QStringLiteral("2");
       m.altText = QStringLiteral("No Java");
       m.parameters = QStringList{QStringLiteral("<param name=x value=\"1\">")};
       // The selected "S" lands after the parameter lines, just before the end tag.
       return applied(appletTags(p, m), QStringLiteral("S"));
     },
     "<applet\r\n    name=\"N\"\r\n    codebase=\"classes/\"\r\n    code=\"C.class\"\r\n    width=10\r\n"
     "    height=20\r\n    hspace=1\r\n    vspace=2\r\n    alt=\"No Java\"\r\n>\r\n<param name=x value=\"1\">\r\n"
     "S|</applet>\r\n"},
    {"EmbedParametersBlankLinesDropped", false,
     [](const TagStyle& p) {
       EmbedMemory m;
       m.sourceUrl = QStringLiteral("movie.mov");
       // Lines that are empty or only spaces are dropped. EMBED has no end tag, so embedText
       // returns one finished string instead of a pair.
       m.parameters = QStringLiteral("autostart=true\r\n   \r\n");
       return embedText(p, m);
     },
     "<EMBED\r\n    SRC=\"movie.mov\"\r\n    autostart=true\r\n>\r\n"},
    {"EmbedEveryFieldLowerCase", true,
     [](const TagStyle& p) {
       EmbedMemory m;
       m.sourceUrl = QStringLiteral("A.MID");
       m.name = QStringLiteral("Tune");
       m.width = QStringLiteral("2");
       m.height = QStringLiteral("3");
       // palette with foreground false writes BACKGROUND, while the row after it, a default memory
       // with palette set, writes FOREGROUND.
       m.palette = true;
       m.foreground = false;
       // Each parameter line is trimmed. With lower case the whole line is lowered, values
       // included ("TRUE" becomes "true", "Yes" becomes "yes"), unlike the other attributes.
       m.parameters = QStringLiteral("  LOOP=TRUE \nHidden=Yes");
       return embedText(p, m);
     },
     "<embed\r\n    src=\"A.MID\"\r\n    name=\"Tune\"\r\n    width=2\r\n    height=3\r\n    palette=background\r\n"
     "    loop=true\r\n    hidden=yes\r\n>\r\n"},
    {"EmbedForegroundPalette", false,
     [](const TagStyle& p) {
       EmbedMemory m;
       m.palette = true;
       return embedText(p, m);
     },
     "<EMBED\r\n    PALETTE=FOREGROUND\r\n>\r\n"},
    // The closing comment line is a comment of the script's language.
    {"ScriptCommentsNothingSelected", false,
     [](const TagStyle& p) { return applied(scriptTags(p, ScriptMemory{}), {}); },
     "<SCRIPT LANGUAGE=JSCRIPT>\r\n<!-- Script starts here ----\r\n|\r\n// ---- Script ends here -->\r\n"
     "</SCRIPT>\r\n"},
    {"ScriptVBScriptComments", false,
     [](const TagStyle& p) {
       ScriptMemory m;
       // Choice 0 writes VBSCRIPT, and its closing comment line starts with "'".
       m.choice = 0;
       return applied(scriptTags(p, m), {});
     },
     "<SCRIPT LANGUAGE=VBSCRIPT>\r\n<!-- Script starts here ----\r\n|\r\n' ---- Script ends here -->\r\n"
     "</SCRIPT>\r\n"},
    {"ScriptOtherLanguageComments", false,
     [](const TagStyle& p) {
       ScriptMemory m;
       m.choice = 3;
       // With choice 3 the comment mark follows the typed language: "vbs" gets "'" and
       // "ECMAScript" gets "//". Only the end texts are compared here.
       m.language = QStringLiteral("vbs");
       QString both = scriptTags(p, m).end;
       m.language = QStringLiteral("ECMAScript");
       return both + scriptTags(p, m).end;
     },
     "' ---- Script ends here -->\r\n</SCRIPT>\r\n// ---- Script ends here -->\r\n</SCRIPT>\r\n"},
    {"ScriptJavaScriptAroundSelection", false,
     [](const TagStyle& p) {
       ScriptMemory m;
       m.choice = 1;
       // Without comments the selection sits straight after the start tag.
       m.includeComments = false;
       return applied(scriptTags(p, m), QStringLiteral("go();\r\n"));
     },
     "<SCRIPT LANGUAGE=JSCRIPT>\r\ngo();\r\n|</SCRIPT>\r\n"},
    {"ScriptLiveScriptLowerCase", true,
     [](const TagStyle& p) {
       ScriptMemory m;
       // Choice 2 writes LIVESCRIPT, lowered here along with the tag name.
       m.choice = 2;
       m.includeComments = false;
       return applied(scriptTags(p, m), {});
     },
     "<script language=livescript>\r\n|\r\n</script>\r\n"},
    {"ScriptOtherEmptyLanguage", false,
     [](const TagStyle& p) {
       ScriptMemory m;
       m.choice = 3;
       // A language that is only spaces writes no LANGUAGE attribute.
       m.language = QStringLiteral("   ");
       m.includeComments = false;
       return applied(scriptTags(p, m), {});
     },
     "<SCRIPT>\r\n|\r\n</SCRIPT>\r\n"},
    {"ScriptOtherLanguageAsTyped", false,
     [](const TagStyle& p) {
       ScriptMemory m;
       m.choice = 3;
       // A typed language is written exactly as typed, keeping "Tcl" even though the rest of the
       // tag is upper case.
       m.language = QStringLiteral("Tcl");
       m.includeComments = false;
       return scriptTags(p, m).start;
     },
     "<SCRIPT LANGUAGE=Tcl>\r\n"},
    {"ParamExample", false, [](const TagStyle& p) { return param(p, "autostart", "true", "REF", ""); },
     "<PARAM NAME=autostart REF VALUE=\"true\">"},
    {"ParamExampleLowerCase", true, [](const TagStyle& p) { return param(p, "autostart", "true", "REF", ""); },
     "<param name=autostart ref value=\"true\">"},
    {"ParamNameOnly", false, [](const TagStyle& p) { return param(p, "Src", " ", "", " "); },
     "<PARAM NAME=Src>"},
    {"ParamDataType", true, [](const TagStyle& p) { return param(p, "Movie", "A.avi", "DATA", "video/x-msvideo"); },
     "<param name=Movie data value=\"A.avi\" type=\"video/x-msvideo\">"},
};

// Each row's name becomes its test name, so names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectTexts, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// An entry that has only a name, with value, value type and data type empty.
ParamEntry named(const char* name) { return ParamEntry{QString::fromLatin1(name), {}, {}, {}}; }

QStringList names(const ParamStore& s) {
  QStringList out;
  for (const ParamEntry& e : s.entries) out << e.name;
  return out;
}

// Inserting at an index puts the entry before that row, and -1 is accepted only while the list is
// empty. Trace: a gives [a], append c gives [a,c], b at 1 gives [a,b,c], z at 0 gives [z,a,b,c]. A
// blank name is refused on every path, and an empty store refuses replace at any index.
TEST(ParamStore, InsertAppendAndReplace) {
  ParamStore s;
  EXPECT_EQ(s.insert(named("a"), -1), QString());  // an empty list takes it first
  EXPECT_EQ(s.append(named("c")), QString());
  EXPECT_EQ(s.insert(named("b"), 1), QString());
  EXPECT_EQ(s.insert(named("z"), 0), QString());
  EXPECT_EQ(names(s), (QStringList{"z", "a", "b", "c"}));
  EXPECT_EQ(s.insert(named("x"), -1),
            QStringLiteral("Please select a list item to indicate where the text should be inserted."));
  EXPECT_EQ(s.append(named("  ")), QStringLiteral("Please define a name for the parameter"));
  EXPECT_EQ(s.insert(named(""), 0), QStringLiteral("Please define a name for the parameter"));
  EXPECT_EQ(s.replace(named("y"), -1), QStringLiteral("Please select a list item to replace."));
  EXPECT_EQ(s.replace(named(""), 1), QStringLiteral("Please define a name for the parameter"));
  EXPECT_EQ(s.replace(named("y"), 1), QString());
  EXPECT_EQ(names(s), (QStringList{"z", "y", "b", "c"}));
  EXPECT_EQ(ParamStore{}.replace(named("y"), 0), QStringLiteral("There is nothing to replace."));
}

// deleteCheck returns a message when nothing is selected. Its flag reports whether the list is
// empty: false with three rows, true once they are gone, and in that case no message is returned.
// remove returns the row to select next.
TEST(ParamStore, DeleteKeepsThePositionSelected) {
  ParamStore s;
  for (const char* n : {"a", "b", "c"}) s.append(named(n));
  bool nothing = true;
  EXPECT_EQ(s.deleteCheck(-1, &nothing), QStringLiteral("Please select a list item to delete."));
  EXPECT_FALSE(nothing);
  EXPECT_EQ(s.deleteCheck(1, &nothing), QString());
  EXPECT_EQ(s.remove(1), 1);  // "c" moves up and is selected
  EXPECT_EQ(s.remove(1), -1);  // the last line: nothing selected
  EXPECT_EQ(names(s), QStringList{"a"});
  EXPECT_EQ(s.remove(0), -1);
  EXPECT_EQ(s.deleteCheck(0, &nothing), QString());
  EXPECT_TRUE(nothing);
}

TEST(SharedTables, AlignmentPrefixesAndMimeTypes) {
  // Index 0 and the index 9 past the table both give an empty keyword.
  EXPECT_EQ(alignmentKeyword(0), QString());
  EXPECT_EQ(alignmentKeyword(2), QStringLiteral("MIDDLE"));
  EXPECT_EQ(alignmentKeyword(8), QStringLiteral("ABSBOTTOM"));
  EXPECT_EQ(alignmentKeyword(9), QString());
  EXPECT_EQ(urlPrefixes(TagStyle{}),
            (QStringList{"FILE:///", "HTTP://", "GOPHER://", "FTP://", "FILE://"}));
  EXPECT_EQ(urlPrefixes(TagStyle{true}).at(1), QStringLiteral("http://"));
  // Position 1 with length 2 removes "bc" and puts the prefix there. The caret ends after the
  // prefix: 1 + 7 = 8.
  const PrefixedText t = insertAtCaret(QStringLiteral("abcdef"), 1, 2, QStringLiteral("HTTP://"));
  EXPECT_EQ(t.text, QStringLiteral("aHTTP://def"));
  EXPECT_EQ(t.caret, 8);
  EXPECT_EQ(mimeTypes().size(), 20);
  EXPECT_EQ(mimeTypes().first(), QStringLiteral("application/avi"));
  EXPECT_EQ(mimeTypes().at(14), QStringLiteral("image/x-MS-bmp"));
  EXPECT_EQ(mimeTypes().last(), QStringLiteral("video/x-msvideo"));
}

// Lines are split on "|" into id, kind and name, and braces around an id are dropped. The comment
// line, the blank line, the line without separators and the lines with an empty id or name give
// nothing. Controls come first, then insertables, so "Gamma", listed as both, appears twice.
TEST(ClassIds, ControlsFirstThenInsertablesAndBadLinesSkipped) {
  const ClassIdList list = parseClassIdList(QStringLiteral(
      "# comment\n{AAAA}|Control|Alpha\n\nBBBB|Insertable|Beta\nCCCC|Control, Insertable|Gamma\n"
      "broken line\n|Control|No id\nDDDD|Control|\n"));
  EXPECT_EQ(list.names, (QStringList{"Alpha", "Gamma", "Beta", "Gamma"}));
  EXPECT_EQ(list.ids, (QStringList{"AAAA", "CCCC", "BBBB", "CCCC"}));
}

}  // namespace
}  // namespace vt
