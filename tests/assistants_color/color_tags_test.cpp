// The BODY tag and the colour values of the Background Assistant.

#include <gtest/gtest.h>

#include <functional>

#include "assistants/color/color_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// Only the background is set. The expected texts show every other item as 000000.
ColorSelectRecord defaults() {
  ColorSelectRecord r;
  r.items[BackgroundItem] = {192, 192, 192};
  return r;
}

struct BodyCase {
  const char* name;
  bool lowerCase;
  bool fullPath;
  std::function<void(ColorSelectRecord&)> setUp;
  const char* expected;
};

// Makes test output name the case instead of dumping its bytes.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class BodyTag : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyTag, WritesTheExactText) {
  const BodyCase& c = GetParam();
  // Each case starts from the defaults, applies its optional changes, and compares the whole tag,
  // including the space before ">".
  ColorSelectRecord r = defaults();
  if (c.setUp) c.setUp(r);
  EXPECT_EQ(bodyTagText(TagStyle{c.lowerCase}, r, c.fullPath).toStdString(), c.expected);
}

const BodyCase BodyCases[] = {
    {"Defaults", false, false, nullptr,
     R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000" >)"},
    {"DefaultsLowerCaseKeepsCapitalCodes", true, false,
     [](ColorSelectRecord& r) { r.items[LinkItem] = {0xAB, 0xCD, 0xEF}; },
     R"(<body bgcolor="#C0C0C0" text="#000000" link="#ABCDEF" vlink="#000000" alink="#000000" >)"},
    {"ImageNameOnly", false, false,
     [](ColorSelectRecord& r) { r.image = QStringLiteral("C:\\Pics\\Tile.gif"); },
     R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="Tile.gif" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000" >)"},
    {"ImageFullWindowsPath", false, true,
     [](ColorSelectRecord& r) { r.image = QStringLiteral("C:\\Pics\\Tile.gif"); },
     R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="FILE://C:/Pics/Tile.gif" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000" >)"},
    {"ImageFullNativePathLowerCase", true, true,
     [](ColorSelectRecord& r) {
       // The path starts with "/", so the prefix gives three slashes. Lower case does not touch
       // the capitals inside the path.
       r.image = QStringLiteral("/home/Ann/Tile.GIF");
       r.mode = BackgroundMode::Color;  // an image chosen earlier is written in either mode
     },
     R"(<body bgcolor="#C0C0C0" background="file:///home/Ann/Tile.GIF" text="#000000" link="#000000" vlink="#000000" alink="#000000" >)"},
    {"EachItemInItsPlace", false, false,
     [](ColorSelectRecord& r) {
       r.items[BackgroundItem] = {255, 0, 128};
       r.items[TextItem] = {1, 2, 3};
       r.items[LinkItem] = {16, 32, 48};
       r.items[VisitedLinkItem] = {255, 255, 255};
       r.items[ActiveLinkItem] = {0, 0, 15};
     },
     R"(<BODY BGCOLOR="#FF0080" TEXT="#010203" LINK="#102030" VLINK="#FFFFFF" ALINK="#00000F" >)"},
};

// Each case's name becomes its test suffix, so names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BodyTag, ::testing::ValuesIn(BodyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorValues, CodesLabelsAndBoxes) {
  const ColorItem pink{255, 0, 128};
  // 255, 0, 128 give "FF0080". A single part, 10, shows as "0A" in hex and "010" in decimal,
  // padded to two and three digits.
  EXPECT_EQ(colorCode(pink), QStringLiteral("FF0080"));
  EXPECT_EQ(colorLabelText(pink, ColorBase::Hex), QStringLiteral("[FF0080]"));
  EXPECT_EQ(colorLabelText(pink, ColorBase::Decimal), QStringLiteral("[255,000,128]"));
  EXPECT_EQ(componentText(10, ColorBase::Hex), QStringLiteral("0A"));
  EXPECT_EQ(componentText(10, ColorBase::Decimal), QStringLiteral("010"));
}

TEST(ColorValues, BoxesReadWhenLeft) {
  struct Case {
    const char* text;
    ColorBase base;
    int value;
  } cases[] = {
      {"1", ColorBase::Hex, 1},        {"FF", ColorBase::Hex, 255},     {"0a", ColorBase::Hex, 10},
      {"G1", ColorBase::Hex, 1},       {"", ColorBase::Hex, 0},         {"128", ColorBase::Decimal, 128},
      {"999", ColorBase::Decimal, 255}, {"", ColorBase::Decimal, 0},     {"7x", ColorBase::Decimal, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(componentValue(QString::fromLatin1(c.text), c.base), c.value) << c.text;
}

TEST(ColorValues, HexBoxesTakeOnlyHexDigits) {
  // "1G" typed: the 1 stays, the G does not.
  EXPECT_TRUE(componentKeyAccepted(QLatin1Char('1'), ColorBase::Hex));
  // F is a digit only in hex. 9 is accepted in decimal.
  EXPECT_FALSE(componentKeyAccepted(QLatin1Char('G'), ColorBase::Hex));
  EXPECT_TRUE(componentKeyAccepted(QLatin1Char('F'), ColorBase::Hex));
  EXPECT_FALSE(componentKeyAccepted(QLatin1Char('F'), ColorBase::Decimal));
  EXPECT_TRUE(componentKeyAccepted(QLatin1Char('9'), ColorBase::Decimal));
}

TEST(ColorValues, InsertedTagAndImageKinds) {
  // Only the space before ">" is removed. A tag without that space comes back unchanged.
  EXPECT_EQ(bodyTagForInsertion(QStringLiteral("<BODY BGCOLOR=\"#C0C0C0\" >")),
            QStringLiteral("<BODY BGCOLOR=\"#C0C0C0\">"));
  EXPECT_EQ(bodyTagForInsertion(QStringLiteral("<BODY>")), QStringLiteral("<BODY>"));
  EXPECT_TRUE(isBackgroundImageType(QStringLiteral("/a/b.gif")));
  // Extensions are compared without regard to case. "/a/gif" has no extension at all and is
  // refused.
  EXPECT_TRUE(isBackgroundImageType(QStringLiteral("/a/b.JpG")));
  EXPECT_FALSE(isBackgroundImageType(QStringLiteral("/a/back.bmp")));
  // What browsers show is taken as it is; the rest is offered a GIF copy.
  for (const char* shown : {"/a/b.jpeg", "/a/b.PNG", "/a/b.webp", "/a/b.svg"})
    EXPECT_TRUE(isBackgroundImageType(QString::fromLatin1(shown))) << shown;
  EXPECT_FALSE(isBackgroundImageType(QStringLiteral("/a/b.tif")));
  EXPECT_FALSE(isBackgroundImageType(QStringLiteral("/a/gif")));
  EXPECT_EQ(wrongImageTypeQuestion(QStringLiteral("/p/back.bmp")).toStdString(),
            "The image file you selected, \"/p/back.bmp\" is the wrong type for use as a background.\r\n\r\n"
            "Most browsers will accept \".gif\" format files for graphics operations. Some may also accept "
            "\".jpg\" files.\r\n\r\nVeltrane Pro can convert the file to an appropriate format.\r\n\r\n"
            "Would you like an opportunity to save a copy of your file as a \".gif\" image?");
}

// Where the BODY start tag of a page stands ("[" and "]" mark the span found;
// a page without marks has none).
TEST(ColorValues, FindsTheBodyStartTagOfAPage) {
  // In each page, "[" and "]" are removed and their positions give the expected span, which ends
  // before the "]". In the first page, "[" is at 21 and "]" ends up at 27, the six characters of
  // "<BODY>". The cases cover: a ">" inside quotes does not end the tag, comments and script are
  // skipped, "BODYGUARD" does not match, "<BODY/>" counts, and an unended tag, an open comment and
  // an end tag give no span.
  const char* pages[] = {
      "<HTML><HEAD></HEAD>\r\n[<BODY>]\r\n</BODY></HTML>",
      "<html>[<body bgcolor=\"#FFFFFF\" text='#000000'>]x</body>",
      "[<Body\r\n  onload=\"if (a > b) go()\">]",                  // a ">" inside quotes
      "<!-- <BODY> --><SCRIPT>var s = \"<body>\";</SCRIPT>[<BODY >]",  // comment, script passed over
      "<STYLE>body { }</STYLE><BODYGUARD>[<BODY/>]",
      "<HTML><HEAD><TITLE>x</TITLE></HEAD>",                      // no BODY
      "<BODY BGCOLOR=\"#C0C0C0\"",                                  // never ends: none
      "<!-- <BODY>",                                              // inside an open comment
      "</BODY>",
  };
  for (const char* marked : pages) {
    QString page = QString::fromLatin1(marked);
    const qsizetype open = page.indexOf(u'[');
    std::optional<TextSpan> expected;
    if (open >= 0) {
      page.remove(open, 1);
      const qsizetype close = page.indexOf(u']');
      page.remove(close, 1);
      expected = TextSpan{open, close};
    }
    // Pages without marks expect an empty optional.
    EXPECT_EQ(bodyStartTagSpan(page), expected) << marked;
  }
}

}  // namespace
}  // namespace vt
