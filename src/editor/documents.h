#pragma once
// Documents in edit windows: creating, opening, importing, saving and closing,
// the backup made on opening, UNIX line ends, the document dialogs and the plain
// editing commands.

#include <QList>
#include <QString>

namespace vt {

class EditControl;
class EditorHost;
class Program;
class EditWindow;

// Documents open in new windows of the host (the main window); a null host
// gives a window of its own. The functions take the program for its options,
// its dialogs and the recent-file list.

// A new window with the start template (when that option is on).
EditWindow* newDocument(Program& program, EditorHost* host);
// Opens a file into a new window; null when the user declined or it failed
// (after the error box). The recent-file list is updated unless told not to.
EditWindow* openDocument(Program& program, EditorHost* host, const QString& path, bool addToRecent = true);
EditWindow* importTextFile(Program& program, EditorHost* host, const QString& path);
EditWindow* importRtfFile(Program& program, EditorHost* host, const QString& path);

bool saveDocument(Program& program, EditWindow* window);
bool saveDocumentAs(Program& program, EditWindow* window);
// Asks first when the window's file changed on disk since it was opened or saved.
bool saveToFile(Program& program, EditWindow* window, const QString& path);
// Saves every modified window of the list (Save As for an untitled one).
void saveAllDocuments(Program& program, const QList<EditWindow*>& windows);
// The question about unsaved changes; true when the window may close.
bool closeDocument(Program& program, EditWindow* window);

// The start template around the current text, caret at its marker.
void insertStartTemplate(Program& program, EditWindow* window);

// True when the first 2048 bytes of the file hold no CR (an empty file is not one).
bool isUnixFile(const QString& path);
// Copies the file with CR LF line ends, in blocks of 28000 bytes.
bool convertUnixFileToDos(Program& program, const QString& inputPath, const QString& outputPath);
// prefix + the file's whole text; ok is false when it could not be read.
QString readFileForEditing(Program& program, const QString& path, const QString& prefix,
                     bool* ok = nullptr);

// The dialogs of the File menu. Each does nothing when cancelled.
void openDocumentDialog(Program& program, EditorHost* host);
void importTextFileDialog(Program& program, EditorHost* host);
void importRtfFileDialog(Program& program, EditorHost* host);
// The save dialog for a window; the chosen path or empty.
QString saveDocumentDialog(Program& program, EditWindow* window);

void deleteFileCommand(Program& program);
void insertFileAtCursor(Program& program, EditWindow* window);
void clearBackupDirectory(Program& program);
// Prints the window's document after the print dialog.
void printDocument(Program& program, EditWindow* window);

enum class EditCommandKind { Undo, Redo, Cut, Copy, Paste, PasteAsHtml, Delete, SelectAll };
void editCommand(Program& program, EditWindow* window, EditCommandKind kind);
// True while the clipboard holds rich text (RTF or HTML).
bool clipboardHasRichText();
// "Word wrap on": toggles word wrap of the window.
void toggleWordWrap(Program& program, EditWindow* window);

}  // namespace vt
