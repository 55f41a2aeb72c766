#pragma once
// Replacing one text by another in a list of files: the replacement itself
// (the same matches as the edit control's replace-all), the backups, the
// questions and reports, and the run over the list.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "settings/text_codec.h"

namespace vt {

class Program;

struct ReplaceOptions {
  QString find;
  QString replace;
  bool matchCase = false;
  bool wholeWord = false;
};

// Replaces every match in text as the edit control's replace-all does, from
// the start down: matches do not overlap; without match case, ASCII letters
// match in either case (other letters as they are, as in the edit control); a whole word must begin and end at a change of
// character class (word characters, punctuation, blanks, line ends), judged
// against the text as it stands after the replacements before it. Returns
// the number of replacements; out receives the new text.
int replaceAllInText(QStringView text, const ReplaceOptions& options, QString* out);

// The same over a file's bytes: decoded as the edit control would read them
// (UTF-8 when valid, else Windows-1252) and encoded back the same way, so
// every byte outside the replacements stays as it was. out is untouched
// when nothing is replaced.
int replaceInFileBytes(const QByteArray& bytes, const ReplaceOptions& options, QByteArray* out);

// The backup of a file: the same directory, the name without its extension
// and ".BAK".
QString backupPathFor(const QString& path);
// A file whose extension is ".BAK" in any case.
bool isBackupFile(const QString& path);
// With backups on: the text refusing a list in which two files would share a
// backup or a backup would overwrite a listed file; empty when there is none.
QString backupConflictText(const QStringList& files);

// The texts of the dialog.
QString emptyListHelpText();
QString noFindText();
QString replaceQuestionText(const QString& find, const QString& replace, bool backups);
QString backupFileQuestionText(const QString& path);
QString replaceInterruptedText();
QString replaceSummaryText(int searched, int modified);
QString replaceFailuresText(const QStringList& failures);
extern const char* const MultiFileTitle;       // "Multiple File Replace"
extern const char* const MultiFileHelpTitle;   // "Multiple file replace"
extern const char* const InterruptedTitle;     // "Multiple file search and replace"

// How a run shows where it is. processEvents() is called between files,
// every few milliseconds, so that Esc and Stop reach the interrupt flag.
class MultiFileProgress {
 public:
  virtual ~MultiFileProgress() = default;
  virtual void showProgress() {}
  // The file about to be worked on (its index in the list).
  virtual void showFile(int index, const QString& path) { (void)index, (void)path; }
  virtual void processEvents() {}
  virtual void closeProgress() {}
};

struct ReplaceRunResult {
  int searched = 0;
  int modified = 0;
  bool interrupted = false;
  QStringList failures;  // one line per file: its error
};

// The run over the list, with its boxes: a ".BAK" file is asked about and
// gets no backup; Esc between files ends the run with the interruption box; at
// the end the summary, and once, when some files failed, their errors. A file
// is written only when something was replaced, and counts as modified once it
// has been saved.
ReplaceRunResult replaceInAllFiles(Program& program, const QStringList& files, bool backups,
                                   const ReplaceOptions& options, MultiFileProgress& progress);

// "&Replace": the checks and the question, then the run. False when nothing ran.
bool startMultiFileReplace(Program& program, const QStringList& files, bool backups,
                           const ReplaceOptions& options, MultiFileProgress& progress,
                           ReplaceRunResult* result = nullptr);

}  // namespace vt
