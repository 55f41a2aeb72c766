/*
 * Reads and rewrites INI files one call at a time. Each public function reads the whole file with
 * readAll, cuts it into text lines with splitLines, finds the section with findSection and the key
 * with findKey. To change the file it rebuilds the line list and hands it to writeLines, which
 * joins the lines with CR LF and replaces the file through writeFileAtomically. No state is kept
 * between calls, so calls see each other's changes only through the file. Lines that fail
 * isTextLine are invisible to reads and are dropped by the next write. The free functions further
 * down turn values into stored text and back, and IniFilesObject applies the same operations to
 * one remembered file name.
 */
#include "settings/ini_store.h"

#include "settings/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace vt {

namespace {

// Longest line kept when a file is rewritten; anything longer is damage, not settings.
constexpr qsizetype MaxKeptLine = 64 * 1024;

struct Line {
  QByteArray text;  // without the line end
};

// Returns the whole file as bytes; when the file cannot be opened the result is empty and *exists
// is false, so an empty array alone does not tell a missing file from an empty one.
QByteArray readAll(const QString& file, bool* exists = nullptr) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    if (exists) *exists = false;
    return {};
  }
  if (exists) *exists = true;
  return f.readAll();
}

// A line is text when it has no control characters but tab (NUL is tolerated: values
// padded with NULs are read with the padding removed) and is of sane length.
// Anything else is damage: it is not a line for reading, and the next write drops
// it, so reading and writing always see the same sections and keys.
bool isTextLine(const QByteArray& line) {
  // Example: a 70000-byte line is over MaxKeptLine (65536) and counts as damage whatever its bytes
  // are.
  if (line.size() > MaxKeptLine) return false;
  for (char c : line) {
    unsigned char u = static_cast<unsigned char>(c);
    // An escape byte or a bare CR left inside the line fails here; tab and NUL pass.
    if (u < 0x20 && u != '\t' && u != 0) return false;
    if (u == 0x7f) return false;
  }
  return true;
}

