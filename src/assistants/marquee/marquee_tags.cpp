/*
 * Builds marquee start and end tags from the remembered attributes, and parses and formats the
 * numbers typed into the dialog's boxes. marqueeStartTag walks a table kept in MarqueeAttribute
 * order, so include index i and table row i name the same attribute.
 */
#include "assistants/marquee/marquee_tags.h"

#include <cmath>

namespace vt {

namespace {
struct Written {
  const char* name;
  QString MarqueeMemory::*value;
  const char* suffix;
};
// Rows must stay in MarqueeAttribute order. The suffix follows the value, so a height of 10 is
// written HEIGHT=10%.
const std::array<Written, MarqueeAttributeCount> Attributes{{
    {"BEHAVIOR", &MarqueeMemory::behavior, ""},
    {"LOOP", &MarqueeMemory::loop, ""},
    {"SCROLLAMOUNT", &MarqueeMemory::scrollAmount, ""},
    {"SCROLLDELAY", &MarqueeMemory::scrollDelay, ""},
    {"DIRECTION", &MarqueeMemory::direction, ""},
    {"HEIGHT", &MarqueeMemory::height, "%"},
    {"WIDTH", &MarqueeMemory::width, "%"},
    {"VSPACE", &MarqueeMemory::vspace, ""},
    {"BGCOLOR", &MarqueeMemory::color, ""},
    {"ALIGN", &MarqueeMemory::align, ""},
}};
}  // namespace

QString marqueeStartTag(const TagStyle& style, const MarqueeMemory& memory) {
  QString text = QStringLiteral("<MARQUEE");
  for (int i = 0; i < MarqueeAttributeCount; ++i) {
    if (!memory.include[size_t(i)]) continue;
    const Written& a = Attributes[size_t(i)];
    text += QLatin1Char(' ') + QLatin1String(a.name) + QLatin1Char('=') + memory.*(a.value) +
            QLatin1String(a.suffix);
  }
  text += QLatin1Char('>');
  // Values are lower-cased along with the names: behavior Scroll and height 10 give <marquee
  // behavior=scroll height=10%>.
  return style.lowerCase ? text.toLower() : text;
}

QString marqueeEndTag(const TagStyle& style) {
  return style.lowerCase ? QStringLiteral("</marquee>") : QStringLiteral("</MARQUEE>");
}

// Accepts leading blanks, a sign, then digits with at most one point: " -12.5px" gives -12.5, "7."
// gives 7, ".5" gives 0.5, and "px" or "+" give 0.
double marqueeLeadingNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  bool digits = false;
  while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, digits = true;
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, digits = true;
  }
  if (!digits) return 0;
  QString number = text.mid(start, i - start);
  if (number.endsWith(QLatin1Char('.'))) number.chop(1);
  const double value = number.toDouble();
  // A value too large to be finite counts as no number.
  return std::isfinite(value) ? value : 0;
}

QString marqueeNumberText(double value) {
  // Negative zero also compares equal to 0, so both print as "0".
  if (value == 0) return QStringLiteral("0");
  return QString::number(value, 'g', 15);
}

QString marqueeHeightOnLeave(const QString& text) {
  double value = marqueeLeadingNumber(text);
  if (value > 100) value = 100;
  if (value < 1) value = 1;
  // "250" gives 100, "0.5" gives 1, "45.9" gives 45, and an empty box gives 1.
  return marqueeNumberText(std::trunc(value));
}

QString marqueeColorDigits(const QString& label) {
  QString digits;
  for (QChar c : label) {
    const ushort u = c.toUpper().unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F')) digits += QChar(u);
  }
  return digits;
}

}  // namespace vt
