// The Image Mapper's regions without a window: the map text, drawing with
// mouse events, hit testing, moving and the list operations.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "assistants/imagemap/image_map.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// Every generated tag line ends in CR LF, and the expected strings are compared exactly, so a bare
// "\n" in an expectation would fail.
const QString CrLf = QStringLiteral("\r\n");

// Builds a rectangle region from two corner points through init and sets its URL from a Latin-1
// string. It is returned as a unique_ptr so it can be handed to ImageMapModel::append or kept
// alive for direct hit and move tests.
std::unique_ptr<RectangleHotSpot> rect(int x1, int y1, int x2, int y2, const char* url) {
  auto r = std::make_unique<RectangleHotSpot>();
  r->init(x1, y1, x2, y2);
  r->URL = QString::fromLatin1(url);
  return r;
}
// The circle is built from the corners of its bounding box, and its area tag derives centre and
// radius from that box: 80,40,120,80 gives centre 100,60 and radius 20.
std::unique_ptr<CircleHotSpot> circle(int x1, int y1, int x2, int y2, const char* url) {
  auto c = std::make_unique<CircleHotSpot>();
  c->init(x1, y1, x2, y2);
  c->URL = QString::fromLatin1(url);
  return c;
}
// Vertices are added in list order, and that order is the one written to COORDS and used by the
// 1-based vertex indices.
std::unique_ptr<PolygonHotSpot> poly(std::initializer_list<QPoint> points, const char* url) {
  auto p = std::make_unique<PolygonHotSpot>();
  for (QPoint q : points) p->addPoint(q.x(), q.y());
  p->URL = QString::fromLatin1(url);
  return p;
}

// A 200 by 100 picture with one rectangle and one circle. The bounds supply the IMG tag's WIDTH
// and HEIGHT. Returned by value, so each call starts from the same fresh model.
ImageMapModel twoRegions() {
  ImageMapModel m;
  m.bounds = {200, 100};
  m.append(rect(10, 10, 50, 40, "a.html"));
  m.append(circle(80, 40, 120, 80, "b.html"));
  return m;
}

// Each case runs on a newly built twoRegions model, so no case can see state left by another.
TEST(ImageMapText, MapTextsAsTheyAreWritten) {
  struct Case {
    const char* name;
    bool lower;
    MapTextOptions options;
    QString expected;
  };
  auto opts = [](const char* name, const char* pic, bool img, bool nameOnly, bool lowerFile) {
    MapTextOptions o;
    o.mapName = QString::fromLatin1(name);
    o.pictureFileName = QString::fromLatin1(pic);
    o.generateImgTag = img;
    o.fileNameOnly = nameOnly;
    o.lowerCaseFileName = lowerFile;
    return o;
  };
  const QString areas = QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"10,10,50,40\" HREF=\"a.html\">") + CrLf +
                        QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"100,60,20\" HREF=\"b.html\">") + CrLf;
  const std::vector<Case> cases = {
      {"example", false, opts("nav", "", false, false, false),
       QStringLiteral("<MAP NAME=\"nav\">") + CrLf + areas + QStringLiteral("</MAP>") + CrLf},
      {"lower case keeps name and urls", true, opts("Nav", "", false, false, false),
       QStringLiteral("<map name=\"Nav\">") + CrLf +
           QStringLiteral("<area shape=\"rect\" coords=\"10,10,50,40\" href=\"a.html\">") + CrLf +
           QStringLiteral("<area shape=\"circle\" coords=\"100,60,20\" href=\"b.html\">") + CrLf +
           QStringLiteral("</map>") + CrLf},
      {"img, file name only is relative to the page", false, opts("nav", "/home/ann/Pics/Map.GIF", true, true, true),
       QStringLiteral("<IMG SRC=\"map.gif\" WIDTH=200 HEIGHT=100 USEMAP=\"#nav\">") + CrLf +
           QStringLiteral("<MAP NAME=\"nav\">") + CrLf + areas + QStringLiteral("</MAP>") + CrLf},
      {"img, full path is one file URL", false, opts("nav", "/home/ann/Pics/Map.GIF", true, false, false),
       QStringLiteral("<IMG SRC=\"FILE:///home/ann/Pics/Map.GIF\" WIDTH=200 HEIGHT=100 USEMAP=\"#nav\">") +
           CrLf + QStringLiteral("<MAP NAME=\"nav\">") + CrLf + areas + QStringLiteral("</MAP>") + CrLf},
      {"img in lower case", true, opts("nav", "/p/m.gif", true, false, false),
       QStringLiteral("<img src=\"file:///p/m.gif\" width=200 height=100 usemap=\"#nav\">") + CrLf +
           QStringLiteral("<map name=\"nav\">") + CrLf +
           QStringLiteral("<area shape=\"rect\" coords=\"10,10,50,40\" href=\"a.html\">") + CrLf +
           QStringLiteral("<area shape=\"circle\" coords=\"100,60,20\" href=\"b.html\">") + CrLf +
           QStringLiteral("</map>") + CrLf},
  };
  for (const Case& c : cases) {
    // TagStyle{c.lower} switches tag and attribute words to lower case; the case name is streamed
    // so a failure says which case broke.
    EXPECT_EQ(twoRegions().createMapText(TagStyle{c.lower}, c.options), c.expected) << c.name;
  }
}

