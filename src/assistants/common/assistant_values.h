#pragma once
// Value rules every assistant shares: numbers typed into boxes, spin steps,
// colours between the colour dialog and "RRGGBB" text, attribute text, and the
// reference written for a chosen image file.

#include <QString>
#include <cstdint>
#include <optional>

#include "text/tag_style.h"

namespace vt {

class Program;

// How a modal assistant dialog ended.
enum class DialogOutcome { Cancel, Continue };

// The texts an apply button wraps around the selection, and how far the caret
// goes back afterwards when something was selected (so that it stands before
// the closing text, as it does after wrapping an empty selection).
struct WrapTexts {
  QString start;
  QString end;
  int caretBack = 0;
};

// What a table, row or cell carries besides its own attributes: four colours
// with their use flags (index 0 background, 1 border, 2 border light, 3 border
// dark), the background image, and how a newly chosen image file is written.
struct ElementLook {
  QString bkColor = QStringLiteral("000000");
  QString borderColor = QStringLiteral("000000");
  QString borderColorLight = QStringLiteral("000000");
  QString borderColorDark = QStringLiteral("000000");
  bool useBKColor = false;
  bool useBorderColor = false;
  bool useBorderColorLight = false;
  bool useBorderColorDark = false;
  QString bgImage;
  bool useBgImage = false;
  bool lowerCaseFileName = true;
  bool useFileNameOnly = true;
  bool previewImage = true;

  static constexpr int ColorCount = 4;
  QString& color(int index);
  const QString& color(int index) const;
  bool& useColor(int index);
  bool useColor(int index) const;
};

// The leading numeric part of a text (leading blanks, a sign, digits and a
// decimal part), rounded to a whole number and clamped to the 16-bit range;
// 0 when the text does not start with a number.
qint16 readNumber(const QString& text);

// Where a spin button stops: a step up beeps when the value is at upStop or
// above, a step down beeps when it is at downStop or below.
struct SpinLimits {
  int upStop;
  int downStop;
};
// The box text after one step of a spin button: the number read from the text
// plus or minus 1, a trailing "%" kept. Nothing when the step must beep.
std::optional<QString> spinStep(const QString& text, bool up, SpinLimits limits);

// A colour dialog value (0x00BBGGRR) as six upper-case hexadecimal digits in
// the order red, green, blue.
QString colorTextFromValue(uint32_t value);
// The reverse: "RRGGBB" as a colour dialog value; 0 (black) when unreadable.
uint32_t colorValueFromText(const QString& rrggbb);

// ` NAME="value"`, the name in the tag style, the value as given.
QString quotedAttribute(const TagStyle& style, const QString& name, const QString& value);
// ` NAME="#RRGGBB"`.
QString colorAttribute(const TagStyle& style, const QString& name, const QString& rrggbb);

// How a chosen image file is written into a tag.
struct ImageReferenceOptions {
  bool fileNameOnly = true;
  bool lowerCase = true;
  bool forwardSlashes = true;
};
// The file name alone or the full path (backslashes turned into "/" when
// forwardSlashes is on), lower-cased when asked.
QString imageFileReference(const QString& path, const ImageReferenceOptions& options);

// The image file dialog ("Select an image file"), started in the remembered
// image directory (imageDirectory, or dialogDirectory when that is empty or
// gone). A chosen file's directory becomes the remembered image directory.
// Empty when nothing was chosen.
QString chooseImageFile(Program& program);

}  // namespace vt
