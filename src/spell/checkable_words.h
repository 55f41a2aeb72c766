#pragma once
// The words of an HTML page that spelling looks at, read the way a visitor
// reads the page:
//
// - Markup (tags, attribute values, comments, scripts, styles) is no text; it
//   ends the word before it.
// - A character reference is the character it names: "&nbsp;" and "&lt;"
//   separate words like a blank or a "<", and a letter ("caf&eacute;",
//   "&#233;t&#233;") or an apostrophe ("isn&rsquo;t") is part of its word.
// - A token (a run of characters without blanks or markup, with the
//   punctuation at its ends set aside) that is a web address, an e-mail address,
//   a path, or a file or host name ("index.html", "example.com") is no prose
//   and is skipped whole.
// - In other tokens a word is a run of letters, digits and underscores, with
//   apostrophes between them; a word holding a digit or an underscore ("u8",
//   "2nd", "0xff", "x_y") is a number or a name and is skipped.

#include <QString>
#include <QVector>

namespace vt {

struct TextRange {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const TextRange&) const = default;
};

// The words of the text that are checked, as ranges of the text, in order.
QVector<TextRange> checkableWords(const QString& text);

// The word a range of checkableWords stands for: its text with the character
// references in it decoded ("caf&eacute;" is "café").
QString wordSpelling(const QString& text, TextRange word);

}  // namespace vt