TEST(ImageMapText, PolygonAndOddCircle) {
  // A polygon's COORDS lists each vertex as x,y in insertion order, with no closing repeat of the
  // first vertex.
  EXPECT_EQ(poly({{1, 2}, {30, 4}, {5, 60}, {70, 80}}, "p.html")->createAreaTag(TagStyle{}),
            QStringLiteral("<AREA SHAPE=\"POLY\" COORDS=\"1,2,30,4,5,60,70,80\" HREF=\"p.html\">") + CrLf);
  // Centre and radius are whole-number halves.
  EXPECT_EQ(circle(3, 4, 8, 9, "")->createAreaTag(TagStyle{}),
            QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"5,6,2\" HREF=\"\">") + CrLf);
}

// ---- drawing with the mouse ----

struct Ev {
  // DClick stands for the separate double-click notification. In the polygon cases it follows a
  // Down/Up pair and may be followed by one more Up, which mirrors the sequence a windowing system
  // delivers.
  enum Kind { Down, Move, Up, DClick } kind;
  int x, y;
};

// Replays the events into a copy of the model. A width of 0 is taken as "no bounds yet" and
// replaced with 200 by 100, so a caller's model that already has bounds keeps them
// (DragThroughTheModel passes 100 by 100). The tool is set before any event is replayed.
ImageMapModel play(MapTool tool, const std::vector<Ev>& events, ImageMapModel m = {}) {
  if (m.bounds.width == 0) m.bounds = {200, 100};
  m.setTool(tool);
  for (const Ev& e : events) {
    switch (e.kind) {
      case Ev::Down: m.mouseDown(e.x, e.y); break;
      case Ev::Move: m.mouseMove(e.x, e.y); break;
      case Ev::Up: m.mouseUp(e.x, e.y); break;
      case Ev::DClick: m.doubleClick(e.x, e.y); break;
    }
  }
  return m;
}

// Flattens all regions into compact text for comparison. It joins every area tag, replaces the
// HREF of the default target together with its CR LF by ";", and strips the leading "<AREA
// SHAPE=". A drawn rectangle then reads "RECT" COORDS="10,10,50,40"; and an empty model gives "".
QString areas(const ImageMapModel& m) {
  QString all;
  for (int i = 0; i < m.count(); ++i) all += m.region(i).createAreaTag(TagStyle{});
  all.replace(QStringLiteral(" HREF=\"<no target defined>\">") + CrLf, QStringLiteral(";"));
  all.replace(QStringLiteral("<AREA SHAPE="), QString());
  return all;
}