// The text lines of the file; *damaged tells whether any other line was left out.
std::vector<Line> splitLines(const QByteArray& data, bool* damaged = nullptr) {
  // Splits at each LF and drops a CR just before it, so "a=1", CR, LF, "b=2" gives the lines "a=1"
  // and "b=2"; a last line without LF is kept, and a trailing LF adds no empty line because the
  // loop stops when start reaches n.
  std::vector<Line> lines;
  if (damaged) *damaged = false;
  qsizetype start = 0;
  const qsizetype n = data.size();
  while (start < n) {
    qsizetype end = data.indexOf('\n', start);
    if (end < 0) end = n;
    qsizetype stop = end;
    // The stop > start test keeps the CR check inside this line, so an empty line never looks at a
    // byte of the line before.
    if (stop > start && data[stop - 1] == '\r') --stop;
    QByteArray text = data.mid(start, stop - start);
    if (isTextLine(text))
      lines.push_back({std::move(text)});
    else if (damaged)
      *damaged = true;
    start = end + 1;
  }
  return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only space and tab are removed, unlike QByteArray::trimmed, which also removes CR, LF and the
// other whitespace bytes; NUL is kept.
QByteArray trimmedBytes(const QByteArray& b) {
  qsizetype s = 0, e = b.size();
  while (s < e && isBlank(b[s])) ++s;
  while (e > s && isBlank(b[e - 1])) --e;
  return b.mid(s, e - s);
}

// Only the wanted name is trimmed here, because sectionName and splitKeyLine already trim the
// stored one; "Display" matches "[display]".
bool namesEqual(const QByteArray& stored, const QString& wanted) {
  return QString::fromUtf8(stored).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// The section name when the line is a section line.
std::optional<QByteArray> sectionName(const QByteArray& line) {
  // Text after the first ']' is ignored and blanks inside the brackets are trimmed: "[ Tester ] ;
  // note" names Tester, and "[a]b]" names "a".
  QByteArray t = trimmedBytes(line);
  if (t.isEmpty() || t[0] != '[') return std::nullopt;
  qsizetype close = t.indexOf(']');
  if (close < 0) return std::nullopt;
  return trimmedBytes(t.mid(1, close - 1));
}

// Leading blanks do not stop a comment: "  ;x=1" is a comment, not a key.
bool isComment(const QByteArray& line) {
  QByteArray t = trimmedBytes(line);
  return !t.isEmpty() && t[0] == ';';
}

// Key name and value of a key line.
bool splitKeyLine(const QByteArray& line, QByteArray* key, QByteArray* value) {
  // Comments are tested first, so a ';' line holding '=' is never a key; the key ends at the first
  // '=', so "a = b=c" gives key "a" and value "b=c".
  if (isComment(line)) return false;
  qsizetype eq = line.indexOf('=');
  if (eq < 0) return false;
  QByteArray k = trimmedBytes(line.left(eq));
  // A line such as "=value" has an empty key and is not a key line.
  if (k.isEmpty()) return false;
  if (key) *key = k;
  if (value) *value = trimmedBytes(line.mid(eq + 1));
  return true;
}

// Index range [first, last) of the key lines of a section: first is the line after the
// section line, last the next section line or the end. -1 when the section is missing.
struct SectionRange {
  // Index of the section line itself; below zero means the section is missing, and deleteSection
  // uses it to drop that line.
  int header = -1;
  int first = -1;
  int last = -1;
};

// Only the first section with a matching name counts, and its range ends at the next section line
// of any name. Example: lines "[A]", "x=1", "[B]" and section "a" give header 0, first 1 and last
// 2.
SectionRange findSection(const std::vector<Line>& lines, const QString& section) {
  SectionRange r;
  const int n = int(lines.size());
  for (int i = 0; i < n; ++i) {
    auto name = sectionName(lines[i].text);
    if (!name) continue;
    if (r.header < 0) {
      if (namesEqual(*name, section)) {
        r.header = i;
        r.first = i + 1;
      }
    } else {
      r.last = i;
      return r;
    }
  }
  // A section that runs to the end of the file ends at n.
  if (r.header >= 0) r.last = n;
  return r;
}

// Returns the index of the first key line in the range whose name matches, or -1; *value is
// overwritten at every key line examined, so callers use it only when the result is not -1.
int findKey(const std::vector<Line>& lines, const SectionRange& r, const QString& key,
            QByteArray* value = nullptr) {
  for (int i = r.first; i < r.last; ++i) {
    QByteArray k;
    if (splitKeyLine(lines[i].text, &k, value) && namesEqual(k, key)) return i;
  }
  return -1;
}

// Every line, the last included, ends in CR LF; the sizes are summed first so the buffer is
// allocated once, and only the success of writeFileAtomically is returned.
bool writeLines(const QString& file, const std::vector<Line>& lines) {
  QByteArray out;
  qsizetype total = 0;
  for (const Line& l : lines) total += l.text.size() + 2;
  out.reserve(total);
  for (const Line& l : lines) {
    out += l.text;
    out += "\r\n";
  }
  QString error;
  return writeFileAtomically(file, out, &error);
}

}  // namespace

namespace ini {

// No damaged flag is asked for, so damaged lines are skipped and a value after them is still
// found. maxLength counts UTF-16 characters after decoding, and a negative maxLength means no
// limit.
std::optional<QString> readValue(const QString& file, const QString& section, const QString& key,
                                 int maxLength) {
  bool exists = false;
  QByteArray data = readAll(file, &exists);
  // A missing file and an unreadable one both give nothing.
  if (!exists) return std::nullopt;
  std::vector<Line> lines = splitLines(data);
  SectionRange r = findSection(lines, section);
  if (r.header < 0) return std::nullopt;
  QByteArray value;
  if (findKey(lines, r, key, &value) < 0) return std::nullopt;
  QString v = QString::fromUtf8(value);
  // Example: a 600-character value read with maxLength 511 comes back as its first 511 characters.
  if (maxLength >= 0 && v.size() > maxLength) v.truncate(maxLength);
  return v;
}

bool writeValue(const QString& file, const QString& section, const QString& key,
                const QString& value) {
  // Refuse what could not be read back as written, rather than report success and lose it.
  const QByteArray sectionLine = "[" + section.trimmed().toUtf8() + "]";
  const QByteArray keyName = key.trimmed().toUtf8();
  const QByteArray v = value.toUtf8();
  // A section name holding ']' would be read back shorter, and control characters would make the
  // line damage; for "a]b" the built line "[a]b]" has two ']' and is refused.
  if (!isTextLine(sectionLine) || sectionLine.count(']') != 1) return false;
  // A key with '=' would split at the wrong place, and a key starting with ';' or '[' could read
  // back as a comment or a section line.
  if (keyName.isEmpty() || keyName.contains('=') || keyName.startsWith(';') ||
      keyName.startsWith('['))
    return false;
  // The whole key line is checked, so a value holding LF or another control character, or one that
  // makes the line longer than MaxKeptLine, is refused before the file is touched.
  if (!isTextLine(keyName + "=" + v)) return false;

  bool exists = false;
  QByteArray data = readAll(file, &exists);
  // Writing an empty line list over a file that exists but could not be opened would wipe it, so
  // the call fails; a file that does not exist goes on and is created with just this section and
  // key.
  if (!exists && QFileInfo::exists(file)) return false;  // there but unreadable
  bool damaged = false;
  // damaged records whether this rewrite drops lines; it forces a rewrite below even when the
  // value is unchanged.
  std::vector<Line> lines = splitLines(data, &damaged);
  SectionRange r = findSection(lines, section);
  // A missing section is appended at the end of the file with its single key line.
  if (r.header < 0) {
    lines.push_back({sectionLine});
    lines.push_back({keyName + "=" + v});
    return writeLines(file, lines);
  }
  QByteArray old;
  int at = findKey(lines, r, key, &old);
  if (at >= 0) {
    // Same value: the file already says this (unless it holds damage to clean up).
    if (old == trimmedBytes(v) && !damaged) return true;
    // The stored spelling of the name is kept, so writing "fontname" over "FontName = x" gives
    // "FontName=" and the new value, with the blanks around '=' gone.
    QByteArray name;
    splitKeyLine(lines[at].text, &name, nullptr);
    lines[at].text = name + "=" + v;
    // The rebuilt line uses the stored name rather than keyName, so it is checked on its own.
    if (!isTextLine(lines[at].text)) return false;
    return writeLines(file, lines);
  }
  // After the section's last key line, so blank lines and comments that lead into the
  // next section stay with it.
  int insertAt = r.first;
  // Example: section lines "x=1", an empty line and "; next" give insertAt just after "x=1"; a
  // section with no key lines gets the key right after its header.
  for (int i = r.first; i < r.last; ++i)
    if (splitKeyLine(lines[i].text, nullptr, nullptr)) insertAt = i + 1;
  lines.insert(lines.begin() + insertAt, Line{keyName + "=" + v});
  return writeLines(file, lines);
}

// An unreadable file counts as success only when it does not exist. A missing section or key
// returns true without writing. Only the first matching key line goes, so a later line with the
// same name becomes the one readValue finds.
bool deleteKey(const QString& file, const QString& section, const QString& key) {
  bool exists = false;
  QByteArray data = readAll(file, &exists);
  if (!exists) return !QFileInfo::exists(file);
  std::vector<Line> lines = splitLines(data);
  SectionRange r = findSection(lines, section);
  if (r.header < 0) return true;
  int at = findKey(lines, r, key);
  if (at < 0) return true;
  lines.erase(lines.begin() + at);
  return writeLines(file, lines);
}

// Only the first section with the name is removed; blank lines and comments in its range stay and
// then fall into the range of the section before it.
bool deleteSection(const QString& file, const QString& section) {
  bool exists = false;
  QByteArray data = readAll(file, &exists);
  if (!exists) return !QFileInfo::exists(file);
  std::vector<Line> lines = splitLines(data);
  SectionRange r = findSection(lines, section);
  if (r.header < 0) return true;
  // Keep lines of the range that are not keys of it (blank lines, comments).
  std::vector<Line> out;
  // Copies every line except the header and the key lines of the range.
  out.reserve(lines.size());
  for (int i = 0; i < int(lines.size()); ++i) {
    if (i == r.header) continue;
    if (i >= r.first && i < r.last && splitKeyLine(lines[i].text, nullptr, nullptr)) continue;
    out.push_back(lines[i]);
  }
  return writeLines(file, out);
}

// Names keep the letter case of their first line; a later line whose name differs only in letter
// case is skipped.
QStringList keyNames(const QString& file, const QString& section) {
  QStringList names;
  bool exists = false;
  QByteArray data = readAll(file, &exists);
  if (!exists) return names;
  std::vector<Line> lines = splitLines(data);
  SectionRange r = findSection(lines, section);
  if (r.header < 0) return names;
  for (int i = r.first; i < r.last; ++i) {
    QByteArray k;
    if (!splitKeyLine(lines[i].text, &k, nullptr)) continue;
    QString name = QString::fromUtf8(k);
    bool seen = false;
    for (const QString& s : names) seen = seen || s.compare(name, Qt::CaseInsensitive) == 0;
    if (!seen) names << name;
  }
  return names;
}

}  // namespace ini

// "True" and "False" are the words iniBool matches first.
QString iniText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString iniText(int value) { return QString::number(value); }
// Whole numbers smaller than 1e15 are written without fraction or exponent, so 3.0 gives "3";
// other values use up to 15 significant digits, so 0.1 gives "0.1" and 1e20 gives "1e+20".
QString iniText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(qint64(value));
  return QString::number(value, 'g', 15);
}
QString iniText(const QString& value) { return value; }

