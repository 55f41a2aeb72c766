#pragma once
// The five user-defined buttons of the lower tool bar and their file
// "default.udb": five records from the start of the file, each three strings
// (caption, tip, text), each string a 16-bit little-endian byte count followed by
// that many bytes of text. Text is written as UTF-8 and read as UTF-8 when valid,
// else as Windows-1252, like the program's other text files.

#include <QByteArray>
#include <QString>

#include <array>

namespace vt {

inline constexpr int UserButtonCount = 5;
// The tip of a button whose definition has none.
inline constexpr char DefaultUserButtonTip[] =
    "Apply user defined button text (Right button: Set button text)";
// A caption typed into the button dialog holds at most this many characters.
inline constexpr int UserButtonCaptionLength = 8;

struct UserButtonDefinition {
  QString caption;  // empty: "User " + (index + 1)
  QString tip;      // empty: DefaultUserButtonTip
  QString text;     // a user-tool entry; line breaks stored as real CR LF
  bool operator==(const UserButtonDefinition&) const = default;
};
using UserButtonDefinitions = std::array<UserButtonDefinition, UserButtonCount>;

// The caption and tip shown on button index (0 to 4).
QString userButtonCaption(const UserButtonDefinitions& buttons, int index);
QString userButtonTip(const UserButtonDefinitions& buttons, int index);

// Reads five records from the start of the bytes. A string that runs past the
// end reads as empty (and so does every string after it), so a short or corrupt
// file never reads outside its bytes.
UserButtonDefinitions parseUserButtons(const QByteArray& bytes);
// The five records. A string longer than a 16-bit count can hold is cut at a
// character boundary, so the records after it stay intact.
QByteArray serializeUserButtons(const UserButtonDefinitions& buttons);

// userToolsPath + "default.udb" (a separator inserted when the path lacks one).
QString userButtonsFilePath(const QString& userToolsPath);

// Reads the file; a missing file gives empty definitions. False with a reason
// when the file exists and cannot be read.
bool loadUserButtonsFile(const QString& path, UserButtonDefinitions* buttons, QString* error);
// Replaces the file with the five records (atomically).
bool saveUserButtonsFile(const QString& path, const UserButtonDefinitions& buttons,
                         QString* error);

// The definition stored by OK in the button dialog for button index: the
// trimmed caption or "User n"; the entry of the two boxes (with the autoset
// rule) when the start box is not blank, else empty; the tip is the trimmed
// text, or the default tip when that is blank.
UserButtonDefinition definitionFromDialog(int index, const QString& caption, const QString& start,
                                          const QString& end, bool autoset);

// The caption proposed for a user tool dropped on a button: the first seven
// characters of the trimmed tool text.
QString proposedButtonCaption(const QString& toolText);

}  // namespace vt
