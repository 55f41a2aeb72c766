/*
 * Turns the Background Assistant's record into text and reads the page around it. Item captions,
 * attribute names and sample texts come from one table indexed by ColorItemIndex. The component
 * helpers convert between a 0 to 255 value and its two-digit hex or three-digit decimal box text.
 * bodyTagText puts the record together as a BODY start tag, bodyTagForInsertion trims it for
 * insertion, and bodyStartTagSpan finds an existing BODY start tag in a page. The image-type check
 * and its question decide whether a chosen background image needs a GIF copy.
 */
#include "assistants/color/color_tags.h"

#include "settings/helpers.h"

namespace vt {

namespace {
struct ItemText {
  const char* caption;
  const char* attribute;
  const char* sample;
};
// Rows follow ColorItemIndex order; the background row has no sample because the preview shows it
// as the page itself.
constexpr std::array<ItemText, ColorItemCount> ItemTexts{{
    {"Text", "TEXT", "Text Color Sample"},
    {"Link", "LINK", "Link Color Sample"},
    {"Visited link", "VLINK", "Visited Link Color Sample"},
    {"Active link", "ALINK", "Active Link Color Sample"},
    {"Background", "BGCOLOR", ""},
}};

// Any character that is not a hex digit counts as 0, so a partly typed box still gives a value.
int hexDigit(QChar c) {
  const ushort u = c.toUpper().unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return 0;
}
}  // namespace

// at() throws std::out_of_range for an index outside 0 to 4 instead of reading past the table.
QString colorItemCaption(int index) { return QString::fromLatin1(ItemTexts.at(size_t(index)).caption); }
QString colorItemAttribute(int index) {
  return QString::fromLatin1(ItemTexts.at(size_t(index)).attribute);
}
QString colorItemSample(int index) { return QString::fromLatin1(ItemTexts.at(size_t(index)).sample); }

QString componentText(int value, ColorBase base) {
  // Out-of-range values are clamped first, so 300 shows as "FF" in Hex and "255" in Decimal; 10
  // shows as "0A" and "010".
  value = qBound(0, value, 255);
  if (base == ColorBase::Hex) return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
  return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString colorCode(const ColorItem& item) {
  return componentText(item.red, ColorBase::Hex) + componentText(item.green, ColorBase::Hex) +
         componentText(item.blue, ColorBase::Hex);
}

QString colorLabelText(const ColorItem& item, ColorBase base) {
  // Red 255, green 128, blue 0 shows as "[FF8000]" in Hex and "[255,128,000]" in Decimal.
  if (base == ColorBase::Hex) return QLatin1Char('[') + colorCode(item) + QLatin1Char(']');
  return QLatin1Char('[') + componentText(item.red, base) + QLatin1Char(',') +
         componentText(item.green, base) + QLatin1Char(',') + componentText(item.blue, base) +
         QLatin1Char(']');
}

int componentValue(const QString& text, ColorBase base) {
  if (base == ColorBase::Hex) {
    // Only the first two characters count: "1G" gives 1*16 + 0 = 16, and "FFF" gives 255.
    const QString t = text.left(2);
    int value = 0;
    for (QChar c : t) value = value * 16 + hexDigit(c);
    return qMin(value, 255);
  }
  int value = 0;
  for (QChar c : text.trimmed()) {
    if (c.unicode() < '0' || c.unicode() > '9') break;
    // Reading stops at the first non-digit, so "12a" gives 12; capping at 1000 keeps a long run of
    // digits from overflowing, and the result is then capped to 255.
    value = qMin(value * 10 + (c.unicode() - '0'), 1000);
  }
  return qMin(value, 255);
}

bool componentKeyAccepted(QChar c, ColorBase base) {
  const ushort u = c.unicode();
  // Upper-case A to F only; callers upper-case the typed character first.
  if (u >= '0' && u <= '9') return true;
  return base == ColorBase::Hex && u >= 'A' && u <= 'F';
}

QString bodyTagText(const TagStyle& style, const ColorSelectRecord& record, bool useFullPath) {
  const QChar quote = QLatin1Char('"');
  // The style is applied to the tag and attribute names only, never to the quoted values; a white
  // background gives BGCOLOR="#FFFFFF".
  QString text = style(QStringLiteral("<BODY ")) + style(QStringLiteral("BGCOLOR=")) +
                 quote + QLatin1Char('#') + colorCode(record.items[BackgroundItem]) + quote;
  if (!record.image.isEmpty()) {
    text += style(QStringLiteral(" BACKGROUND=")) + quote;
    if (useFullPath) {
      text += style(QStringLiteral("FILE://")) + QString(record.image).replace(QLatin1Char('\\'), QLatin1Char('/'));
    } else {
      const SplitPathResult parts = splitPath(record.image);
      text += parts.name;
      // splitPath returns a lone "." as the extension of a name without one, and that dot is left
      // out.
      if (parts.extension != QLatin1String(".")) text += parts.extension;
    }
    text += quote;
  }
  // The four text colours always follow BGCOLOR and BACKGROUND, in the fixed order TEXT, LINK,
  // VLINK, ALINK.
  for (int i : {TextItem, LinkItem, VisitedLinkItem, ActiveLinkItem}) {
    text += style(QLatin1Char(' ') + colorItemAttribute(i) + QLatin1Char('=')) + quote +
            QLatin1Char('#') + colorCode(record.items[size_t(i)]) + quote;
  }
  return text + QStringLiteral(" >");
}

QString bodyTagForInsertion(const QString& boxText) {
  // "<BODY BGCOLOR=\"#FFFFFF\" >" becomes "<BODY BGCOLOR=\"#FFFFFF\">"; text without the final "
  // >" goes in unchanged.
  if (boxText.endsWith(QLatin1String(" >"))) return boxText.left(boxText.size() - 2) + QLatin1Char('>');
  return boxText;
}

namespace {

// True when text at i opens a tag named name ("<name" then a blank, "/" or ">").
bool opensTag(const QString& text, qsizetype i, QLatin1StringView name) {
  const qsizetype after = i + 1 + name.size();
  // The character after the name must exist, so a bare "<body" at the very end of the page never
  // counts.
  if (after >= text.size() || text.at(i) != u'<') return false;
  if (QStringView(text).mid(i + 1, name.size()).compare(name, Qt::CaseInsensitive) != 0) return false;
  const QChar c = text.at(after);
  return c.isSpace() || c == u'>' || c == u'/';
}

}  // namespace

std::optional<TextSpan> bodyStartTagSpan(const QString& page) {
  qsizetype i = 0;
  while ((i = page.indexOf(QLatin1Char('<'), i)) >= 0) {
    // A comment with no closing "-->" hides the rest of the page, so no tag is found after it.
    if (QStringView(page).mid(i, 4) == QLatin1String("<!--")) {
      const qsizetype close = page.indexOf(QLatin1String("-->"), i + 4);
      if (close < 0) return std::nullopt;
      i = close + 3;
      continue;
    }
    bool skipped = false;
    for (QLatin1StringView raw : {QLatin1StringView("script"), QLatin1StringView("style")}) {
      if (!opensTag(page, i, raw)) continue;
      // The search resumes just past "</", so the closing tag is seen as a plain tag and skipped;
      // an unclosed SCRIPT or STYLE ends the search with nothing.
      const qsizetype close = page.indexOf(QLatin1String("</") + raw, i + 1, Qt::CaseInsensitive);
      if (close < 0) return std::nullopt;
      i = close + 2;
      skipped = true;
    }
    if (skipped) continue;
    if (opensTag(page, i, QLatin1StringView("body"))) {
      QChar quote;
      // Quotes are tracked so that a ">" inside a quoted attribute value does not end the tag; a
      // tag still open at the end of the page gives nothing.
      for (qsizetype k = i + 5; k < page.size(); ++k) {
        const QChar c = page.at(k);
        if (!quote.isNull()) {
          if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
          quote = c;
        } else if (c == u'>') {
          return TextSpan{i, k + 1};
        }
      }
      return std::nullopt;
    }
    ++i;
  }
  return std::nullopt;
}

bool isBackgroundImageType(const QString& path) {
  // What today's browsers show; anything else is offered a GIF copy.
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // A path with no dot, or one ending in a dot, has an empty extension and is never accepted.
  const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toUpper();
  for (const char* shown : {"JPG", "JPEG", "GIF", "PNG", "WEBP", "SVG"})
    if (extension == QLatin1String(shown)) return true;
  return false;
}

QString wrongImageTypeQuestion(const QString& path) {
  // The question uses CRLF pairs for its blank lines between paragraphs.
  const QString crlf2 = QStringLiteral("\r\n\r\n");
  return QStringLiteral("The image file you selected, \"") + path +
         QStringLiteral("\" is the wrong type for use as a background.") + crlf2 +
         QStringLiteral("Most browsers will accept \".gif\" format files for graphics operations. "
                        "Some may also accept \".jpg\" files.") +
         crlf2 + QStringLiteral("Veltrane Pro can convert the file to an appropriate format.") +
         crlf2 +
         QStringLiteral("Would you like an opportunity to save a copy of your file as a \".gif\" image?");
}

}  // namespace vt