TEST(ImageMapDrawing, MouseSequencesGiveRegions) {
  using K = Ev::Kind;
  struct Case {
    const char* name;
    MapTool tool;
    std::vector<Ev> events;
    QString areas;
  };
  // A drag that is too small or too flat makes no region (50,40 to 90,42 is only 2 high). Circles
  // grow to a square of the larger extent: from 80,40 to 83,80 the extent is 3 by 40, so the box
  // becomes 80,40,120,80 and the tag reads 100,60,20. Each polygon press adds a vertex, and a
  // double click on the last vertex adds nothing. A double click elsewhere adds its point, so only
  // two distinct points remain in the discarded case.
  const std::vector<Case> cases = {
      {"rectangle", MapTool::Rectangle, {{K::Down, 10, 10}, {K::Move, 30, 30}, {K::Up, 50, 40}},
       "\"RECT\" COORDS=\"10,10,50,40\";"},
      {"rectangle from bottom right to top left is normalised", MapTool::Rectangle,
       {{K::Down, 50, 40}, {K::Move, 30, 20}, {K::Up, 10, 10}}, "\"RECT\" COORDS=\"10,10,50,40\";"},
      {"rectangle click without drag", MapTool::Rectangle, {{K::Down, 50, 40}, {K::Up, 51, 41}}, ""},
      {"rectangle too flat", MapTool::Rectangle, {{K::Down, 50, 40}, {K::Up, 90, 42}}, ""},
      {"circle", MapTool::Circle, {{K::Down, 80, 40}, {K::Move, 100, 55}, {K::Up, 120, 70}},
       "\"CIRCLE\" COORDS=\"100,60,20\";"},
      {"circle dragged straight down still grows", MapTool::Circle,
       {{K::Down, 80, 40}, {K::Move, 80, 60}, {K::Up, 83, 80}}, "\"CIRCLE\" COORDS=\"100,60,20\";"},
      {"circle click without drag", MapTool::Circle, {{K::Down, 80, 40}, {K::Up, 80, 40}}, ""},
      {"polygon from presses alone", MapTool::Polygon,
       {{K::Down, 10, 10}, {K::Up, 10, 10}, {K::Down, 60, 10}, {K::Up, 60, 10},
        {K::Down, 35, 50}, {K::Up, 35, 50}, {K::DClick, 35, 50}, {K::Up, 35, 50}},
       "\"POLY\" COORDS=\"10,10,60,10,35,50\";"},
      {"polygon with moves between clicks", MapTool::Polygon,
       {{K::Down, 10, 10}, {K::Up, 10, 10}, {K::Move, 30, 10}, {K::Move, 60, 10},
        {K::Down, 60, 10}, {K::Up, 60, 10}, {K::Move, 40, 40}, {K::Move, 35, 50},
        {K::Down, 35, 50}, {K::Up, 35, 50}, {K::DClick, 35, 50}, {K::Up, 35, 50}},
       "\"POLY\" COORDS=\"10,10,60,10,35,50\";"},
      {"polygon ended by a double click event alone", MapTool::Polygon,
       {{K::Down, 10, 10}, {K::Up, 10, 10}, {K::Down, 60, 10}, {K::Up, 60, 10}, {K::DClick, 35, 50}},
       "\"POLY\" COORDS=\"10,10,60,10,35,50\";"},
      {"polygon of two vertices is discarded", MapTool::Polygon,
       {{K::Down, 10, 10}, {K::Up, 10, 10}, {K::Down, 60, 10}, {K::Up, 60, 10}, {K::DClick, 60, 10}},
       ""},
      {"two regions in drawing order", MapTool::Rectangle,
       {{K::Down, 10, 10}, {K::Up, 50, 40}, {K::Down, 150, 80}, {K::Up, 120, 60}},
       "\"RECT\" COORDS=\"10,10,50,40\";\"RECT\" COORDS=\"120,60,150,80\";"},
  };
  // After every sequence the model is back to Idle and the newest region is selected. When nothing
  // was made, count() - 1 is -1, meaning no selection. Every region drawn by mouse carries the
  // default target as its URL.
  for (const Case& c : cases) {
    const ImageMapModel m = play(c.tool, c.events);
    EXPECT_EQ(areas(m), c.areas) << c.name;
    EXPECT_EQ(m.state(), DrawState::Idle) << c.name;
    EXPECT_EQ(m.selected(), m.count() - 1) << c.name << ": the new region is selected";
    for (int i = 0; i < m.count(); ++i) EXPECT_EQ(m.region(i).URL, ImageMapModel::noTarget());
  }
}

