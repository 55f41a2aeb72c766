// The frame-set generators as one table of exact texts, the layout geometry
// (frames under points, thumbnails) and the reference of a chosen source file.

#include <gtest/gtest.h>

#include <functional>

#include "assistants/frames/frame_tags.h"

namespace vt {
namespace {

// The exact text frameTag writes at depth one for a record left at its defaults: four-space
// indent, each attribute on its own line, and no line end after ">", which callers add.
const QString Untouched1 = QStringLiteral(
    "    <FRAME \r\n"
    "    SRC=\"Insert URL for this frame\" \r\n"
    "    FRAMEBORDER=\"YES\"\r\n"
    "    >");

// Depth 2 doubles every four-space indent to eight; any other depth returns the depth-one text.
QString untouched(int depth) {
  QString t = Untouched1;
  if (depth == 2) t.replace(QStringLiteral("    "), QStringLiteral("        "));
  return t;
}

// generate gets a fresh record set, may change its records, and returns the text produced;
// lowerCase becomes the TagStyle passed in.
struct FrameCase {
  const char* name;
  bool lowerCase;
  std::function<QString(TagStyle, FrameRecordSet&)> generate;
  QString expected;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameGenerators : public ::testing::TestWithParam<FrameCase> {};

// Each run builds a new default FrameRecordSet, so one case's changes to its records never reach
// another case.
TEST_P(FrameGenerators, WriteTheExactText) {
  const FrameCase& c = GetParam();
  FrameRecordSet frames;
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}, frames).toStdString(), c.expected.toStdString());
}

