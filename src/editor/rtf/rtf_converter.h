#pragma once
// The RTF-to-HTML converter used to import word processor files and to paste
// rich text as HTML.
//
// The result is an HTML fragment (the start template supplies the page around
// it), CR LF line ends:
//   - a paragraph (\par, \sect, \page, \row) ends with "<P>", an empty one is
//     "<BR>"; \line is "<BR>"; each followed by a line end;
//   - \b, \i, \ul (and their forms with 0, \ulnone, \plain) become <B>, <I>, <U>,
//     a font size other than 12 points becomes <FONT SIZE="1".."7">, properly
//     nested and closed at every paragraph end; hidden text (\v) is left out;
//   - \'hh bytes are read in the code page of the current font's character set
//     or of \ansicpg (Windows-1252 by default); \uN characters replace their
//     \ucN fallback characters; \\ \{ \} \~ \tab \emdash \endash \bullet and the
//     typographic quotes give their characters; "<", ">", "&", the no-break space
//     and every blank after a blank become entities;
//   - the font, colour and style tables, information, pictures, headers,
//     footers, footnotes, objects, field instructions and every \* destination
//     are skipped.
// Tags are upper case, or lower case with the lower-case flag.
//
// Problems are counted, and the conversion goes on with what can be read: text
// that does not start with "{\rtf" (text without any RTF is converted as plain
// lines), braces that do not match, a file that ends inside a group or an escape,
// a broken \'hh escape, each distinct control word or symbol this converter does
// not know, an unknown code page, \bin data past the end, a control word or
// number beyond RTF's length limits. A missing or unreadable input file and an
// output file that cannot be written are problems too.

#include <QByteArray>
#include <QString>

namespace vt {

// Converts rtf; html (may be null) receives the fragment. Returns the number of
// problems found, 0 when clean.
int rtfToHtml(const QByteArray& rtf, bool lowerCase, QString* html);

// Converts the file inPath into outPath (UTF-8, CR LF line ends): lower-case tags
// when lowerCaseFlag is not 0. The other arguments are not used. Returns the
// number of problems found, 0 when clean; outPath is written in any case, empty
// when nothing could be read.
int rtfHtm(const QString& inPath, const QString& outPath, int lowerCaseFlag, int, int,
           const QString&);

}  // namespace vt
