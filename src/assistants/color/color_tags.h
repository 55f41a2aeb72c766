#pragma once
// The Background Assistant's record and the BODY tag built from it: five
// colour items (text, link, visited link, active link, background), the
// background mode and image, and the number base of the component boxes.

#include <QString>
#include <array>
#include <optional>
#include "text/tag_style.h"

namespace vt {

// Item indexes, in the order the record keeps them.
enum ColorItemIndex { TextItem = 0, LinkItem = 1, VisitedLinkItem = 2, ActiveLinkItem = 3,
                      BackgroundItem = 4 };
inline constexpr int ColorItemCount = 5;

struct ColorItem {
  int red = 0;
  int green = 0;
  int blue = 0;
};

enum class ColorBase { Hex, Decimal };
enum class BackgroundMode { Color, Image };

struct ColorSelectRecord {
  std::array<ColorItem, ColorItemCount> items{};
  BackgroundMode mode = BackgroundMode::Color;
  QString image;  // the chosen background image (full path), empty for none
  ColorBase base = ColorBase::Hex;
  int current = BackgroundItem;
  bool openedBefore = false;
};

// Option caption, attribute name and sample text of an item.
QString colorItemCaption(int index);
QString colorItemAttribute(int index);
QString colorItemSample(int index);  // empty for the background

// "RRGGBB", upper-case hexadecimal, two digits per component.
QString colorCode(const ColorItem& item);
// "[RRGGBB]" in Hex, "[rrr,ggg,bbb]" with three-digit numbers in Decimal.
QString colorLabelText(const ColorItem& item, ColorBase base);
// A component as its box shows it: two hexadecimal or three decimal digits.
QString componentText(int value, ColorBase base);
// The value of a component box when it is left: Hex reads its first two
// characters as hexadecimal digits (others count 0), Decimal its number; at most 255.
int componentValue(const QString& text, ColorBase base);
// Whether a typed character is kept in a component box (after upper-casing).
bool componentKeyAccepted(QChar upperCased, ColorBase base);

// The BODY start tag as the box shows it, ending in " >".
QString bodyTagText(const TagStyle& style, const ColorSelectRecord& record, bool useFullPath);
// The box's text as it is inserted: a final " >" becomes ">".
QString bodyTagForInsertion(const QString& boxText);

// Where the page's BODY start tag stands: [start, end) of the text, from its
// "<" to its ">". Comments and the contents of SCRIPT and STYLE elements are
// passed over; nothing when the page has no complete BODY start tag.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;
  bool operator==(const TextSpan&) const = default;
};
std::optional<TextSpan> bodyStartTagSpan(const QString& page);

// True when the file's extension (after the last full stop, upper-cased) is
// JPG or GIF, the two kinds browsers take as backgrounds.
bool isBackgroundImageType(const QString& path);
// The question asked before a background image of another kind is used.
QString wrongImageTypeQuestion(const QString& path);

}  // namespace vt