const FrameCase Cases[] = {
    {"UntouchedRecordDepthOne", false,
     [](TagStyle s, FrameRecordSet& f) { return frameTag(s, f[0], 1); }, Untouched1},
    {"ClickedButLeftAsShown", false,
     [](TagStyle s, FrameRecordSet& f) {
       // A source equal to a prompt is written as typed, and border "yes" keeps its case, while
       // the default writes "YES".
       f[0].source = QStringLiteral("Insert source URL for frame 1");
       f[0].border = QStringLiteral("yes");
       return frameTag(s, f[0], 1);
     },
     QStringLiteral("    <FRAME \r\n    SRC=\"Insert source URL for frame 1\" \r\n"
                    "    FRAMEBORDER=\"yes\"\r\n    >")},
    {"NoBorderNoScrollingNoResize", false,
     [](TagStyle s, FrameRecordSet& f) {
       // At depth 2 every line is indented eight spaces; the attributes come in the order SRC,
       // FRAMEBORDER, SCROLLING, then the bare NORESIZE word.
       f[1].source = QStringLiteral("Menu.html");
       f[1].border = QStringLiteral("no");
       f[1].scrolling = QStringLiteral("no");
       f[1].resize = QStringLiteral("NORESIZE");
       return frameTag(s, f[1], 2);
     },
     QStringLiteral("        <FRAME \r\n        SRC=\"Menu.html\" \r\n        FRAMEBORDER=\"no\" \r\n"
                    "        SCROLLING=\"no\" \r\n        NORESIZE\r\n        >")},
    {"EveryAttribute", false,
     [](TagStyle s, FrameRecordSet& f) {
       // Aggregate order is source, name, margin width, margin height, frame spacing, border,
       // scrolling, resize, matching the attribute order of the expected text; the empty resize
       // writes no NORESIZE, and "5px" is written unchanged.
       f[0] = {QStringLiteral("a.html"), QStringLiteral("Main"), QStringLiteral("10"),
               QStringLiteral("5px"), QStringLiteral("2"), QStringLiteral("yes"),
               QStringLiteral("yes"), QString()};
       return frameTag(s, f[0], 1);
     },
     QStringLiteral("    <FRAME \r\n    SRC=\"a.html\" \r\n    NAME=\"Main\" \r\n"
                    "    MARGINWIDTH=\"10\" \r\n    MARGINHEIGHT=\"5px\" \r\n"
                    "    FRAMESPACING=\"2\" \r\n    FRAMEBORDER=\"yes\" \r\n"
                    "    SCROLLING=\"yes\"\r\n    >")},
    {"MarginsZeroAndTextLeftOut", false,
     [](TagStyle s, FrameRecordSet& f) {
       // Margin width "0", margin height "abc" and spacing "-4" each write no attribute, so the
       // text equals the untouched record.
       f[0].marginWidth = QStringLiteral("0");
       f[0].marginHeight = QStringLiteral("abc");
       f[0].frameSpacing = QStringLiteral("-4");
       return frameTag(s, f[0], 1);
     },
     Untouched1},
    {"LowerCaseKeepsTypedValues", true,
     [](TagStyle s, FrameRecordSet& f) {
       // Lower case applies to tag names, attribute names and the default border, but values typed
       // into records, such as "Top.HTML" and "TopFrame", keep their case; f[1] shows the defaults
       // for comparison.
       f[0].source = QStringLiteral("Top.HTML");
       f[0].name = QStringLiteral("TopFrame");
       f[0].scrolling = QStringLiteral("no");
       f[0].resize = QStringLiteral("NORESIZE");
       // The two tags are joined with "\r\n", as frameSetText joins frame tags.
       return frameTag(s, f[0], 1) + QStringLiteral("\r\n") + frameTag(s, f[1], 1);
     },
     QStringLiteral("    <frame \r\n    src=\"Top.HTML\" \r\n    name=\"TopFrame\" \r\n"
                    "    frameborder=\"yes\"\r\n    scrolling=\"no\" \r\n    noresize\r\n    >\r\n"
                    "    <frame \r\n    src=\"Insert URL for this frame\" \r\n"
                    "    frameborder=\"yes\"\r\n    >")},

    {"Layout0Untouched", false,
     [](TagStyle s, FrameRecordSet& f) { return frameSetText(s, 0, f); },
     QStringLiteral("<FRAMESET ROWS=\"50%,50%\">\r\n") + Untouched1 + QStringLiteral("\r\n") +
         Untouched1 + QStringLiteral("\r\n</FRAMESET>\r\n")},
    {"Layout1ThreeRows", false,
     [](TagStyle s, FrameRecordSet& f) {
       // Records fill frames in document order, so f[1] becomes the middle of layout 1's three
       // rows.
       f[1].source = QStringLiteral("b.htm");
       return frameSetText(s, 1, f);
     },
     QStringLiteral("<FRAMESET ROWS=\"25%,50%,25%\">\r\n") + Untouched1 +
         QStringLiteral("\r\n    <FRAME \r\n    SRC=\"b.htm\" \r\n    FRAMEBORDER=\"YES\"\r\n    >\r\n") +
         Untouched1 + QStringLiteral("\r\n</FRAMESET>\r\n")},
    {"Layout2NestedFirst", false,
     [](TagStyle s, FrameRecordSet& f) { return frameSetText(s, 2, f); },
     QStringLiteral("<FRAMESET COLS=\"25%,75%\">\r\n    <FRAMESET ROWS=\"33%,33%,33%\">\r\n") +
         untouched(2) + QStringLiteral("\r\n") + untouched(2) + QStringLiteral("\r\n") + untouched(2) +
         QStringLiteral("\r\n    </FRAMESET>\r\n") + Untouched1 + QStringLiteral("\r\n</FRAMESET>\r\n")},
    {"Layout7NestedSecondLowerCase", true,
     [](TagStyle s, FrameRecordSet& f) {
       // In layout 7 the outer set holds f[0] and then a nested set holding f[1] and f[2], so f[2]
       // is the last frame, written at depth 2.
       f[2].source = QStringLiteral("Right.html");
       return frameSetText(s, 7, f);
     },
     QStringLiteral("<frameset rows=\"67%,33%\">\r\n"
                    "    <frame \r\n    src=\"Insert URL for this frame\" \r\n    frameborder=\"yes\"\r\n    >\r\n"
                    "    <frameset cols=\"50%,50%\">\r\n"
                    "        <frame \r\n        src=\"Insert URL for this frame\" \r\n        frameborder=\"yes\"\r\n        >\r\n"
                    "        <frame \r\n        src=\"Right.html\" \r\n        frameborder=\"yes\"\r\n        >\r\n"
                    "    </frameset>\r\n"
                    "</frameset>\r\n")},
    {"Document", false,
     [](TagStyle s, FrameRecordSet&) { return frameDocument(s, QStringLiteral("SET\r\n")); },
     QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> </TITLE>\r\n"
                    "<META NAME=\"EDITOR\" CONTENT=\"Veltrane Pro - http://www.orbent.example/\">\r\n"
                    "</HEAD>\r\n\r\nSET\r\n\r\n<NOFRAMES>\r\n"
                    "This is where to put text that browsers without frames support will display.\r\n"
                    "</NOFRAMES>\r\n\r\n</HTML>\r\n")},
    {"DocumentLowerCase", true,
     [](TagStyle s, FrameRecordSet&) { return frameDocument(s, QString()); },
     QStringLiteral("<html>\r\n<head>\r\n<title> </title>\r\n"
                    "<meta name=\"editor\" content=\"Veltrane Pro - http://www.orbent.example/\">\r\n"
                    "</head>\r\n\r\n\r\n<noframes>\r\n"
                    "This is where to put text that browsers without frames support will display.\r\n"
                    "</noframes>\r\n\r\n</html>\r\n")},
};

