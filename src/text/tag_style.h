#pragma once
// How generated tag words are written: upper case, or lower case under the
// lower-case HTML option. Generators and the insertion routines take this
// small value instead of the whole program, so they are pure and tested
// without one (Program::tagStyle() gives the one the options ask for now).

#include <QString>

namespace vt {

struct TagStyle {
  bool lowerCase = false;

  // The text lowered when the lower-case option is on, else unchanged.
  QString operator()(const QString& text) const { return lowerCase ? text.toLower() : text; }
  QString operator()(const char* text) const { return (*this)(QString::fromLatin1(text)); }
};

}  // namespace vt
