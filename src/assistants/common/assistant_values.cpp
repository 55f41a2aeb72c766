/*
 * Shared value rules for every assistant. readNumber is the base: spinStep reads its number to
 * step a box, and other code reads typed values the same way. The colour functions swap between
 * the colour dialog's 0x00BBGGRR value and "RRGGBB" text, and colorAttribute wraps that text as a
 * quoted attribute. chooseImageFile remembers the chosen directory in the program options, and
 * imageFileReference turns the chosen path into the text written into a tag. ElementLook maps a
 * colour index to its field and use flag.
 */
#include "assistants/common/assistant_values.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

qint16 readNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  bool digits = false;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
      ++i;
      digits = true;
    }
  }
  // A text with a sign or dot but no digits, such as "-" or ".", reads as 0.
  if (!digits) return 0;
  QString number = text.mid(start, i - start);
  // A trailing dot such as "5." is dropped before conversion; "+12.7px" reads as 13.
  if (number.endsWith(QLatin1Char('.'))) number.chop(1);
  double value = number.toDouble();
  // A number too large to convert becomes 1e9 of its sign, which the clamping below turns into
  // 32767 or -32768.
  if (!std::isfinite(value)) value = number.startsWith(QLatin1Char('-')) ? -1e9 : 1e9;
  // Rounding uses the current rounding mode, which by default sends halves to the even neighbour:
  // 2.5 gives 2 and 3.5 gives 4.
  value = std::nearbyint(value);
  if (value > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
  if (value < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
  return qint16(value);
}

std::optional<QString> spinStep(const QString& text, bool up, SpinLimits limits) {
  const int value = readNumber(text);
  const bool percent = text.trimmed().endsWith(QLatin1Char('%'));
  int next;
  if (up) {
    // With upStop 100, "99%" steps to "100%", and "100%" returns nothing, so the caller beeps.
    if (value >= limits.upStop || value >= std::numeric_limits<qint16>::max()) return std::nullopt;
    next = value + 1;
  } else {
    if (value <= limits.downStop || value <= std::numeric_limits<qint16>::min())
      return std::nullopt;
    next = value - 1;
  }
  QString result = QString::number(next);
  if (percent) result += QLatin1Char('%');
  return result;
}

QString colorTextFromValue(uint32_t value) {
  // The dialog's value reads blue, green, red when written in hexadecimal.
  const QString bgr =
      QStringLiteral("%1").arg(value & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
  // 0x00332211 is written "332211" and reordered to "112233": red 0x11, green 0x22, blue 0x33.
  return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}

uint32_t colorValueFromText(const QString& rrggbb) {
  const QString t = rrggbb.trimmed();
  // Anything other than exactly six hex digits after trimming gives 0, which is black.
  if (t.size() != 6) return 0;
  bool ok = false;
  const uint32_t rgb = t.toUInt(&ok, 16);
  if (!ok) return 0;
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // "112233" gives 0x00332211, so the two functions undo each other.
  return r | (g << 8) | (b << 16);
}

QString quotedAttribute(const TagStyle& style, const QString& name, const QString& value) {
  return QLatin1Char(' ') + style(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString colorAttribute(const TagStyle& style, const QString& name, const QString& rrggbb) {
  return quotedAttribute(style, name, QLatin1Char('#') + rrggbb);
}

QString imageFileReference(const QString& path, const ImageReferenceOptions& options) {
  QString reference;
  if (options.fileNameOnly) {
    const SplitPathResult parts = splitPath(path);
    reference = parts.name;
    // A name without a full stop comes back with a lone "." as its extension.
    if (parts.extension != QLatin1String(".")) reference += parts.extension;
  } else {
    // With fileNameOnly off, forwardSlashes chooses between the path as chosen and its
    // forward-slash form.
    reference = options.forwardSlashes ? forwardSlashesOnly(path) : path;
  }
  if (options.lowerCase) reference = reference.toLower();
  return reference;
}

QString chooseImageFile(Program& program) {
  QString start = program.options.imageDirectory;
  // Falls back to the general dialog directory when no image directory is remembered or it no
  // longer exists.
  if (start.isEmpty() || !QFileInfo(start).isDir()) start = program.dialogDirectory;
  const QString chosen =
      openFileDialog(program, QStringLiteral("Select an image file"),
                     QStringLiteral("Image Files (*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg)|"
                                    "*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg|All Files (*.*)|*.*"),
                     start);
  if (chosen.isEmpty()) return QString();
  QString directory = splitPath(chosen).directory;
  // A trailing "/" is dropped before the directory is stored, except when the directory is the
  // root "/" itself.
  if (directory.size() > 1 && directory.endsWith(QLatin1Char('/'))) directory.chop(1);
  program.options.imageDirectory = directory;
  return chosen;
}

// Index 0 and any index outside 1 to 3 select the background colour.
QString& ElementLook::color(int index) {
  switch (index) {
    case 1: return borderColor;
    case 2: return borderColorLight;
    case 3: return borderColorDark;
    default: return bkColor;
  }
}

const QString& ElementLook::color(int index) const {
  // The const overload calls the non-const one, which only picks a member reference and changes
  // nothing.
  return const_cast<ElementLook*>(this)->color(index);
}

bool& ElementLook::useColor(int index) {
  switch (index) {
    case 1: return useBorderColor;
    case 2: return useBorderColorLight;
    case 3: return useBorderColorDark;
    default: return useBKColor;
  }
}

bool ElementLook::useColor(int index) const {
  return const_cast<ElementLook*>(this)->useColor(index);
}

}  // namespace vt