// Names each instance by the case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, FrameGenerators, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every layout's outer start tag and frame count, and the order of its parts.
TEST(FrameLayouts, StartTagsAndFrameCounts) {
  // Holds one row for each of the LayoutCount layouts; layouts 2 and 3 count four frames because
  // one of their parts is itself a nested set.
  const struct {
    const char* start;
    int frames;
  } expected[LayoutCount] = {
      {"<FRAMESET ROWS=\"50%,50%\">", 2},   {"<FRAMESET ROWS=\"25%,50%,25%\">", 3},
      {"<FRAMESET COLS=\"25%,75%\">", 4},   {"<FRAMESET ROWS=\"33%,67%\">", 4},
      {"<FRAMESET COLS=\"50%,50%\">", 2},   {"<FRAMESET COLS=\"25%,50%,25%\">", 3},
      {"<FRAMESET COLS=\"25%,75%\">", 3},   {"<FRAMESET ROWS=\"67%,33%\">", 3},
      {"<FRAMESET COLS=\"25%,75%\">", 2},   {"<FRAMESET ROWS=\"25%,75%\">", 2},
      {"<FRAMESET COLS=\"25%,75%\">", 3},   {"<FRAMESET ROWS=\"25%,75%\">", 3},
      {"<FRAMESET COLS=\"75%,25%\">", 2},   {"<FRAMESET ROWS=\"75%,25%\">", 2},
      {"<FRAMESET COLS=\"75%,25%\">", 3},   {"<FRAMESET ROWS=\"75%,25%\">", 3},
  };
  // One default record set serves every layout, so each layout writes untouched frames only.
  FrameRecordSet frames;
  for (int i = 0; i < LayoutCount; ++i) {
    const QString text = frameSetText(TagStyle{}, i, frames);
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(expected[i].start) + QStringLiteral("\r\n")))
        << i;
    EXPECT_EQ(frameCount(i), expected[i].frames) << i;
    // "<FRAME \r\n" matches frame tags only, because a FRAMESET tag has "S" after "<FRAME"; nested
    // start tags are therefore not counted.
    EXPECT_EQ(text.count(QStringLiteral("<FRAME \r\n")), expected[i].frames) << i;
    EXPECT_TRUE(text.endsWith(QStringLiteral("</FRAMESET>\r\n"))) << i;
  }
}

// Sources typed for one layout are written again by another: records belong
// to frame numbers, not to layouts.
TEST(FrameLayouts, RecordsSurviveAChangeOfLayout) {
  // Layout 4 has two frames and layout 10 has three, and both write records 0 and 1, because
  // records are indexed by frame number.
  FrameRecordSet frames;
  frames[0].source = QStringLiteral("left.html");
  frames[1].source = QStringLiteral("top.html");
  const QString first = frameSetText(TagStyle{}, 4, frames);
  const QString second = frameSetText(TagStyle{}, 10, frames);
  for (const QString& text : {first, second}) {
    EXPECT_TRUE(text.contains(QStringLiteral("SRC=\"left.html\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SRC=\"top.html\""))) << text.toStdString();
  }
}

