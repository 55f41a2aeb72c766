#pragma once
// The editor's run-wide record, kept in Program.

#include <QString>

namespace vt {

class Program;

// What "Repeat last command" repeats.
struct LastCommandRecord {
  int code = 0;  // 0 nothing to repeat
  QString text;
  QString startTag;
  QString endTag;
};

// Directories and extensions remembered by the document dialogs.
struct DocumentDialogDirsRecord {
  QString saveDirectory, saveExtension;
  QString openDirectory, openExtension;
  QString rtfDirectory, rtfExtension;
  QString textDirectory, textExtension;
};

// Data only: the windows are the main window's (EditorHost), and whether the
// program is changing a text is the edit control's own (ProgramChange).
struct EditorState {
  LastCommandRecord lastCommand;
  DocumentDialogDirsRecord documentDialogDirs;
};

// Documents larger than this open with word wrap off: wrapping every line of a
// page of tens of megabytes takes many seconds.
inline constexpr qint64 LargeDocumentBytes = 4 * 1024 * 1024;

EditorState& editorState(Program& program);

}  // namespace vt
