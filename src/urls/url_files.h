#pragma once
// URL files: lists of web addresses, one "url,description" line each, and the
// links made from them. Also the program-wide URL list of the link and image
// dialogs.
//
// Files are read as UTF-8 when their bytes are valid UTF-8, else as
// Windows-1252; CR LF, LF and CR all end a line. They are written in UTF-8
// with CR LF, through a temporary file, so a failed save keeps the old file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace vt {

class Program;

// One element of a URL list. The url is never validated.
struct URLEntry {
  QString url;
  QString description;
  bool operator==(const URLEntry&) const = default;
};

// Splits a URL line: the line is trimmed of blanks, then cut at its first
// comma (the pieces are not trimmed; further commas belong to the
// description). Without a comma url and description are both the trimmed line.
URLEntry splitURLLine(QStringView line);

// The lines of a text, each without its line end (CR LF, LF or CR). A final
// line without a line end counts when it is not empty, so "a\r\n" is one line
// and "" none.
QStringList splitTextLines(QStringView text);

// Every line of the text through splitURLLine, empty lines included (as empty
// entries), in order.
QVector<URLEntry> parseURLText(QStringView text);

// Reads a URL file: every line through splitURLLine, empty lines kept as
// empty entries, in file order. A file of length 0, or one that cannot be
// read (error receives why), yields no entries.
QVector<URLEntry> readURLFile(const QString& path, QString* error = nullptr);

// <a href="url">description</a>, always in lower case. Trailing CR and LF of
// the description become blanks and are trimmed away.
QString makeURLLink(const QString& url, const QString& description);

// The links of the entries in order: url and description trimmed, an empty
// description taking the url, entries with an empty url dropped; the pair is
// split again at its first comma, so a comma inside a url moves the rest into
// the description.
QStringList urlEntriesToLinks(const QVector<URLEntry>& entries);

// The text of a converted URL file: each link followed by "<P>" and CR LF.
QString urlLinksPageText(const QStringList& links);

// The bytes of a URL file as the URL Manager writes it: "url,description"
// CR LF per entry, then one more CR LF (so no entries give a single CR LF).
QByteArray urlFileBytes(const QVector<URLEntry>& entries);

// Writes the entries in that layout, replacing the file. False (and error)
// when the file could not be written; the old file is then unchanged.
bool saveURLFile(const QString& path, const QVector<URLEntry>& entries, QString* error = nullptr);

// Writes bytes through the safe writer (temporary file renamed over the target).
bool writeURLFileBytes(const QString& path, const QByteArray& bytes, QString* error);

// The program-wide URL list of the link and image dialogs, for one run:
// Program::state<SharedURLList>().
struct SharedURLList {
  QStringList urls;
};

// Replaces the shared list from a URL file: each line trimmed, only the
// trimmed text before a first comma kept, empty results skipped. A file of
// length 0 leaves the list as it was. A read error shows the error text in a
// warning box titled with the program's title and leaves the list as it was.
// Returns false after such an error.
bool readSharedURLFile(Program& program, const QString& path);

// Writes the shared list, one url and CR LF per line, replacing the file. An
// empty list writes nothing and creates no file. A write error is shown with
// showErrorObject and returns false.
bool saveSharedURLFile(Program& program, const QString& path);

// The start tag of a link: <A HREF="url"> or <A HREF="url" TARGET="target">,
// in lower case under the lower-case option.
QString linkStartTag(const Program& program, const QString& url, const QString& target);

}  // namespace vt
