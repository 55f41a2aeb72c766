#pragma once
// Documents in edit windows: creating, opening, importing, saving and closing,
// the backup made on opening, UNIX line ends, the document dialogs and the plain
// editing commands.

#include <QString>

namespace vt {

class EditControl;
class EditorHost;
class Program;
class frmZideEditor;

// Documents open in new windows of the host (the main window); a null host
// gives a window of its own. The functions take the program for its options,
// its dialogs and the recent-file list.

// A new window with the start template (when that option is on).
frmZideEditor* NewDocument(Program& program, EditorHost* host);
// Opens a file into a new window; null when the user declined or it failed
// (after the error box). The recent-file list is updated unless told not to.
frmZideEditor* OpenDocument(Program& program, EditorHost* host, const QString& path, bool addToRecent = true);
frmZideEditor* ImportTextFile(Program& program, EditorHost* host, const QString& path);
frmZideEditor* ImportRtfFile(Program& program, EditorHost* host, const QString& path);

bool SaveDocument(Program& program, frmZideEditor* window);
bool SaveDocumentAs(Program& program, frmZideEditor* window);
bool SaveToFile(Program& program, frmZideEditor* window, const QString& path);
// The question about unsaved changes; true when the window may close.
bool CloseDocument(Program& program, frmZideEditor* window);

// The start template around the current text, caret at its marker.
void InsertStartTemplate(Program& program, frmZideEditor* window);

// True when the first 2048 bytes of the file hold no CR (an empty file is not one).
bool IsUnixFile(const QString& path);
// Copies the file with CR LF line ends, in blocks of 28000 bytes.
bool ConvertUnixFileToDos(Program& program, const QString& inputPath, const QString& outputPath);
// prefix + the file's whole text; ok is false when it could not be read.
QString ReadTextFile(Program& program, const QString& path, const QString& prefix,
                     bool* ok = nullptr);

// The dialogs of the File menu. Each does nothing when cancelled.
void OpenDocumentDialog(Program& program, EditorHost* host);
void ImportTextFileDialog(Program& program, EditorHost* host);
void ImportRtfFileDialog(Program& program, EditorHost* host);
// The save dialog for a window; the chosen path or empty.
QString SaveDocumentDialog(Program& program, frmZideEditor* window);

void DeleteFileCommand(Program& program);
void InsertFileAtCursor(Program& program, frmZideEditor* window);
void ClearBackupDirectory(Program& program);
// Prints the window's document after the print dialog.
void PrintDocument(Program& program, frmZideEditor* window);

enum class EditCommandKind { Undo, Redo, Cut, Copy, Paste, PasteAsHtml, Delete, SelectAll };
void EditCommand(Program& program, frmZideEditor* window, EditCommandKind kind);
// True while the clipboard holds rich text (RTF or HTML).
bool ClipboardHasRichText();
// "Word wrap on": toggles word wrap of the window.
void ToggleWordWrap(Program& program, frmZideEditor* window);

}  // namespace vt
