/*
 * Parses FTP server directory listings into ListingEntry records by splitting each line into
 * blank-separated fields and recognising three shapes: a bare name, a DOS line that starts with a
 * date, and a Unix line that starts with a mode column. parseListing cuts the bytes at each LF,
 * decodes every piece as UTF-8 and passes it to parseListingLine. parseListingLine locates the
 * size and the name by their offsets in the original line, so blanks inside a name survive.
 * parseModeColumn turns the ten-character mode text into permission bits.
 */
#include "publish/remote_listing.h"

namespace vt {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Only the first ten fields get offsets. Text after them is reached through the name field's start
// offset, so a name with many blanks still comes out whole.
constexpr int MaxFields = 10;

// Start and end offsets of the blank-separated fields of a line.
int splitFields(QStringView line, qsizetype* starts, qsizetype* ends) {
  int count = 0;
  qsizetype i = 0;
  const qsizetype n = line.size();
  // Callers must pass arrays of MaxFields entries. A line made only of blanks gives a count of 0.
  while (i < n && count < MaxFields) {
    while (i < n && isBlank(line.at(i))) ++i;
    if (i >= n) break;
    starts[count] = i;
    while (i < n && !isBlank(line.at(i))) ++i;
    ends[count] = i;
    ++count;
  }
  return count;
}

bool allDigits(QStringView s) {
  // Empty text is not a number, so a missing size field never reads as 0.
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool isMonth(QStringView s) {
  static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
  // "Jan" and "JAN" both match; "June" fails on length before any comparison.
  if (s.size() != 3) return false;
  for (const char* m : months)
    if (s.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// "2024-01-31", as ls --time-style=long-iso writes it.
bool isIsoDate(QStringView s) {
  // Positions 4 and 7 must be dashes and the other eight must be digits, so "2024-1-31" fails on
  // length.
  if (s.size() != 10) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? s.at(i) != QLatin1Char('-') : !s.at(i).isDigit()) return false;
  }
  return true;
}

// "01-01-02" or "01-01-2002" (month, day, year as the server writes them).
bool isDosDate(QStringView s) {
  // Only the shape is checked, with dashes at positions 2 and 5 and digits elsewhere. The month
  // and day values are not range checked.
  if (s.size() != 8 && s.size() != 10) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const bool dash = i == 2 || i == 5;
    if (dash ? s.at(i) != QLatin1Char('-') : !s.at(i).isDigit()) return false;
  }
  return true;
}

// The first character must be one of the type letters. At least ten characters are required so
// that parseModeColumn can read positions 1 to 9.
bool isUnixMode(QStringView s) { return s.size() >= 10 && QStringView(u"-dlbcpsD").contains(s.at(0)); }

}  // namespace

// Example: for "-rwsr-xr-x" the owner part rws gives 0400|0200|0100|04000. The group and others
// parts r-x give 050 and 05, so the result is 04755. A capital S or T sets only the special bit,
// and any other letter gives -1.
int parseModeColumn(QStringView column) {
  if (!isUnixMode(column)) return -1;
  // Owner, group, others: read, write, execute, the last one possibly a
  // set-id or sticky letter.
  static const int special[3] = {04000, 02000, 01000};
  int mode = 0;
  for (int who = 0; who < 3; ++who) {
    // The shift is 6, 3 and 0 for owner, group and others.
    const int shift = 6 - 3 * who;
    const QChar r = column.at(1 + 3 * who);
    const QChar w = column.at(2 + 3 * who);
    const QChar x = column.at(3 + 3 * who);
    if (r == u'r') mode |= 4 << shift;
    else if (r != u'-') return -1;
    if (w == u'w') mode |= 2 << shift;
    else if (w != u'-') return -1;
    if (x == u'x') {
      mode |= 1 << shift;
    } else if (x == u's' || x == u't') {
      mode |= (1 << shift) | special[who];
    } else if (x == u'S' || x == u'T') {
      mode |= special[who];
    } else if (x != u'-') {
      return -1;
    }
  }
  return mode;
}

