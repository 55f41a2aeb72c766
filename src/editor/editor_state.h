#pragma once
// The editor's run-wide record, kept in Program.

#include <QString>

namespace vt {

class Program;
class EditorHost;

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

struct EditorState {
  EditorHost* host = nullptr;
  LastCommandRecord LastCommand;
  // Letters of an insertion stay as they are (templates, entities, user tools).
  bool KeepCase = false;
  // An insertion or recolouring is writing: the change handler does not recolour.
  bool InProgress = false;
  // Undo is running: its changes are not recoloured line by line.
  bool UndoInProgress = false;
  DocumentDialogDirsRecord DocumentDialogDirs;
};

// Documents larger than this open with word wrap off: wrapping every line of a
// page of tens of megabytes takes many seconds.
inline constexpr qint64 LargeDocumentBytes = 4 * 1024 * 1024;

EditorState& editorState(Program& program);

}  // namespace vt