TEST(ImageMapDrawing, ClicksSelectAndNeverTouchADiscardedRegion) {
  using K = Ev::Kind;
  // Drawing from 10,10 to 50,40 leaves the new rectangle selected, which the following press
  // relies on.
  ImageMapModel m = play(MapTool::Rectangle, {{K::Down, 10, 10}, {K::Up, 50, 40}});
  m.mouseDown(20, 20);  // inside the selected region: it is grabbed, not redrawn
  EXPECT_EQ(m.state(), DrawState::Moving);
  m.mouseUp(20, 20);
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(m.selected(), 0);

  // A click elsewhere clears the selection and makes nothing.
  m.mouseDown(150, 80);
  EXPECT_EQ(m.selected(), -1);
  m.mouseUp(150, 80);
  // A double click on an empty spot neither creates a region nor selects one.
  m.doubleClick(150, 80);
  EXPECT_EQ(m.count(), 1);
  EXPECT_EQ(m.selected(), -1);

  // A double click on the region after a click without a drag selects it.
  m.mouseDown(30, 30);
  m.mouseUp(30, 30);
  m.doubleClick(30, 30);
  EXPECT_EQ(m.selected(), 0);
  EXPECT_EQ(areas(m), "\"RECT\" COORDS=\"10,10,50,40\";");

  // After a drag a double click selects nothing new.
  m.select(-1);
  // With nothing selected, a press at 100,50 starts a new rectangle instead of grabbing one;
  // releasing at 150,90 makes region 1.
  m.mouseDown(100, 50);
  m.mouseUp(150, 90);  // a second region
  m.select(-1);
  // 60,60 lies outside regions 0 and 1, so this drag draws region 2, which becomes the selection.
  m.mouseDown(60, 60);
  m.mouseMove(90, 90);
  m.mouseUp(90, 90);  // a third one, selected
  // Region 0 lies under 30,30, yet after the drag the selection stays on region 2.
  m.doubleClick(30, 30);
  EXPECT_EQ(m.selected(), 2);

  // With the polygon tool a lone double click selects what lies under it.
  m.setTool(MapTool::Polygon);
  // The press at 20,20 falls inside region 0. The count staying 3 shows that the press and double
  // click left no polygon behind.
  m.mouseDown(20, 20);
  m.doubleClick(20, 20);
  EXPECT_EQ(m.selected(), 0);
  EXPECT_EQ(m.count(), 3);
}

// ---- hit testing ----

TEST(ImageMapHits, HandlesInsideAndOutside) {
  // Handles of a box shape are numbered 1 to 8 clockwise from the top-left corner, with 4 the
  // right middle and 5 the bottom-right. Polygon vertices are returned as the negative 1-based
  // vertex index, so -3 is vertex 3 at 40,40. Handles are caught a few pixels away, for example
  // 52,8 for the corner 50,10.
  const auto rectSpot = rect(10, 10, 50, 40, "");
  const auto circleSpot = circle(80, 40, 120, 80, "");
  // The notch polygon is concave: its fourth vertex 20,10 cuts a V up from the bottom edge, so
  // 20,30 lies in the gap. The reversed list checks that winding direction does not change the
  // result.
  const auto notch = poly({{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}}, "");
  const auto reversed = poly({{0, 40}, {20, 10}, {40, 40}, {40, 0}, {0, 0}}, "");
  struct Case {
    const char* name;
    const HotSpot* spot;
    int x, y, hit;
  };
  const std::vector<Case> cases = {
      {"rect top-left handle", rectSpot.get(), 11, 12, 1},
      {"rect top-middle", rectSpot.get(), 30, 9, 2},
      {"rect top-right", rectSpot.get(), 52, 8, 3},
      {"rect right-middle", rectSpot.get(), 50, 25, 4},
      {"rect bottom-right", rectSpot.get(), 50, 40, 5},
      {"rect bottom-middle", rectSpot.get(), 30, 42, 6},
      {"rect bottom-left", rectSpot.get(), 10, 40, 7},
      {"rect left-middle", rectSpot.get(), 8, 25, 8},
      {"rect inside", rectSpot.get(), 20, 30, HitInside},
      {"rect edge counts as inside", rectSpot.get(), 40, 10, HitInside},
      {"rect outside", rectSpot.get(), 60, 30, HitOutside},
      {"circle handle", circleSpot.get(), 120, 60, 4},
      {"circle inside", circleSpot.get(), 110, 70, HitInside},
      {"circle corner of its box is outside", circleSpot.get(), 85, 45, HitOutside},
      {"polygon vertex 3", notch.get(), 41, 39, -3},
      {"polygon body", notch.get(), 35, 20, HitInside},
      {"polygon notch is outside", notch.get(), 20, 30, HitOutside},
      {"reversed winding body", reversed.get(), 35, 20, HitInside},
      {"reversed winding notch", reversed.get(), 20, 30, HitOutside},
      {"polygon far outside", notch.get(), 90, 90, HitOutside},
  };
  for (const Case& c : cases) EXPECT_EQ(c.spot->testPoint(c.x, c.y), c.hit) << c.name;

  // regionAt scans the list in order and returns the first hit, or -1 when no region lies under
  // the point. Its picture bounds are never set here.
  ImageMapModel m;
  m.append(rect(10, 10, 50, 40, ""));
  m.append(rect(30, 30, 80, 80, ""));
  EXPECT_EQ(m.regionAt(35, 35), 0) << "the first region in list order wins";
  EXPECT_EQ(m.regionAt(70, 70), 1);
  EXPECT_EQ(m.regionAt(190, 5), -1);
}

