#pragma once
// What the multiple-file replace dialog and the two search dialogs keep for
// the rest of the run (Program::state<MultiFileState>()).

#include <QPoint>
#include <QString>
#include <QStringList>

namespace vt {

struct MultiFileReplaceMemory {
  bool opened = false;  // opened before in this run
  QString findText;
  QString replaceText;
  QString drive;
  QString directory;
  QString patternText;
  int patternIndex = 0;
  QPoint position;
  bool expanded = true;
  int expandedHeight = 0;
  int expandedWidth = 0;
  QStringList files;  // full paths, sorted, each once
};

struct FileSearchMemory {
  // Shared by both search dialogs.
  QString drive;
  QString directory;
  // "Find Text" only.
  QString findText;
  QString patternText;
};

struct MultiFileState {
  MultiFileReplaceMemory replace;
  FileSearchMemory search;
  // While "Find Text" opens its files: the text each opened document is
  // searched for.
  QString searchTermForOpening;
};

}  // namespace vt