// Points are in a unit square, x to the right and y down, and frames are numbered from 1; in
// layout 0 (rows 50%,50%), y 0.2 is frame 1 and y 0.8 is frame 2. Layout 2's cases give the right
// column (x 0.3) as frame 1 and the left column's thirds, top down, as 2, 3 and 4. The point (-3,
// 7) lies outside the square and still gives frame 2 in layout 0.
TEST(FrameGeometry, FrameUnderAPoint) {
  const struct {
    int layout;
    double x, y;
    int frame;
  } cases[] = {
      {0, 0.5, 0.2, 1},   {0, 0.5, 0.8, 2},   {1, 0.5, 0.5, 2},   {1, 0.1, 0.9, 3},
      {2, 0.1, 0.1, 2},   {2, 0.1, 0.5, 3},   {2, 0.2, 0.9, 4},   {2, 0.3, 0.1, 1},
      {3, 0.2, 0.2, 2},   {3, 0.5, 0.2, 3},   {3, 0.9, 0.2, 4},   {3, 0.5, 0.5, 1},   {7, 0.5, 0.3, 1},
      {7, 0.2, 0.8, 2},   {7, 0.8, 0.8, 3},   {12, 0.7, 0.5, 1},  {14, 0.9, 0.1, 1},
      {14, 0.3, 0.7, 3},  {15, 0.7, 0.4, 3},  {15, 0.5, 0.9, 1},  {0, -3.0, 7.0, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frameAtPoint(c.layout, QPointF(c.x, c.y)), c.frame)
        << c.layout << " " << c.x << "," << c.y;
}

// Dividers use the same unit square; for layout 2 the first is the full-height column line, then
// come row lines at a third and two thirds that end at the column line.
TEST(FrameGeometry, DividersFollowTheLayout) {
  // Layout 2: the column line at a quarter, two row lines in the left column.
  const QVector<QLineF> lines = frameDividers(2);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QLineF(0.25, 0, 0.25, 1));
  EXPECT_NEAR(lines[1].y1(), 1.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(lines[1].x2(), 0.25);
  EXPECT_NEAR(lines[2].y1(), 2.0 / 3, 1e-9);
  // Every layout has one divider fewer than it has frames.
  for (int i = 0; i < LayoutCount; ++i) EXPECT_EQ(frameDividers(i).size(), frameCount(i) - 1) << i;
}

// The cases fit thumbnails of 80 by 56 pixels placed four to a column, 96 apart across and 72
// apart down from an 8-pixel margin, with edges included: layout 7 is column 1, row 3, giving x
// 8+96=104 and y 8+3*72=224. (88, 64) is layout 0's bottom-right corner, while (4, 4), (92, 30)
// and (48, 68) fall in the margin or the gaps and give -1.
TEST(FrameGeometry, ThumbnailsColumnByColumn) {
  const struct {
    double x, y;
    int layout;
  } cases[] = {
      {8, 8, 0},    {88, 64, 0},  {48, 100, 1},  {48, 260, 3},  {110, 30, 4},
      {200, 180, 10}, {376, 280, 15}, {4, 4, -1}, {92, 30, -1}, {48, 68, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(thumbnailAt(QPointF(c.x, c.y)), c.layout) << c.x << "," << c.y;
  EXPECT_EQ(thumbnailRect(7), QRectF(104, 224, 80, 56));
}

TEST(FrameSources, ChosenFileReference) {
  const struct {
    const char* path;
    SourceOptions options;
    bool lowerHtml;
    const char* expected;
  } cases[] = {
      {"/home/ann/Web/Top.html", {PrefixNone, true, true, false}, false, "Top.html"},
      {"/home/ann/Web/Top.html", {PrefixNone, false, true, false}, false, "/home/ann/Web/Top.html"},
      {"/home/ann/Web/Top.html", {PrefixFile, false, true, false}, false, "FILE:///home/ann/Web/Top.html"},
      {"/home/ann/Web/Top.html", {PrefixFile, false, true, true}, true, "file:///home/ann/web/top.html"},
      {"/home/ann/Web/Top.html", {PrefixFile, true, true, false}, false, "FILE:///Top.html"},
      {"/home/ann/Web/Top.html", {PrefixHttp, true, true, false}, true, "http://Top.html"},
      {"C:\\Web\\Side.htm", {PrefixNone, false, true, false}, false, "C:/Web/Side.htm"},
      {"C:\\Web\\Side.htm", {PrefixNone, false, false, false}, false, "C:\\Web\\Side.htm"},
      {"C:\\Web\\Side.htm", {PrefixNone, true, false, true}, false, "side.htm"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frameSourceReference(QString::fromLatin1(c.path), c.options, c.lowerHtml).toStdString(),
              c.expected)
        << c.path;
}

}  // namespace
}  // namespace vt
