/*
 * Reads, parses and writes URL files and turns their entries into HTML links. Text is cut into
 * lines at CR LF, LF or CR by splitTextLines and parseURLText, and each URL line is split by
 * splitURLLine. urlEntriesToLinks passes each pair to makeURLLink, and urlLinksPageText joins the
 * links into page text. Every write goes through writeURLFileBytes. readSharedURLFile and
 * saveSharedURLFile load and store the program-wide list kept in Program state.
 */
#include "urls/url_files.h"


#include "filters/text_filters.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Reads the file's bytes; false (and error) when it cannot be read.
bool readBytes(const QString& path, QByteArray* bytes, QString* error) {
  // Wraps readFileBytes so that callers may pass a null error pointer; the reason is copied out
  // only when one is given.
  QString reason;
  if (readFileBytes(path, bytes, &reason)) return true;
  if (error) *error = reason;
  return false;
}

}  // namespace

URLEntry splitURLLine(QStringView line) {
  const QStringView trimmed = trimBlanks(line);
  const qsizetype comma = trimmed.indexOf(u',');
  // Without a comma both parts are the trimmed line: "  a b  " gives url "a b" and description "a
  // b".
  if (comma < 0) return {trimmed.toString(), trimmed.toString()};
  // Only the first comma cuts: "x,y,z" gives url "x" and description "y,z", neither trimmed again.
  return {trimmed.first(comma).toString(), trimmed.sliced(comma + 1).toString()};
}

QStringList splitTextLines(QStringView text) {
  QStringList lines;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.sliced(start, i - start).toString());
    // A CR directly followed by LF is taken as one line end, so "a\r\nb" gives "a" and "b" with no
    // empty line between them.
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // Text after the last line end is kept only when not empty, so a text ending in a line end adds
  // no empty final line.
  if (start < n) lines.append(text.sliced(start).toString());
  return lines;
}

QVector<URLEntry> parseURLText(QStringView text) {
  QVector<URLEntry> entries;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    // Same line cutting as splitTextLines, but each line goes straight through splitURLLine; an
    // empty line between two line ends becomes an entry with both parts empty.
    entries.append(splitURLLine(text.sliced(start, i - start)));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) entries.append(splitURLLine(text.sliced(start)));
  return entries;
}

QVector<URLEntry> readURLFile(const QString& path, QString* error) {
  QByteArray bytes;
  if (!readBytes(path, &bytes, error)) return {};
  return parseURLText(decodeText(bytes));
}

QString makeURLLink(const QString& url, const QString& description) {
  QString d = description;
  // Each pass turns the last character into a blank and trims it away: "Home\r\n" becomes "Home\r"
  // and then "Home".
  while (d.endsWith(u'\r') || d.endsWith(u'\n')) {
    d[d.size() - 1] = u' ';
    d = trimBlanks(d).toString();
  }
  return QStringLiteral("<a href=\"") + url + QStringLiteral("\">") + d + QStringLiteral("</a>");
}

QStringList urlEntriesToLinks(const QVector<URLEntry>& entries) {
  QStringList links;
  for (const URLEntry& e : entries) {
    const QString url = trimBlanks(e.url).toString();
    if (url.isEmpty()) continue;
    QString description = trimBlanks(e.description).toString();
    if (description.isEmpty()) description = url;
    // Joining and splitting again moves everything after a comma inside the url into the
    // description: url "a,b" with description "c" gives url "a" and description "b,c".
    const URLEntry parts = splitURLLine(QString(url + u',' + description));
    links.append(makeURLLink(parts.url, parts.description));
  }
  return links;
}

QString urlLinksPageText(const QStringList& links) {
  QString text;
  for (const QString& link : links) text += link + QStringLiteral("<P>") + CrLf;
  return text;
}

QByteArray urlFileBytes(const QVector<URLEntry>& entries) {
  QString text;
  for (const URLEntry& e : entries) text += e.url + u',' + e.description + CrLf;
  // One extra CR LF closes the file, after the entries or alone when there are none.
  text += CrLf;
  return text.toUtf8();
}

bool writeURLFileBytes(const QString& path, const QByteArray& bytes, QString* error) {
  QString reason;
  if (writeFileAtomically(path, bytes, &reason)) return true;
  if (error) *error = reason;
  return false;
}

bool saveURLFile(const QString& path, const QVector<URLEntry>& entries, QString* error) {
  return writeURLFileBytes(path, urlFileBytes(entries), error);
}

bool readSharedURLFile(Program& program, const QString& path) {
  QByteArray bytes;
  QString error;
  if (!readBytes(path, &bytes, &error)) {
    program.prompter().message(error, QString::fromLatin1(ProgramTitle), MsgIcon::Exclamation,
                               MsgButtons::OK);
    return false;
  }
  // An empty file returns true and leaves the shared list as it was.
  if (bytes.isEmpty()) return true;
  QStringList urls;
  for (const QString& line : splitTextLines(decodeText(bytes))) {
    QStringView url = trimBlanks(line);
    const qsizetype comma = url.indexOf(u',');
    // Only the trimmed text before the first comma is kept; "x, Home" stores "x".
    if (comma >= 0) url = trimBlanks(url.first(comma));
    if (!url.isEmpty()) urls.append(url.toString());
  }
  program.state<SharedURLList>().urls = urls;
  return true;
}

bool saveSharedURLFile(Program& program, const QString& path) {
  const QStringList& urls = program.state<SharedURLList>().urls;
  // Nothing is written for an empty list, yet the call still counts as success.
  if (urls.isEmpty()) return true;
  QString text;
  for (const QString& url : urls) text += url + CrLf;
  QString error;
  if (!writeURLFileBytes(path, text.toUtf8(), &error)) {
    showErrorObject(program, error);
    return false;
  }
  return true;
}

QString linkStartTag(const Program& program, const QString& url, const QString& target) {
  // tagCase sets the case of the fixed tag text only; the url and target are inserted unchanged.
  QString tag = tagCase(program, QStringLiteral("<A HREF=\"")) + url + u'"';
  if (!target.isEmpty()) tag += tagCase(program, QStringLiteral(" TARGET=\"")) + target + u'"';
  return tag + u'>';
}

}  // namespace vt
