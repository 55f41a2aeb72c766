#pragma once
// Fonts and rules: the attributes remembered for the run by the font, base
// font and rule dialogs, and the tags built from them.

#include <QString>
#include <optional>
#include "text/tag_style.h"

namespace vt {

struct FontMemory {
  QString face;
  QString color = QStringLiteral("000000");
  QString size = QStringLiteral("3");  // the number, with "-" or "+" in front when chosen
  bool includeFace = false;
  bool includeColor = false;
  bool includeSize = false;
  bool openedBefore = false;
};

// "<FONT" with the included FACE, COLOR and SIZE, and ">"; the whole text,
// face included, lower-cased under the lower-case option.
QString fontStartTag(const TagStyle& style, const FontMemory& memory);
QString fontEndTag(const TagStyle& style);
// The size text from the size label and the two sign boxes.
QString fontSizeText(const QString& number, bool minus, bool plus);
// One step of the size label within 1 to 7; nothing when it must beep.
std::optional<QString> fontSizeStep(const QString& number, bool up);

struct BaseFontMemory {
  QString size = QStringLiteral("3");
};

// A line end first when the caret is not in the first column, then
// "<BASEFONT SIZE=" + size + ">" and a line end.
QString baseFontTagText(const TagStyle& style, const QString& size, bool caretInFirstColumn);
// One step of the base font size: the rounded number plus or minus one, except
// up from 7 and down from 1. The text comes back as a number either way;
// `beep` tells whether the step was refused.
QString baseFontSizeStep(const QString& text, bool up, bool* beep);

struct RuleMemory {
  QString size = QStringLiteral("1");
  QString width = QStringLiteral("100%");
  int alignment = 0;  // 0 centre, 1 left, 2 right
  bool noShade = false;
  bool openedBefore = false;
};

// The rule with the remembered attributes: a line end first when the caret is
// not in the first column, then "<HR" with the attributes that differ from the
// defaults, ">" and a line end. Tag words in the tag style.
QString ruleTagText(const TagStyle& style, const RuleMemory& memory, bool caretInFirstColumn);
// One step of the rule size: up without limit, down except from 1.
std::optional<QString> ruleSizeStep(const QString& text, bool up);
// One step of the rule width, by ten: down only above 10; a "%" at the end is kept.
std::optional<QString> ruleWidthStep(const QString& text, bool up);

}  // namespace vt