// The first trim has to come before the NULs are removed and the second after: a stored "abc "
// followed by two NULs becomes "abc". The default text goes through the same steps.
QString readSetting(const QString& settingsFile, const QString& section, const QString& keyName,
                    const QString& defaultText) {
  QString v = ini::readValue(settingsFile, section, keyName, 511).value_or(defaultText);
  v = v.trimmed();
  while (v.endsWith(QChar(0))) v.chop(1);
  return v.trimmed();
}

bool writeSetting(const QString& settingsFile, const QString& section, const QString& keyName,
                  const QString& value) {
  return ini::writeValue(settingsFile, section, keyName, value);
}

// Besides True and False in any letter case, any finite number is taken, zero as false: "-1" and
// "0.5" are true and "0" is false, while "yes" or empty text gives the default.
bool iniBool(const QString& text, bool defaultValue) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  double d = t.toDouble(&ok);
  if (ok && std::isfinite(d)) return d != 0;
  return defaultValue;
}

namespace {
// Integer text is parsed directly, so it stays exact beyond a double's range. Other numeric text
// is rounded in the current rounding mode, normally to nearest with ties to even, so "2.5" gives 2
// and "3.7" gives 4. Anything beyond 9e18 in size is refused before the cast to qint64.
std::optional<qint64> wholeNumber(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  qint64 i = t.toLongLong(&ok);
  if (ok) return i;
  double d = t.toDouble(&ok);
  if (!ok || !std::isfinite(d) || std::fabs(d) > 9e18) return std::nullopt;
  return qint64(std::nearbyint(d));
}
}  // namespace

