#pragma once
// The inline-image tag and the anchor start tag: the record of the image
// dialog, its alignment table and the texts built from them.

#include <QString>
#include <array>
#include "text/tag_style.h"

namespace vt {

// What "Repeat last command" records for the image and anchor commands.
inline constexpr int LastCommandAnchor = 3;
inline constexpr int LastCommandImage = 4;

struct ImageAttributes {
  QString url;
  QString alt;
  QString align = QStringLiteral("BOTTOM");
  bool fullPath = false;
  bool forwardSlashes = true;
  bool lowerCase = true;
  qint16 width = 0;
  qint16 height = 0;
  qint16 hspace = 0;
  qint16 vspace = 0;
  bool zeroBorder = false;
  qint16 border = 0;
  bool ismap = false;
  QString mapName;
};

struct ImageAlignment {
  const char* keyword;   // as written in the tag (upper case)
  const char* caption;   // of the option button
  const char* pageWord;  // the alignment the page creator writes
};
// The nine alignments, in the order of the option buttons.
const std::array<ImageAlignment, 9>& imageAlignments();
// A keyword in the case of the tags (lower case with lowerCaseFlag).
QString alignmentKeyword(const TagStyle& style, int index);
// The option index of a stored keyword (any case); Bottom when unknown.
int alignmentIndex(const QString& keyword);

// The tag as the dialog's record gives it, ending in CR LF.
QString imageTagText(const TagStyle& style, const ImageAttributes& attributes);

// Reads the Border box into the record: its number, and whether a border of 0
// is written ("0" typed: yes; an empty box: no; anything else: as it was).
void readBorderBox(const QString& text, ImageAttributes& attributes);
// What the Border box shows for a record.
QString borderBoxText(const ImageAttributes& attributes);

// <A NAME="name">, the fixed parts through the tag case.
QString anchorStartTagText(const TagStyle& style, const QString& name);

}  // namespace vt
