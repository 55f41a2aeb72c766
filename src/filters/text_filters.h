#pragma once
// The named text filters: line-end conversion, stripping HTML, paragraph and
// newline reformatting, numeric character references, link extraction and the
// removal of control characters. Each is a function of its text; the run
// carries the interrupt flag, the boxes and the progress.
//
// Several filters read their text line by line as if it were followed by CR LF:
// a line ends at CR LF or at a lone CR, a lone LF stays inside its line. So
// "a" CR LF "b" gives the lines a and b, and a text ending with CR LF gives a
// last, empty line.
//
// Every filter ends early when Esc sets the interrupt flag, with the text built
// so far. On an error the filter shows it and returns what it had built
// (dosToUNIX, unixToDOS, convertToIso, removeTags, decodeEntities, extractLinks)
// or its input unchanged (the others); the run then ends as Failed.

#include <QString>
#include <QStringList>
#include <QStringView>

#include "filters/filter_progress.h"

namespace vt {

class Program;

// Reads a text line by line as described above, without copying it.
class LineReader {
 public:
  explicit LineReader(QStringView text) : m_text(text) {}
  // The next line; false after the last one.
  bool next(QStringView* line);
  // Characters read so far.
  qsizetype position() const { return m_pos; }

 private:
  QStringView m_text;
  qsizetype m_pos = 0;
  bool m_done = false;
};

// True when some LF is the first character or is not preceded by CR.
bool isUnixText(QStringView text);

// The names applyFilter knows, in upper case.
const QStringList& filterNames();
// Whether the name (in any case) is one of filterNames().
bool isKnownFilter(const QString& name);

// Clears the interrupt flag and applies the named filter (compared after
// upper-casing); any other name gives the empty text. `end`, when given,
// receives how the filter ended.
QString applyFilter(Program& program, const QString& name, const QString& text,
                    FilterProgress& progress, FilterEnd* end = nullptr);
QString applyFilter(Program& program, const QString& name, const QString& text);

// Fits a filter's result to the lines it came from, so that a filter changes
// only what it converts and a final line end stays as it was, in a document as
// in a file. The lines are filtered without the last line's own line end
// (`lineEnd`, empty when the text ends without one), since a filter reads its
// text as if a line end followed it. A filter that ends every line it reads
// puts its own line end in place of `lineEnd`, and none where there was none;
// a filter of the whole text converts `lineEnd` as well, and so does one that
// leaves nothing of the lines.
QString fitFilterResult(Program& program, const QString& name, const QString& result,
                        const QString& lineEnd);

// The filters. Each leaves run.end() at Interrupted or Failed when it stopped early.
QString dosToUNIX(FilterRun& run, const QString& text);
QString unixToDOS(FilterRun& run, const QString& text);
// Removes tags, decodes entities, then removes extra newlines; a step that gives
// the empty text ends the filter.
QString stripHTML(FilterRun& run, const QString& text);
QString removeTags(FilterRun& run, const QString& text);
QString decodeEntities(FilterRun& run, const QString& text);
QString reformatParagraphs(FilterRun& run, const QString& text);
QString removeAllNewlines(FilterRun& run, const QString& text);
QString removeExtraNewlines(FilterRun& run, const QString& text);
QString removeExtraSpaces(FilterRun& run, const QString& text);
QString convertToIso(FilterRun& run, const QString& text);
QString extractLinks(FilterRun& run, const QString& text);
QString removeControlCharacters(FilterRun& run, const QString& text);

// The text without blanks (not tabs or line ends) at either end.
QStringView trimBlanks(QStringView text);

}  // namespace vt
