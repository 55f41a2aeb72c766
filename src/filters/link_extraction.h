#pragma once
// Link extraction: the <A HREF ...>...</A> links of an HTML text as URL lines
// (the url, a comma and the description, or the url alone when the description
// is empty).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "filters/filter_progress.h"
#include "settings/text_codec.h"

namespace vt {

class Program;

// Receives each link as it is found.
using LinkSink = std::function<void(QString link)>;

inline constexpr qsizetype LinkOverlapAllowance = 65536;

// The links of the text in text order. A tag counts only when "<" is followed by
// "A HREF" (any case, exactly one blank); its description ends at the first
// "</A>" (any case), so it holds the links nested in it, and those are links
// of their own as well. Extraction ends at a tag without ">" or without
// "</A>", and when the interrupt flag is set (the text's links found so far
// stay). The caller clears the interrupt flag (applyFilter and
// extractLinksFromFile do).
//
// Once the links hold more than twice the text plus LinkOverlapAllowance
// characters (only many links nested in one another get there), each further
// link ends where the next link starts.
void extractLinksFromText(FilterRun& run, QStringView text, const LinkSink& sink);
QStringList extractLinksFromText(Program& program, const QString& text, FilterProgress& progress);

// What extractLinksFromFile found out about the file.
struct LinkFileInfo {
  TextEncoding encoding = TextEncoding::Utf8;  // the encoding the file was read with
  bool readFailed = false;                     // the error box has been shown
  FilterEnd end = FilterEnd::Done;
};

// Size of the pieces a file is read in; a link that spans two pieces is cut or missed.
inline constexpr qsizetype LinkFilePieceSize = 30000;

// Reads the file (UTF-8 when valid, else Windows-1252, byte for byte) and
// extracts the links of each 30000-character piece, appending them to target
// with every character of code 0 to 26 removed. The status shows
// "Links extracted: " + the running total, at the end "Total Links extracted: "
// + the total, which is returned. Read errors are shown with showErrorObject and
// keep the links found so far.
int extractLinksFromFile(Program& program, const QString& path, QStringList& target,
                         FilterProgress& progress, LinkFileInfo* info = nullptr);

// The value of an HREF as it stands between "<A HREF" + one character and ">":
// one leading "=" and the double quotes around it removed, cut before any
// further double quote, blanks trimmed at every step.
QString linkValue(QStringView raw);

}  // namespace vt