std::optional<ListingEntry> parseListingLine(QStringView rawLine) {
  QStringView line = rawLine;
  // parseListing splits at LF only, so a CR LF line arrives with its CR, and that CR is dropped
  // here.
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  if (line.trimmed().isEmpty()) return std::nullopt;
  if (line.left(5).compare(QLatin1String("total"), Qt::CaseInsensitive) == 0) return std::nullopt;

  qsizetype starts[MaxFields];
  qsizetype ends[MaxFields];
  const int count = splitFields(line, starts, ends);
  auto field = [&](int i) { return line.mid(starts[i], ends[i] - starts[i]); };

  ListingEntry entry;
  // A single field that spans the whole line, with no blank before or after it. A lone field with
  // a leading blank falls through every case and gives nothing.
  if (count == 1 && starts[0] == 0 && ends[0] == line.size()) {
    // A bare name (a server that lists names only).
    entry.name = line.toString();
    return entry;
  }
  // Example: "01-01-02  12:00PM  1024  my file.txt" has the date in field 0, the time in field 1
  // and the size in field 2. The name runs from field 3 to the line end, giving "my file.txt" with
  // size 1024.
  if (count >= 4 && isDosDate(field(0)) && (field(2) == QLatin1String("<DIR>") || allDigits(field(2)))) {
    entry.name = line.mid(starts[3]).toString();
    entry.directory = field(2) == QLatin1String("<DIR>");
    if (!entry.directory) entry.size = field(2).toLongLong();
    return entry;
  }
  if (count >= 7 && isUnixMode(field(0))) {
    // The date decides where the size and the name are: most servers list
    // owner and group, some only the owner.
    int sizeField = -1;
    int nameField = -1;
    // Field 5 is tried first (owner and group listed), then field 4 (owner only). A month date is
    // followed by a day and a time or year, so the name is 3 fields later; an ISO date is followed
    // only by a time, so the name is 2 later. For "drwxr-xr-x 2 user group 512 Jan 01 12:00 name"
    // this gives size field 4 and name field 8.
    for (int d : {5, 4}) {
      if (isMonth(field(d)) && d + 3 < count) {
        sizeField = d - 1;
        nameField = d + 3;
        break;
      }
      if (isIsoDate(field(d)) && d + 2 < count) {
        sizeField = d - 1;
        nameField = d + 2;
        break;
      }
    }
    // When no date is recognised but the line has nine fields or more, the usual layout is
    // assumed: size in field 4, name in field 8.
    if (nameField < 0 && count >= 9) {
      sizeField = 4;
      nameField = 8;
    }
    if (nameField < 0) return std::nullopt;
    // The name starts one blank after the time or year, whatever it begins with.
    QStringView name = line.mid(ends[nameField - 1] + 1);
    entry.link = line.at(0) == QLatin1Char('l');
    if (entry.link) {
      const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
      // Only the text before the first " -> " is kept, so the link target is dropped.
      if (arrow >= 0) name.truncate(arrow);
    }
    entry.name = name.toString();
    entry.directory = line.at(0) == QLatin1Char('d');
    entry.mode = parseModeColumn(field(0));
    // When the size field is not all digits, the size stays -1.
    if (sizeField >= 0 && allDigits(field(sizeField))) entry.size = field(sizeField).toLongLong();
    return entry;
  }
  return std::nullopt;
}

QVector<ListingEntry> parseListing(const QByteArray& listing) {
  QVector<ListingEntry> entries;
  qsizetype pos = 0;
  const qsizetype size = listing.size();
  while (pos < size) {
    qsizetype end = listing.indexOf('\n', pos);
    if (end < 0) end = size;
    const QString line = QString::fromUtf8(listing.constData() + pos, end - pos);
    // Moving past the LF means a trailing LF at the end of the data adds no extra empty line.
    pos = end + 1;
    std::optional<ListingEntry> entry = parseListingLine(line);
    if (!entry || entry->name == QLatin1String(".") || entry->name == QLatin1String("..")) continue;
    entries << std::move(*entry);
  }
  return entries;
}

}  // namespace vt
