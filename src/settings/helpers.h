#pragma once
// Small operations shared by the whole program: the tag-case rule, the error
// boxes, temporary and unique file names, paths, file dialogs and pickers, list
// files. Window placement helpers are in window_helpers.h.

#include <QString>
#include <QStringList>

namespace vt {

class Program;

// The text in lower case when lowerCaseFlag is on, else unchanged.
QString tagCase(const Program& program, const QString& text);

// "Error: " + text, stop icon, OK, title "Veltrane Pro".
void showErrorText(Program& program, const QString& text);
// The same box with "Error: " + the error's description.
void showErrorObject(Program& program, const QString& errorDescription);

// directory (default programDirectory) + "~html" + n + ".tmp", n counting up for
// the run until no such file exists. The file is not created. Empty (after an
// error box) when no name can be made.
QString makeTempName(Program& program, const QString& directory = QString());

class FileNameObject {
 public:
  // directory + base (4 characters at most, "~ez" when empty) + the counter as
  // four digits + suffix (".tmp" when empty), the counter moving on until no
  // such file exists. A sequence > 0 sets the counter first.
  QString getUniqueFileName(const Program& program, const QString& base, int sequence,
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
SplitPathResult splitPath(const QString& path, QChar separator = QLatin1Char('/'));

QString backSlashesOnly(QString text);
QString forwardSlashesOnly(QString text);

// Creates every missing level of the directory; true when it exists afterwards.
bool makeDirectoryPath(const QString& path);

// The open and save dialogs (first filter selected; the save dialog asks before
// overwriting). Empty when cancelled.
QString openFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory = QString());
QString saveFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory = QString(), const QString& fileName = QString(),
                       const QString& defaultSuffix = QString());

// The file pickers, each remembering its own directory and moving dialogDirectory.
QString pickHtmlFile(Program& program);
QString pickAppletFile(Program& program);
QString pickAnyFile(Program& program);
QString pickVideoFile(Program& program);

// Asks, deletes and reports.
void confirmDeleteFile(Program& program, const QString& path);

// Appends each line of the file to the list; returns the number of lines read.
int loadListFromFile(Program& program, const QString& path, QStringList& list);
// Writes each item and CR LF, replacing the file; an empty list leaves it alone.
int saveListToFile(Program& program, const QString& path, const QStringList& list);
// Inserts text before the selected item (or appends to an empty list); returns the count.
int insertListItem(QStringList& list, int selectedIndex, const QString& text);
// Removes every item equal to the one before it.
void removeAdjacentDuplicates(QStringList& list);
// Writes text + CR LF, replacing the file; false after an error box.
bool writeTextFile(Program& program, const QString& path, const QString& text);

// Turns a filter written as "description|pattern|..." into Qt's
// "description (pattern pattern);;..." form.
QString qtFilterFromPairs(const QString& filter);

}  // namespace vt
