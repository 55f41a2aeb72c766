#pragma once
// Reading a server's long directory listing, line by line.
//
// Lines are read by fields, never by "the last word", so a name with blanks is
// kept whole, and a name is taken exactly as listed (blanks at its start
// included). Unix lines: "drwxr-xr-x 2 user group 512 Jan 01 12:00 name", with
// or without the group, and with ISO dates ("2024-01-31 12:00"); a link's name
// ends before " -> ". DOS lines: "01-01-02  12:00PM  <DIR>  name". A line
// without blanks is a name by itself.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

namespace vt {

struct ListingEntry {
  QString name;
  bool directory = false;
  bool link = false;
  qint64 size = -1;  // -1 when the line does not tell
  int mode = -1;     // permission bits (as 0644), -1 when the line does not tell
  bool operator==(const ListingEntry&) const = default;
};

// One listing line (without its line end); nothing for a line that names
// nothing ("total 12", an empty or unreadable line).
std::optional<ListingEntry> parseListingLine(QStringView line);

// Every entry of a listing in order (CR LF or LF line ends; a last line
// without an end counts too), "." and ".." left out. Names are not checked.
QVector<ListingEntry> parseListing(const QByteArray& listing);

// The permission bits of a Unix mode column ("-rw-r--r--" gives 0644); -1
// when the text is no mode column.
int parseModeColumn(QStringView column);

}  // namespace vt
