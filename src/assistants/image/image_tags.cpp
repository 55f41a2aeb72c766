/*
 * Builds the inline-image tag and the anchor start tag from an ImageAttributes record. Every fixed
 * keyword passes through the TagStyle callable, so its case follows the style, while values such
 * as the URL, alt text and map name are copied as they are. The alignment table links the nine
 * option buttons, the keywords written in tags, and the words the page creator uses.
 */
#include "assistants/image/image_tags.h"

#include "assistants/common/assistant_values.h"

namespace vt {

const std::array<ImageAlignment, 9>& imageAlignments() {
  // Only BOTTOM, TOP and MIDDLE keep a page word of their own; the other six map to "bottom".
  static const std::array<ImageAlignment, 9> table = {{
      {"BOTTOM", "&Bottom", "bottom"},
      {"TOP", "&Top", "top"},
      {"MIDDLE", "&Middle", "middle"},
      {"LEFT", "&Left", "bottom"},
      {"RIGHT", "&Right", "bottom"},
      {"TEXTTOP", "Te&xttop", "bottom"},
      {"ABSMIDDLE", "Absm&iddle", "bottom"},
      {"BASELINE", "Ba&seline", "bottom"},
      {"ABSBOTTOM", "&Absbott&om", "bottom"},
  }};
  return table;
}

// at() throws std::out_of_range for an index outside 0..8.
QString alignmentKeyword(const TagStyle& style, int index) {
  return style(QString::fromLatin1(imageAlignments().at(size_t(index)).keyword));
}

int alignmentIndex(const QString& keyword) {
  const auto& table = imageAlignments();
  // Case-insensitive linear scan. For example, "absmiddle" gives 6, and a word not in the table
  // gives 0 (BOTTOM).
  for (size_t i = 0; i < table.size(); ++i)
    if (keyword.compare(QLatin1String(table[i].keyword), Qt::CaseInsensitive) == 0) return int(i);
  return 0;
}

QString imageTagText(const TagStyle& style, const ImageAttributes& a) {
  auto word = [&](const char* w) { return style(QString::fromLatin1(w)); };
  auto attribute = [&](const char* w, const QString& value) {
    return QLatin1Char(' ') + word(w) + QStringLiteral("=\"") + value + QLatin1Char('"');
  };
  QString tag = QLatin1Char('<') + word("IMG") + attribute("SRC", a.url);
  if (!a.alt.isEmpty()) tag += attribute("ALT", a.alt);
  // BOTTOM is left out in any case, because it is the default.
  if (a.align.toUpper() != QLatin1String("BOTTOM")) tag += attribute("ALIGN", a.align);
  const std::pair<const char*, qint16> sizes[] = {
      {"WIDTH", a.width}, {"HEIGHT", a.height}, {"HSPACE", a.hspace}, {"VSPACE", a.vspace}};
  // Only positive sizes are written. For example, width 120 and height 0 add WIDTH="120" alone.
  for (const auto& [name, value] : sizes)
    if (value > 0) tag += attribute(name, QString::number(value));
  // A positive border wins. Otherwise BORDER="0" is written only when zeroBorder is set.
  if (a.border > 0) tag += attribute("BORDER", QString::number(a.border));
  else if (a.zeroBorder) tag += attribute("BORDER", QStringLiteral("0"));
  if (!a.mapName.isEmpty()) {
    tag += style(QStringLiteral(" USEMAP=\""));
    // '#' is added only when the name has none, so "nav" and "#nav" both end up as "#nav".
    if (!a.mapName.contains(QLatin1Char('#'))) tag += QLatin1Char('#');
    tag += a.mapName + QLatin1Char('"');
  }
  if (a.ismap) tag += QLatin1Char(' ') + word("ISMAP");
  return tag + QStringLiteral(">\r\n");
}

void readBorderBox(const QString& text, ImageAttributes& a) {
  a.border = readNumber(text);
  const QString trimmed = text.trimmed();
  // The check runs after trimming, so " 0 " also sets zeroBorder, while "5" leaves it as it was.
  if (trimmed == QLatin1String("0")) a.zeroBorder = true;
  else if (trimmed.isEmpty()) a.zeroBorder = false;
}

QString borderBoxText(const ImageAttributes& a) {
  if (a.border > 0) return QString::number(a.border);
  return a.zeroBorder ? QStringLiteral("0") : QString();
}

QString anchorStartTagText(const TagStyle& style, const QString& name) {
  return style(QStringLiteral("<A NAME=")) + QLatin1Char('"') + name + QStringLiteral("\">");
}

}  // namespace vt