// ---- moving ----

TEST(ImageMapMoving, RegionsStayInsideThePicture) {
  const PictureBounds bounds{100, 100};
  struct Case {
    const char* name;
    std::function<QString()> run;
    QString expected;
  };
  // Formats a box shape's corners as x1,y1,x2,y2 for comparison.
  auto box = [](const BoxHotSpot& b) { return QStringLiteral("%1,%2,%3,%4").arg(b.x1).arg(b.y1).arg(b.x2).arg(b.y2); };
  const std::vector<Case> cases = {
      {"rect against the right edge keeps its width", [&] {
         // A move shifts the region by the mouse delta from last. The delta is +20, which would
         // put the rectangle at 80..110, so it is stopped with x2 at 100 and its width of 30 kept,
         // giving 70..100.
         auto r = rect(60, 10, 90, 30, "");
         QPoint last(75, 20);
         r->move(HitInside, 95, 20, bounds, last);
         return box(*r);
       }, "70,10,100,30"},
      {"rect against the top left corner", [&] {
         // The delta is -20,-15, which would reach -10,-5, so the 20 by 20 rectangle is stopped at
         // the top-left corner.
         auto r = rect(10, 10, 30, 30, "");
         QPoint last(20, 20);
         r->move(HitInside, 0, 5, bounds, last);
         return box(*r);
       }, "0,0,20,20"},
      {"rect handle crossing, corrected", [&] {
         // Handle 5, the bottom-right corner, dragged to 5,4 puts x2,y2 above and left of x1,y1 =
         // 10,10. correct() swaps the coordinates back into order.
         auto r = rect(10, 10, 30, 30, "");
         QPoint last(30, 30);
         r->move(5, 5, 4, bounds, last);
         r->correct();
         return box(*r);
       }, "5,4,10,10"},
      {"circle moved out of the picture does not move", [&] {
         // Unlike a rectangle, a circle whose moved box (85..105) would leave the picture is not
         // moved at all.
         auto c = circle(70, 70, 90, 90, "");
         QPoint last(80, 80);
         c->move(HitInside, 95, 80, bounds, last);
         return box(*c);
       }, "70,70,90,90"},
      {"circle corner keeps it square", [&] {
         // Dragging the corner handle to 40,35 gives an extent of 30 by 25, and the box is kept
         // square on the larger side, giving 10,10,40,40.
         auto c = circle(10, 10, 30, 30, "");
         QPoint last(30, 30);
         c->move(5, 40, 35, bounds, last);
         return box(*c);
       }, "10,10,40,40"},
      {"polygon moved out of the picture does not move", [&] {
         // Vertex 2 at 90,10 would reach 105, so nothing moves. last also stays 50, so the
         // rejected move does not advance the drag's reference point.
         auto p = poly({{10, 10}, {90, 10}, {50, 50}}, "");
         QPoint last(50, 20);
         p->move(HitInside, 65, 20, bounds, last);
         return QStringLiteral("%1,%2 last %3").arg(p->X(2)).arg(p->Y(2)).arg(last.x());
       }, "90,10 last 50"},
      {"polygon vertex follows the mouse", [&] {
         // Handle -3 is vertex 3, at 50,50, and it is placed exactly at the mouse.
         auto p = poly({{10, 10}, {90, 10}, {50, 50}}, "");
         QPoint last(50, 50);
         p->move(-3, 55, 70, bounds, last);
         return QStringLiteral("%1,%2").arg(p->X(3)).arg(p->Y(3));
       }, "55,70"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(ImageMapMoving, DragThroughTheModel) {
  using K = Ev::Kind;
  ImageMapModel m;
  m.bounds = {100, 100};
  // The model's 100 by 100 bounds survive play, because only a zero width is replaced there.
  m = play(MapTool::Rectangle, {{K::Down, 60, 10}, {K::Up, 90, 30}}, m);
  // Dragged far to the right and back a little: stopped at the edge, width kept.
  m.mouseDown(75, 20);
  m.mouseMove(99, 25);
  m.mouseMove(100, 25);
  m.mouseUp(100, 25);
  // The cast holds because region 0 was drawn with the rectangle tool.
  const auto& r = static_cast<const RectangleHotSpot&>(m.region(0));
  EXPECT_EQ(r.x2, 100);
  EXPECT_EQ(r.x2 - r.x1, 30);
  EXPECT_EQ(r.y1, 15);
}

// ---- the list ----

TEST(ImageMapList, DeleteAndReorder) {
  // listEntry formats the 1-based position, a shape letter (R, C or P) and the URL. deleteSelected
  // and moveSelected return false when there is nothing to do.
  ImageMapModel m;
  m.append(rect(0, 0, 10, 10, "a"));
  m.append(circle(0, 0, 10, 10, "b"));
  m.append(poly({{0, 0}, {5, 0}, {0, 5}}, "c"));
  EXPECT_EQ(m.listEntry(0), "1 R -- a");
  EXPECT_EQ(m.listEntry(2), "3 P -- c");
  EXPECT_FALSE(m.deleteSelected()) << "nothing selected";

  m.select(2);
  ASSERT_TRUE(m.deleteSelected());
  // With three regions and index 2 deleted, the selection moves to the new last index, 1.
  EXPECT_EQ(m.selected(), 1) << "deleting the last selects the new last";
  EXPECT_EQ(m.listEntry(1), "2 C -- b");

  // Moving up swaps the circle with the rectangle above it, and the selection follows the moved
  // region to index 0.
  EXPECT_TRUE(m.moveSelected(-1));
  EXPECT_EQ(m.selected(), 0);
  EXPECT_EQ(m.listEntry(0), "1 C -- b");
  EXPECT_FALSE(m.moveSelected(-1)) << "not beyond the top";

  m.select(0);
  ASSERT_TRUE(m.deleteSelected());
  // After index 0 is deleted, the rectangle moves up into index 0 and stays selected. Deleting the
  // only region leaves the selection at -1.
  EXPECT_EQ(m.selected(), 0) << "the region now at the same place";
  EXPECT_EQ(m.listEntry(0), "1 R -- a");
  EXPECT_FALSE(m.moveSelected(1)) << "nothing to reorder with one region";
  ASSERT_TRUE(m.deleteSelected());
  EXPECT_EQ(m.selected(), -1);
  EXPECT_EQ(m.count(), 0);
}

TEST(ImageMapPolygon, VerticesFromOne) {
  // Vertex indices start at 1. delPoint keeps a lone first vertex, and setX beyond the end grows
  // the polygon: setX(4, ...) on one vertex gives four. x1() and y1() read vertex 1.
  PolygonHotSpot p;
  p.addPoint(1, 2);
  p.delPoint();
  EXPECT_EQ(p.nPoints(), 1) << "the first vertex stays";
  p.setX(4, 7);
  EXPECT_EQ(p.nPoints(), 4);
  EXPECT_EQ(p.X(4), 7);
  EXPECT_EQ(p.x1(), 1);
  EXPECT_EQ(p.y1(), 2);
}

}  // namespace
}  // namespace vt
