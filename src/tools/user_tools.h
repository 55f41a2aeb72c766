#pragma once
// User tools: a tool is one entry text, a start text and, after the first "''",
// an end text. A tool with an end part brackets the selection; one without is
// inserted at the caret. In an entry the two characters "\n" stand for a line
// break when the entry is applied from the palette list.

#include <QString>

#include <optional>

namespace vt {

// The separator between the start and the end text of an entry.
inline constexpr char16_t ToolSeparator[] = u"''";

struct ToolParts {
  QString start;
  QString end;
  bool brackets = false;  // the entry holds the separator (its end may be empty)
};

// Splits an entry at its first "''".
ToolParts splitToolEntry(const QString& entry);

// The entry made of the two boxes: start + "''" + end when the end box is not
// blank, else the start box alone. With autoset, a non-blank start becomes
// "<" + start + ">" and a non-blank end "</" + end + ">" first.
QString composeToolEntry(const QString& start, const QString& end, bool autoset = false);

// Every "\n" pair of the entry turned into CR LF.
QString expandToolLineBreaks(const QString& entry);

// The first two tags of a selection ("<...>" each), for filling the start and
// end boxes; nothing when the selection is shorter than 7 characters or holds
// fewer than two tags.
std::optional<ToolParts> capturedTags(const QString& selection);

// True for an empty text or one of blanks only.
bool isBlankText(const QString& text);

}  // namespace vt
