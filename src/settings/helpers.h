#pragma once
// Small operations shared by the whole program: the tag-case rule, the error
// boxes, temporary and unique file names, paths, file dialogs and pickers, list
// files. Window placement helpers are in window_helpers.h.

#include <QString>
#include <QStringList>

namespace vt {

class Program;

// The text in lower case when LowerCaseFlag is on, else unchanged.
QString TagCase(const Program& program, const QString& text);

// "Error: " + text, stop icon, OK, title "Veltrane Pro".
void ShowErrorText(Program& program, const QString& text);
// The same box with "Error: " + the error's description.
void ShowErrorObject(Program& program, const QString& errorDescription);

// directory (default ProgramDirectory) + "~html" + n + ".tmp", n counting up for
// the run until no such file exists. The file is not created. Empty (after an
// error box) when no name can be made.
QString MakeTempName(Program& program, const QString& directory = QString());

class FileNameObject {
 public:
  // directory + base (4 characters at most, "~ez" when empty) + the counter as
  // four digits + suffix (".tmp" when empty), the counter moving on until no
  // such file exists. A sequence > 0 sets the counter first.
  QString GetUniqueFileName(const Program& program, const QString& base, int sequence,
                            const QString& suffix, const QString& directory);
  int counter() const { return m_counter; }

 private:
  qint32 m_counter = 0;
};

class StringFunctionsObject {
 public:
  // Tab, NUL, CR and LF become blanks; blanks at both ends are removed.
  static QString supertrim(const QString& text);
};

struct SplitPathResult {
  QString directory;  // up to and including the last separator
  QString name;
  QString extension;  // with its full stop; "." when the name has none
};
// Splits a path; the other kind of slash is first turned into the separator.
SplitPathResult SplitPath(const QString& path, QChar separator = QLatin1Char('/'));

QString BackSlashesOnly(QString text);
QString ForwardSlashesOnly(QString text);

// Creates every missing level of the directory; true when it exists afterwards.
bool MakeDirectoryPath(const QString& path);

// The open and save dialogs (first filter selected; the save dialog asks before
// overwriting). Empty when cancelled.
QString OpenFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory = QString());
QString SaveFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory = QString(), const QString& fileName = QString(),
                       const QString& defaultSuffix = QString());

// The file pickers, each remembering its own directory and moving DialogDirectory.
QString PickHtmlFile(Program& program);
QString PickAppletFile(Program& program);
QString PickAnyFile(Program& program);
QString PickVideoFile(Program& program);

// Asks, deletes and reports.
void ConfirmDeleteFile(Program& program, const QString& path);

// Appends each line of the file to the list; returns the number of lines read.
int LoadListFromFile(Program& program, const QString& path, QStringList& list);
// Writes each item and CR LF, replacing the file; an empty list leaves it alone.
int SaveListToFile(Program& program, const QString& path, const QStringList& list);
// Inserts text before the selected item (or appends to an empty list); returns the count.
int InsertListItem(QStringList& list, int selectedIndex, const QString& text);
// Removes every item equal to the one before it.
void RemoveAdjacentDuplicates(QStringList& list);
// Writes text + CR LF, replacing the file; false after an error box.
bool WriteTextFile(Program& program, const QString& path, const QString& text);

// Turns a filter written as "description|pattern|..." into Qt's
// "description (pattern pattern);;..." form.
QString QtFilterFromPairs(const QString& filter);

}  // namespace vt
