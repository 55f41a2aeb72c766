/*
 * Builds the tag text for the font, base font and rule assistants, and works out single steps of
 * their size and width boxes. Tag builders read the remembered attributes and apply the tag style.
 * Step functions read a box's number and return the next text, or nothing (or a beep flag) when
 * the step is refused.
 */
#include "assistants/fonts/rule_tags.h"

#include <cmath>
#include <limits>

#include "assistants/common/assistant_values.h"

namespace vt {

namespace {
const QString CrLf = QStringLiteral("\r\n");
// 32767, the top of a signed 16-bit value; up steps of the base font, rule size and rule width
// stop there.
constexpr int MaxNumber = std::numeric_limits<qint16>::max();
}  // namespace

QString fontStartTag(const TagStyle& style, const FontMemory& memory) {
  QString text = QStringLiteral("<FONT");
  if (memory.includeFace) text += QStringLiteral(" FACE=\"") + memory.face + QLatin1Char('"');
  if (memory.includeColor) text += QStringLiteral(" COLOR=\"#") + memory.color + QLatin1Char('"');
  if (memory.includeSize) text += QStringLiteral(" SIZE=\"") + memory.size + QLatin1Char('"');
  text += QLatin1Char('>');
  return style.lowerCase ? text.toLower() : text;
}

QString fontEndTag(const TagStyle& style) {
  return style.lowerCase ? QStringLiteral("</font>") : QStringLiteral("</FONT>");
}

QString fontSizeText(const QString& number, bool minus, bool plus) {
  // Minus wins when both boxes are ticked: ("2", true, true) gives "-2".
  if (minus) return QLatin1Char('-') + number;
  if (plus) return QLatin1Char('+') + number;
  return number;
}

std::optional<QString> fontSizeStep(const QString& number, bool up) {
  const int value = readNumber(number);
  // Up is refused from 7 and down below 2, so "6" up gives "7" and "7" up gives nothing.
  if (up ? value > 6 : value < 2) return std::nullopt;
  return QString::number(up ? value + 1 : value - 1);
}

QString baseFontTagText(const TagStyle& style, const QString& size, bool caretInFirstColumn) {
  return (caretInFirstColumn ? QString() : CrLf) + style(QStringLiteral("<BASEFONT SIZE=")) +
         size + QLatin1Char('>') + CrLf;
}

QString baseFontSizeStep(const QString& text, bool up, bool* beep) {
  const int value = readNumber(text);
  // Only exactly 7 or 32767 and above stop an up step, and only exactly 1 a down step; a refused
  // step returns the same number, e.g. "7" up gives "7" with beep set.
  const bool refused = up ? (value == 7 || value >= MaxNumber) : value == 1;
  if (beep) *beep = refused;
  return QString::number(refused ? value : (up ? value + 1 : value - 1));
}

QString ruleTagText(const TagStyle& style, const RuleMemory& memory, bool caretInFirstColumn) {
  QString text = caretInFirstColumn ? QString() : CrLf;
  text += style(QStringLiteral("<HR"));
  const QString size = memory.size.trimmed();
  const QString width = memory.width.trimmed();
  // Values equal to the defaults are left out: size "2", width "50%", alignment 1 and noShade give
  // "<HR SIZE=2 WIDTH=50% ALIGN=LEFT NOSHADE>" in the tag style, while "1" and "100%" add nothing.
  if (!size.isEmpty() && size != QLatin1String("1")) text += style(QStringLiteral(" SIZE=")) + size;
  if (!width.isEmpty() && width != QLatin1String("100%"))
    text += style(QStringLiteral(" WIDTH=")) + width;
  if (memory.alignment == 1) text += style(QStringLiteral(" ALIGN=LEFT"));
  if (memory.alignment == 2) text += style(QStringLiteral(" ALIGN=RIGHT"));
  if (memory.noShade) text += style(QStringLiteral(" NOSHADE"));
  return text + QLatin1Char('>') + CrLf;
}

std::optional<QString> ruleSizeStep(const QString& text, bool up) {
  const int value = readNumber(text);
  if (up ? value >= MaxNumber : value == 1) return std::nullopt;
  return QString::number(up ? value + 1 : value - 1);
}

std::optional<QString> ruleWidthStep(const QString& text, bool up) {
  const int value = readNumber(text);
  // Steps of ten: "50%" up gives "60%", "15" down gives "5", and "10" down is refused.
  if (up ? value > MaxNumber - 10 : value <= 10) return std::nullopt;
  QString result = QString::number(up ? value + 10 : value - 10);
  if (text.endsWith(QLatin1Char('%'))) result += QLatin1Char('%');
  return result;
}

}  // namespace vt
