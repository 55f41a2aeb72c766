/*
 * Turns the sixteen fixed frame layouts into HTML text and into geometry. Each layout is an outer
 * frame set whose members are frame numbers, with 0 marking the slot that holds the nested set.
 * frameSetText walks that table and writes one frameTag per member record, and frameDocument wraps
 * the result in a page. frameAreas, frameDividers and frameAtPoint split a unit square by the same
 * percentages, so the setup drawing matches the tags. frameCount, frameSetText and the geometry
 * functions look layouts up through frameLayoutOf, which clamps the index; thumbnailRect and
 * thumbnailAt place the picker's 4 by 4 grid.
 */
#include "assistants/frames/frame_tags.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "settings/program_info.h"

namespace vt {

namespace {

// Every generated line ends in CR LF, including the closing ">" line of each FRAME tag and the
// whole frame-set text.
const QString CrLf = QStringLiteral("\r\n");
// One indentation level: depth 1 gets one step and depth 2 gets two, and a nested FRAMESET line is
// prefixed with one step.
const QString Step = QStringLiteral("    ");

// A frame set from its size list as written ("25%,75%").
FrameSetShape shape(bool rows, const char* sizes, QVector<int> members) {
  // chopped(1) drops the last character of each part, the '%', so "25%,75%" gives percents 25 and
  // 75, while sizes keeps the text unchanged for the tag.
  FrameSetShape set{rows, QString::fromLatin1(sizes), {}, std::move(members)};
  for (const QString& part : set.sizes.split(QLatin1Char(',')))
    set.percents << part.chopped(1).toInt();
  return set;
}
FrameSetShape rows(const char* sizes, QVector<int> members) { return shape(true, sizes, std::move(members)); }
FrameSetShape cols(const char* sizes, QVector<int> members) { return shape(false, sizes, std::move(members)); }

const std::array<FrameLayout, LayoutCount>& layouts() {
  // One row per layout: the outer shape, whether a nested set exists, and the nested shape. In
  // layout 2, for example, the left 25% column is the nested set, with rows of frames 2, 3 and 4,
  // and the right 75% column is frame 1. The frame numbers in each layout run from 1 without gaps,
  // which frameAreas' sorting relies on.
  static const std::array<FrameLayout, LayoutCount> table = {{
      {rows("50%,50%", {1, 2}), false, {}},
      {rows("25%,50%,25%", {1, 2, 3}), false, {}},
      {cols("25%,75%", {0, 1}), true, rows("33%,33%,33%", {2, 3, 4})},
      {rows("33%,67%", {0, 1}), true, cols("33%,33%,33%", {2, 3, 4})},
      {cols("50%,50%", {1, 2}), false, {}},
      {cols("25%,50%,25%", {1, 2, 3}), false, {}},
      {cols("25%,75%", {0, 1}), true, rows("50%,50%", {2, 3})},
      {rows("67%,33%", {1, 0}), true, cols("50%,50%", {2, 3})},
      {cols("25%,75%", {1, 2}), false, {}},
      {rows("25%,75%", {1, 2}), false, {}},
      {cols("25%,75%", {1, 0}), true, rows("50%,50%", {2, 3})},
      {rows("25%,75%", {1, 0}), true, cols("50%,50%", {2, 3})},
      {cols("75%,25%", {1, 2}), false, {}},
      {rows("75%,25%", {1, 2}), false, {}},
      {cols("75%,25%", {0, 1}), true, rows("50%,50%", {2, 3})},
      {rows("75%,25%", {0, 1}), true, cols("50%,50%", {2, 3})},
  }};
  return table;
}

QString startTag(const TagStyle& style, const FrameSetShape& set) {
  // Styled as one piece, e.g. <FRAMESET COLS="25%,75%">, so the tag case applies to the attribute
  // name as well.
  return style(QStringLiteral("<FRAMESET ") + (set.rows ? QStringLiteral("ROWS") : QStringLiteral("COLS")) +
               QStringLiteral("=\"") + set.sizes + QStringLiteral("\">"));
}

// The parts of a rectangle a frame set divides it into (percentages taken as
// shares of their sum, so 33,33,33 gives thirds).
QVector<QRectF> split(const QRectF& r, const FrameSetShape& set) {
  // Percentages are divided by their sum, so 33,33,33 (sum 99) gives exact thirds. For 25,75
  // across a unit width, the parts are 0 to 0.25 and 0.25 to 1.
  double total = 0;
  for (int p : set.percents) total += p;
  QVector<QRectF> parts;
  double at = 0;
  for (int p : set.percents) {
    const double from = at / total, to = (at + p) / total;
    at += p;
    if (set.rows)
      parts << QRectF(QPointF(r.left(), r.top() + from * r.height()),
                      QPointF(r.right(), r.top() + to * r.height()));
    else
      parts << QRectF(QPointF(r.left() + from * r.width(), r.top()),
                      QPointF(r.left() + to * r.width(), r.bottom()));
  }
  return parts;
}

// The leading number of a text ("12px" 12, "abc" 0): margins and spacing are
// written only when it is above 0.
double leadingNumber(const QString& text) {
  // Matches optional leading space, an optional sign, and digits with an optional fraction or a
  // bare ".5". " 12px" reads 12, "-3" reads -3 and so is not written, and "abc" reads 0.
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace

const FrameLayout& frameLayoutOf(int layout) {
  // An out-of-range index is pulled to the nearest layout: -1 reads as layout 0 and 20 as layout
  // 15.
  return layouts().at(size_t(std::clamp(layout, 0, LayoutCount - 1)));
}

int frameCount(int layout) {
  const FrameLayout& l = frameLayoutOf(layout);
  int n = 0;
  // Outer members above 0 are frames, and every nested member is a frame. Layout 2 counts 1 outer
  // frame plus 3 nested frames, giving 4.
  for (int m : l.outer.members) n += m > 0 ? 1 : 0;
  if (l.hasNested) n += int(l.nested.members.size());
  return n;
}

QString frameTag(const TagStyle& style, const FrameRecord& record, int depth) {
  QString indent;
  for (int i = 0; i < depth; ++i) indent += Step;
  QString text = indent + style("<FRAME ");
  // Each attribute goes on its own line at the tag's indent. valued leaves a trailing space after
  // the closing quote, which is trimmed off the final attribute before ">".
  auto line = [&](const QString& attribute) { text += CrLf + indent + attribute; };
  auto valued = [&](const char* name, const QString& value) {
    line(style(name) + QStringLiteral("=\"") + value + QStringLiteral("\" "));
  };
  // An empty source is still written, with placeholder text, so every frame has an SRC.
  valued("SRC", record.source.isEmpty() ? QStringLiteral("Insert URL for this frame") : record.source);
  if (!record.name.isEmpty()) valued("NAME", record.name);
  // The value is written as typed, e.g. "12px". The number only decides whether the attribute
  // appears at all.
  if (leadingNumber(record.marginWidth) > 0) valued("MARGINWIDTH", record.marginWidth);
  if (leadingNumber(record.marginHeight) > 0) valued("MARGINHEIGHT", record.marginHeight);
  if (leadingNumber(record.frameSpacing) > 0) valued("FRAMESPACING", record.frameSpacing);
  // With no border choice, FRAMEBORDER="YES" is written anyway, styled as a whole.
  if (!record.border.isEmpty())
    valued("FRAMEBORDER", record.border);
  else
    line(style("FRAMEBORDER=\"YES\""));
  if (!record.scrolling.isEmpty()) valued("SCROLLING", style(record.scrolling));
  // The resize text is compared without regard to case, and NORESIZE is written as a bare
  // attribute.
  if (record.resize.compare(QLatin1String("NORESIZE"), Qt::CaseInsensitive) == 0)
    line(style("NORESIZE"));
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text + CrLf + indent + QLatin1Char('>');
}

QString frameSetText(const TagStyle& style, int layout, const FrameRecordSet& frames) {
  const FrameLayout& l = frameLayoutOf(layout);
  const QString end = style("</FRAMESET>");
  // Frame numbers 1 to 4 map to array slots 0 to 3; at() throws for any other number.
  auto record = [&](int frame) -> const FrameRecord& { return frames.at(size_t(frame - 1)); };
  QStringList lines;
  lines << startTag(style, l.outer);
  // Members are written in table order, not frame order. Layout 7, for example, writes frame 1
  // before the nested set that holds frames 2 and 3.
  for (int member : l.outer.members) {
    if (member > 0) {
      lines << frameTag(style, record(member), 1);
      continue;
    }
    lines << Step + startTag(style, l.nested);
    for (int inner : l.nested.members) lines << frameTag(style, record(inner), 2);
    lines << Step + end;
  }
  lines << end;
  return lines.join(CrLf) + CrLf;
}

QString frameDocument(const TagStyle& style, const QString& frameSetText) {
  QString t;
  auto line = [&](const QString& s) { t += s + CrLf; };
  line(style("<HTML>"));
  line(style("<HEAD>"));
  line(style("<TITLE> </TITLE>"));
  // Only the opening part of the META line goes through style; the editor text and MakerAddress
  // are appended unchanged.
  line(style("<META NAME=\"EDITOR\" CONTENT=\"") + QStringLiteral("Veltrane Pro - ") +
       QString::fromLatin1(MakerAddress) + QStringLiteral("\">"));
  line(style("</HEAD>"));
  line(QString());
  // frameSetText already ends with CR LF, so it is appended without the line helper.
  t += frameSetText;
  line(QString());
  line(style("<NOFRAMES>"));
  line(QStringLiteral(
      "This is where to put text that browsers without frames support will display."));
  line(style("</NOFRAMES>"));
  line(QString());
  line(style("</HTML>"));
  return t;
}

QVector<FrameArea> frameAreas(int layout) {
  const FrameLayout& l = frameLayoutOf(layout);
  QVector<FrameArea> areas;
  // The outer split's rectangles line up index for index with outer.members, so a 0 member's
  // rectangle is the one the nested set divides.
  const QVector<QRectF> outer = split(QRectF(0, 0, 1, 1), l.outer);
  for (qsizetype i = 0; i < l.outer.members.size(); ++i) {
    if (l.outer.members[i] > 0) {
      areas.append({l.outer.members[i], outer[i]});
      continue;
    }
    const QVector<QRectF> inner = split(outer[i], l.nested);
    for (qsizetype j = 0; j < l.nested.members.size(); ++j)
      areas.append({l.nested.members[j], inner[j]});
  }
  // After sorting, areas[k] holds frame k+1, because each layout numbers its frames 1 to n.
  std::sort(areas.begin(), areas.end(),
            [](const FrameArea& a, const FrameArea& b) { return a.frame < b.frame; });
  return areas;
}

QVector<QLineF> frameDividers(int layout) {
  const FrameLayout& l = frameLayoutOf(layout);
  QVector<QLineF> lines;
  auto dividers = [&](const QVector<QRectF>& parts, bool rowsSplit) {
    // For n parts there are n-1 dividers. Each runs along the leading edge of parts 1 onward: the
    // top edge for rows and the left edge for columns.
    for (qsizetype i = 1; i < parts.size(); ++i) {
      const QRectF& r = parts[i];
      lines << (rowsSplit ? QLineF(r.topLeft(), r.topRight()) : QLineF(r.topLeft(), r.bottomLeft()));
    }
  };
  const QVector<QRectF> outer = split(QRectF(0, 0, 1, 1), l.outer);
  dividers(outer, l.outer.rows);
  for (qsizetype i = 0; i < l.outer.members.size(); ++i)
    if (l.outer.members[i] == 0) dividers(split(outer[i], l.nested), l.nested.rows);
  return lines;
}

int frameAtPoint(int layout, QPointF p) {
  // Points on an edge or outside belong to the nearest frame.
  p.setX(std::clamp(p.x(), 0.0, 1.0));
  // The distance is the horizontal gap plus the vertical gap, which is 0 inside an area. Because
  // areas are sorted and the comparison is strict, a point on a shared edge goes to the lower
  // frame number.
  p.setY(std::clamp(p.y(), 0.0, 1.0));
  // Frame 1 is the answer if no area is closer, which never happens, since every point inside the
  // square has distance 0 to some area.
  int best = 1;
  double bestDistance = 1e9;
  for (const FrameArea& a : frameAreas(layout)) {
    const double dx = std::max({a.rect.left() - p.x(), 0.0, p.x() - a.rect.right()});
    const double dy = std::max({a.rect.top() - p.y(), 0.0, p.y() - a.rect.bottom()});
    const double d = dx + dy;
    if (d < bestDistance) {
      bestDistance = d;
      best = a.frame;
    }
  }
  return best;
}

QRectF thumbnailRect(int layout) {
  // Layouts fill the grid column by column at a pitch of 96 by 72 units. Layout 5 is column 1, row
  // 1, giving the rectangle (104, 80, 80, 56).
  const int column = layout / 4, row = layout % 4;
  return QRectF(8 + 96 * column, 8 + 72 * row, 80, 56);
}

int thumbnailAt(QPointF point) {
  // Edges count as inside. Points in the gaps between thumbnails or in the margin return -1.
  for (int layout = 0; layout < LayoutCount; ++layout) {
    const QRectF r = thumbnailRect(layout);
    if (point.x() >= r.left() && point.x() <= r.right() && point.y() >= r.top() &&
        point.y() <= r.bottom())
      return layout;
  }
  return -1;
}

QString frameSourceReference(const QString& path, const SourceOptions& options, bool lowerCaseHtml) {
  QString ref = path;
  if (options.fileNameOnly) {
    // cut is the last '/' or '\'. When there is none, it is -1 and mid(0) keeps the whole path.
    const qsizetype cut = std::max(ref.lastIndexOf(QLatin1Char('/')), ref.lastIndexOf(QLatin1Char('\\')));
    ref = ref.mid(cut + 1);
  }
  // lowerCase applies to the path only. The prefix is added afterwards and is lowered only by
  // lowerCaseHtml.
  if (options.lowerCase) ref = ref.toLower();
  if (options.forwardSlashes) ref.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QString prefix;
  switch (options.prefix) {
    case PrefixFile:
      // An absolute path brings its own slash: file:// + /home/... has three.
      prefix = ref.startsWith(QLatin1Char('/')) ? QStringLiteral("FILE://") : QStringLiteral("FILE:///");
      break;
    case PrefixHttp: prefix = QStringLiteral("HTTP://"); break;
    // PrefixNone, or any other value, writes the reference without a prefix.
    default: break;
  }
  if (lowerCaseHtml) prefix = prefix.toLower();
  return prefix + ref;
}

}  // namespace vt
