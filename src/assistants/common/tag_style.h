#pragma once
// How generated tag words are written: upper case, or lower case under the
// lower-case HTML option. Generators take this small value instead of the
// whole program, so they are pure and tested without one.

#include <QString>

namespace vt {

class Program;

struct TagStyle {
  bool lowerCase = false;

  // The text lowered when the lower-case option is on, else unchanged.
  QString operator()(const QString& text) const { return lowerCase ? text.toLower() : text; }
  QString operator()(const char* text) const { return (*this)(QString::fromLatin1(text)); }

  // The style the program's options ask for now.
  static TagStyle of(const Program& program);
};

}  // namespace vt