// Example: "40000" parses but is outside the 16-bit range, so the default comes back rather than a
// wrapped value.
int iniInt16(const QString& text, int defaultValue) {
  auto v = wholeNumber(text);
  if (!v || *v < -32768 || *v > 32767) return defaultValue;
  return int(*v);
}

// Same as iniInt16 with the 32-bit limits.
qint32 iniInt32(const QString& text, qint32 defaultValue) {
  auto v = wholeNumber(text);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return defaultValue;
  return qint32(*v);
}

// Scientific text such as "1e3" gives 1000; "inf" and "nan" are not finite and give the default.
double iniReal(const QString& text, double defaultValue) {
  bool ok = false;
  double d = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d)) return defaultValue;
  return d;
}

void IniFilesObject::setInitializationFileName(const QString& name) {
  if (name.trimmed().isEmpty()) return;
  m_fileName = name.trimmed();
}

// A missing file, section or key gives an empty string, the same as an empty value; values are cut
// at 4095 characters.
QString IniFilesObject::getValue(const QString& section, const QString& keyName) const {
  return ini::readValue(m_fileName, section, keyName, 4095).value_or(QString());
}

bool IniFilesObject::writeKeyName(const QString& section, const QString& keyName,
                                  const QString& value) const {
  return ini::writeValue(m_fileName, section, keyName, value);
}

bool IniFilesObject::deleteKeyName(const QString& section, const QString& keyName) const {
  return ini::deleteKey(m_fileName, section, keyName);
}

bool IniFilesObject::deleteSection(const QString& section) const {
  return ini::deleteSection(m_fileName, section);
}

// Keys "A" and "B" give A, NUL, B, NUL; searchValues splits this back with parseAnyString.
QString IniFilesObject::getKeyNames(const QString& section) const {
  QString out;
  for (const QString& k : ini::keyNames(m_fileName, section)) {
    out += k;
    out += QChar(0);
  }
  return out;
}

int IniFilesObject::keyNameExists(const QString& group, const QString& keyName) const {
  return int(std::min<qsizetype>(2, getValue(group, keyName).size()));
}

// Fields count from 0, and an empty separator makes the whole source field 0. A separator at the
// very end opens no further field: A, NUL, B, NUL split at NUL gives "A" for 0, "B" for 1 and an
// empty string for 2.
QString IniFilesObject::parseAnyString(const QString& source, int index, const QString& separator) {
  if (source.isEmpty() || index < 0) return QString();
  const qsizetype sepLen = std::max<qsizetype>(1, separator.size());
  qsizetype start = 0;  // from 0 here; the text is walked the same way
  int field = 0;
  while (start < source.size()) {
    qsizetype pos = separator.isEmpty() ? -1 : source.indexOf(separator, start);
    if (pos < 0) pos = source.size();
    if (field == index) return source.mid(start, pos - start);
    start = pos + sepLen;
    ++field;
  }
  return QString();
}

// Each key is read back through getValue, which reads the file again. The loop ends at the first
// empty field, which parseAnyString returns past the last name, since key names are never empty. A
// later match replaces an earlier one.
QString IniFilesObject::searchValues(const QString& group, const QString& value) const {
  const QString names = getKeyNames(group);
  QString found;
  for (int i = 0;; ++i) {
    QString key = parseAnyString(names, i, QString(QChar(0)));
    if (key.isEmpty()) break;
    if (getValue(group, key) == value) found = key;
  }
  return found;
}

QString IniFilesObject::returnWindowsDirectory() { return QStringLiteral("/etc/"); }

}  // namespace vt
