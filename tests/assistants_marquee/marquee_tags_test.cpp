// The MARQUEE start tag and the rules of its number boxes.

#include <gtest/gtest.h>

#include <functional>

#include "assistants/marquee/marquee_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// A null setUp leaves the memory at its defaults.
struct TagCase {
  const char* name;
  bool lowerCase;
  std::function<void(MarqueeMemory&)> setUp;
  const char* expected;
};

// Lets gtest print a parameter as its case name instead of raw bytes.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class MarqueeTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(MarqueeTag, WritesTheExactText) {
  const TagCase& c = GetParam();
  MarqueeMemory m;
  if (c.setUp) c.setUp(m);
  // The defaults give Scroll, INFINITE, width 100 and a quoted C0C0C0, as the Example case shows.
  // The end tag follows only the case style.
  EXPECT_EQ(marqueeStartTag(TagStyle{c.lowerCase}, m).toStdString(), c.expected);
  EXPECT_EQ(marqueeEndTag(TagStyle{c.lowerCase}).toStdString(), c.lowerCase ? "</marquee>" : "</MARQUEE>");
}

void includeExample(MarqueeMemory& m) {
  // Includes exactly the four attributes that the Example cases expect.
  m.include[MqBehavior] = m.include[MqLoop] = m.include[MqWidth] = m.include[MqBgColor] = true;
}

const TagCase TagCases[] = {
    {"NothingIncluded", false, nullptr, "<MARQUEE>"},
    {"Example", false, includeExample, R"(<MARQUEE BEHAVIOR=Scroll LOOP=INFINITE WIDTH=100% BGCOLOR="C0C0C0">)"},
    {"ExampleLowerCase", true, includeExample, R"(<marquee behavior=scroll loop=infinite width=100% bgcolor="c0c0c0">)"},
    {"EveryAttributeInOrder", false,
     [](MarqueeMemory& m) {
       // With every attribute included, the tag keeps a fixed attribute order whatever order the
       // fields were set in. HEIGHT and WIDTH get a % sign, and a colour set without quotes is
       // written without them.
       m.include.fill(true);
       m.behavior = QStringLiteral("Alternate");
       m.loop = QStringLiteral("-1");
       m.scrollAmount = QStringLiteral("7");
       m.scrollDelay = QStringLiteral("90");
       m.direction = QStringLiteral("RIGHT");
       m.height = QStringLiteral("50");
       m.width = QStringLiteral("80");
       m.vspace = QStringLiteral("0");
       m.color = QStringLiteral("FF0080");
       m.align = QStringLiteral("Bottom");
     },
     "<MARQUEE BEHAVIOR=Alternate LOOP=-1 SCROLLAMOUNT=7 SCROLLDELAY=90 DIRECTION=RIGHT HEIGHT=50% "
     "WIDTH=80% VSPACE=0 BGCOLOR=FF0080 ALIGN=Bottom>"},
};

// Each test is named after its case; gtest accepts only letters, digits and underscores in these
// names, so case names must be written that way.
INSTANTIATE_TEST_SUITE_P(Cases, MarqueeTag, ::testing::ValuesIn(TagCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarqueeBoxes, SpinStepsStopAtTheirLimits) {
  struct Case {
    const char* box;
    SpinLimits limits;
    const char* text;
    bool up;
    const char* expected;  // nullptr: beep, unchanged
  } cases[] = {
      {"loop", MarqueeLoopLimits, "0", false, "-1"},
      {"loop", MarqueeLoopLimits, "-1", false, nullptr},
      {"loop", MarqueeLoopLimits, "-1", true, "0"},
      {"loop", MarqueeLoopLimits, "2.5", true, "3"},  // 2.5 rounds to even 2
      {"scroll", MarqueeScrollLimits, "2", false, "1"},
      {"scroll", MarqueeScrollLimits, "1", false, nullptr},
      {"scroll", MarqueeScrollLimits, "999", true, "1000"},
      {"size", MarqueeSizeLimits, "99", true, "100"},
      {"size", MarqueeSizeLimits, "100", true, nullptr},
      {"size", MarqueeSizeLimits, "1", false, nullptr},
      {"vspace", MarqueeVspaceLimits, "1", false, "0"},
      {"vspace", MarqueeVspaceLimits, "0", false, nullptr},
      {"vspace", MarqueeVspaceLimits, "", true, "1"},
  };
  // spinStep returns no value at a limit, which is where the box beeps. Loop bottoms out at -1,
  // scroll at 1, size runs from 1 to 100 and vspace bottoms out at 0. Empty text counts as 0, so
  // one step up gives 1.
  for (const Case& c : cases) {
    const auto next = spinStep(QString::fromLatin1(c.text), c.up, c.limits);
    if (!c.expected) {
      EXPECT_FALSE(next.has_value()) << c.box << " " << c.text;
    } else {
      ASSERT_TRUE(next.has_value()) << c.box << " " << c.text;
      EXPECT_EQ(next->toStdString(), c.expected) << c.box << " " << c.text;
    }
  }
}

TEST(MarqueeBoxes, HeightIsKeptWithinOneToHundredWhenLeft) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"250", "100"}, {"0.5", "1"}, {"12.7", "12"}, {"abc", "1"}, {"-4", "1"}, {"55%", "55"}};
  // The leave rule takes the leading number, drops any fraction and clamps the result to 1..100.
  // So 0.5 gives 1, text with no number gives 1, and "55%" gives 55.
  for (const Case& c : cases)
    EXPECT_EQ(marqueeHeightOnLeave(QString::fromLatin1(c.typed)).toStdString(), c.shown) << c.typed;
}

TEST(MarqueeBoxes, LeadingNumbersAndColourDigits) {
  // Leading spaces are skipped and reading stops at the first character that is not part of a
  // number. The text form drops trailing zeros, and a string without a leading number gives 0.
  EXPECT_EQ(marqueeNumberText(marqueeLeadingNumber(QStringLiteral(" 12.70xyz"))), QStringLiteral("12.7"));
  EXPECT_EQ(marqueeNumberText(marqueeLeadingNumber(QStringLiteral("x5"))), QStringLiteral("0"));
  EXPECT_EQ(marqueeNumberText(marqueeLeadingNumber(QStringLiteral("-1"))), QStringLiteral("-1"));
  // Colour digits lose their quotes and are upper-cased.
  EXPECT_EQ(marqueeColorDigits(QStringLiteral("\"C0c0C0\"")), QStringLiteral("C0C0C0"));
}

}  // namespace
}  // namespace vt
