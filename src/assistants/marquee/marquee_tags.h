#pragma once
// The marquee: the attributes remembered for the run and the MARQUEE start tag
// built from them.

#include <QString>
#include <array>

#include "assistants/common/assistant_values.h"
#include "text/tag_style.h"

namespace vt {

// The attributes in the order they are written; each has an "Include attribute" box.
enum MarqueeAttribute { MqBehavior, MqLoop, MqScrollAmount, MqScrollDelay, MqDirection, MqHeight,
                        MqWidth, MqVspace, MqBgColor, MqAlign };
inline constexpr int MarqueeAttributeCount = 10;

struct MarqueeMemory {
  QString behavior = QStringLiteral("Scroll");
  QString loop = QStringLiteral("INFINITE");
  QString scrollAmount = QStringLiteral("5");
  QString scrollDelay = QStringLiteral("5");
  QString direction = QStringLiteral("LEFT");
  QString height = QStringLiteral("10");
  QString width = QStringLiteral("100");
  QString vspace = QStringLiteral("5");
  QString color = QStringLiteral("\"C0C0C0\"");
  QString align = QStringLiteral("Top");
  std::array<bool, MarqueeAttributeCount> include{};
  bool openedBefore = false;
};

// "<MARQUEE" with every included attribute, unquoted, and ">"; the whole text
// lower-cased under the lower-case option.
QString marqueeStartTag(const TagStyle& style, const MarqueeMemory& memory);
QString marqueeEndTag(const TagStyle& style);

// The numeric value at the start of a text (0 when there is none).
double marqueeLeadingNumber(const QString& text);
// A number as the boxes and the memory show it: "5", "12.7", "-1".
QString marqueeNumberText(double value);
// The height box after it is left: the leading number kept within 1 to 100,
// then its whole-number part.
QString marqueeHeightOnLeave(const QString& text);

// Where each box's spin button stops.
inline constexpr SpinLimits MarqueeLoopLimits{32767, -1};
inline constexpr SpinLimits MarqueeScrollLimits{32767, 1};
inline constexpr SpinLimits MarqueeSizeLimits{100, 1};
inline constexpr SpinLimits MarqueeVspaceLimits{32767, 0};

// "RRGGBB" of a colour label: characters that are not hexadecimal digits are
// dropped (the label may show the code between double quotes).
QString marqueeColorDigits(const QString& label);

}  // namespace vt
