#pragma once
// The frame-set builder's records and generators: sixteen fixed layouts, one
// FRAME tag per frame record, the frame-set text of a layout and the document
// around it; the geometry the layout picker and the setup drawing share; and
// the reference written for a chosen source file.

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <array>

#include "text/tag_style.h"

namespace vt {

// One frame's attributes, as typed; a record never filled is all empty.
struct FrameRecord {
  QString source;
  QString name;
  QString marginWidth;
  QString marginHeight;
  QString frameSpacing;
  QString border;     // "yes", "no" or empty
  QString scrolling;  // "yes", "no" or empty (Auto)
  QString resize;     // "NORESIZE" or empty
  bool operator==(const FrameRecord&) const = default;
};

using FrameRecordSet = std::array<FrameRecord, 4>;  // frames 1 to 4

// How a chosen source file is written into the Source URL box.
enum SourcePrefix { PrefixFile = 0, PrefixHttp = 1, PrefixNone = 2 };
struct SourceOptions {
  int prefix = PrefixNone;
  bool fileNameOnly = true;
  bool forwardSlashes = true;
  bool lowerCase = false;
};

// The frame-set builder's state for the run (program.state<FrameBuilderState>()).
struct FrameBuilderState {
  FrameRecordSet frames;
  int layout = 0;      // 0 to 15
  int selected = 0;    // the frame selected in the setup dialog; 0 = none yet
  QString generated;   // the document made; empty = cancelled
  bool advanced = false;
  SourceOptions source;
};

inline constexpr int LayoutCount = 16;

// One frame set: split into rows or columns with the given percentages; each
// member is a frame number, or 0 for the nested set.
struct FrameSetShape {
  bool rows = true;
  QString sizes;  // as written in the tag, "25%,75%"
  QVector<int> percents;
  QVector<int> members;
};
struct FrameLayout {
  FrameSetShape outer;
  bool hasNested = false;
  FrameSetShape nested;
};
const FrameLayout& frameLayoutOf(int layout);
// The number of frames the layout holds (2 to 4).
int frameCount(int layout);

// The FRAME tag of a record at depth 1 (outer set) or 2 (nested set).
QString frameTag(const TagStyle& style, const FrameRecord& record, int depth);
// The frame-set text of a layout, ending with CR LF.
QString frameSetText(const TagStyle& style, int layout, const FrameRecordSet& frames);
// The whole document around a frame-set text.
QString frameDocument(const TagStyle& style, const QString& frameSetText);

// Geometry in a unit square (0..1 both ways): each frame's area, the dividing
// lines, and the frame under a point (the nearest frame for a point outside).
struct FrameArea {
  int frame = 0;
  QRectF rect;
};
QVector<FrameArea> frameAreas(int layout);
QVector<QLineF> frameDividers(int layout);
int frameAtPoint(int layout, QPointF unitPoint);

// The picker: a 384 by 288 unit picture of 4 by 4 thumbnails, 80 by 56 units
// each, filled column by column.
inline constexpr int PickerWidth = 384;
inline constexpr int PickerHeight = 288;
QRectF thumbnailRect(int layout);
// The layout whose thumbnail holds the point (picker units), or -1.
int thumbnailAt(QPointF point);

// A chosen file as the Source URL box takes it. lowerCaseHtml lowers the
// prefix (the lower-case HTML option).
QString frameSourceReference(const QString& path, const SourceOptions& options, bool lowerCaseHtml);

}  // namespace vt
