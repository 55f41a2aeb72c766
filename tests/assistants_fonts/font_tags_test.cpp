// The FONT, BASEFONT and HR tags and the steps of their boxes.

#include <gtest/gtest.h>

#include <functional>

#include "assistants/fonts/rule_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// One row of the table: the name used for the test, the lower-case flag for TagStyle, the
// generator to call, and the exact text it must return.
struct TagCase {
  const char* name;
  bool lowerCase;
  std::function<QString(const TagStyle&)> generate;
  const char* expected;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class FontTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(FontTags, WriteTheExactText) {
  const TagCase& c = GetParam();
  // Compares std::string values so that a failure prints both texts in readable form.
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}).toStdString(), c.expected);
}

QString fontExample(const TagStyle& p) {
  FontMemory m;
  m.face = QStringLiteral("Arial");
  m.color = QStringLiteral("FF0000");
  // With the second flag clear and the third set, the size is given as "+4"; the FontMinusSizeOnly
  // row shows that setting the second flag gives "-2" even while the third is also set.
  m.size = fontSizeText(QStringLiteral("4"), false, true);
  m.includeFace = m.includeColor = m.includeSize = true;
  // The '|' between start and end tag shows where the caret would stand once the pair is inserted.
  return fontStartTag(p, m) + QLatin1Char('|') + fontEndTag(p);
}

QString rule(const TagStyle& p, const char* size, const char* width, int align, bool noShade,
             bool firstColumn) {
  RuleMemory m;
  m.size = QString::fromLatin1(size);
  m.width = QString::fromLatin1(width);
  m.alignment = align;
  m.noShade = noShade;
  // firstColumn decides whether a line break is written before the tag; in both cases one follows
  // it.
  return ruleTagText(p, m, firstColumn);
}

// Rules that these rows pin down: size 1, width 100% and alignment 0 are left out, as are blank
// boxes; lower case also lowers keywords such as right and noshade.
const TagCase Cases[] = {
    {"FontExample", false, fontExample, R"(<FONT FACE="Arial" COLOR="#FF0000" SIZE="+4">|</FONT>)"},
    {"FontExampleLowerCase", true, fontExample, R"(<font face="arial" color="#ff0000" size="+4">|</font>)"},
    {"FontNothingIncluded", false,
     [](const TagStyle& p) { return fontStartTag(p, FontMemory{}) + fontEndTag(p); }, "<FONT></FONT>"},
    {"FontMinusSizeOnly", false,
     [](const TagStyle& p) {
       FontMemory m;
       m.size = fontSizeText(QStringLiteral("2"), true, true);
       m.includeSize = true;
       return fontStartTag(p, m);
     },
     R"(<FONT SIZE="-2">)"},
    {"BaseFontFirstColumn", false,
     [](const TagStyle& p) { return baseFontTagText(p, QStringLiteral("5"), true); }, "<BASEFONT SIZE=5>\r\n"},
    {"BaseFontInsideLine", false,
     [](const TagStyle& p) { return baseFontTagText(p, QStringLiteral("5"), false); },
     "\r\n<BASEFONT SIZE=5>\r\n"},
    {"BaseFontLowerCase", true,
     [](const TagStyle& p) { return baseFontTagText(p, QStringLiteral("3"), true); }, "<basefont size=3>\r\n"},
    {"RuleDefaults", false, [](const TagStyle& p) { return rule(p, "1", "100%", 0, false, true); }, "<HR>\r\n"},
    {"RuleEmptyBoxes", false, [](const TagStyle& p) { return rule(p, " ", "", 0, false, true); }, "<HR>\r\n"},
    {"RuleNoShadeLowerCase", true, [](const TagStyle& p) { return rule(p, "3", "50%", 2, true, true); },
     "<hr size=3 width=50% align=right noshade>\r\n"},
    {"RuleLeftInsideLine", false, [](const TagStyle& p) { return rule(p, "2", "300", 1, false, false); },
     "\r\n<HR SIZE=2 WIDTH=300 ALIGN=LEFT>\r\n"},
};

// Each instance is named after its row, so every name must be unique and made only of characters
// gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, FontTags, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each step function gives the new box text, or nullopt where the step is refused with a beep and
// the box must stay unchanged.
TEST(FontBoxes, StepsAndTheirLimits) {
  using Step = std::function<std::optional<QString>(const QString&, bool)>;
  // baseFontSizeStep reports its beep through an out-parameter; this wrapper turns that into the
  // optional form so all four boxes can share one table.
  const Step baseFont = [](const QString& t, bool up) -> std::optional<QString> {
    bool beep = false;
    const QString shown = baseFontSizeStep(t, up, &beep);
    if (beep) return std::nullopt;
    return shown;
  };
  struct Case {
    const char* box;
    Step step;
    const char* text;
    bool up;
    const char* expected;  // nullptr: beep, unchanged
  } cases[] = {
      {"font", fontSizeStep, "7", true, nullptr},   {"font", fontSizeStep, "1", false, nullptr},
      {"font", fontSizeStep, "6", true, "7"},       {"font", fontSizeStep, "2", false, "1"},
      {"base", baseFont, "7", true, nullptr},       {"base", baseFont, "1", false, nullptr},
      {"base", baseFont, "3", true, "4"},           {"base", baseFont, "3.4", false, "2"},
      {"size", ruleSizeStep, "1", false, nullptr},  {"size", ruleSizeStep, "1", true, "2"},
      {"size", ruleSizeStep, "5", false, "4"},      {"width", ruleWidthStep, "95%", true, "105%"},
      {"width", ruleWidthStep, "10%", false, nullptr}, {"width", ruleWidthStep, "300", true, "310"},
      {"width", ruleWidthStep, "11%", false, "1%"},
  };
  // Every case runs in one test, so each failure message names the box and the input text.
  for (const Case& c : cases) {
    const auto next = c.step(QString::fromLatin1(c.text), c.up);
    if (!c.expected) {
      EXPECT_FALSE(next.has_value()) << c.box << " " << c.text;
    } else {
      ASSERT_TRUE(next.has_value()) << c.box << " " << c.text;
      EXPECT_EQ(next->toStdString(), c.expected) << c.box << " " << c.text;
    }
  }
  // 7.2 stepped up still beeps, yet the function returns the text "7"; the wrapper above throws
  // such text away whenever it beeps.
  bool beep = false;
  EXPECT_EQ(baseFontSizeStep(QStringLiteral("7.2"), true, &beep), QStringLiteral("7"));
  EXPECT_TRUE(beep);
}

}  // namespace
}  // namespace vt
