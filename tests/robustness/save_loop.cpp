// Saves alternately the text of two files to a target through the edit control,
// over and over, saying on standard output when each save starts, until killed.

#include <QApplication>

#include <cstdio>

#include "editor/edit_control.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_loop TARGET FIRST SECOND\n");
    return 2;
  }
  const QString target = QString::fromLocal8Bit(argv[1]);
  const QString sources[] = {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};
  vt::EditControl control;
  control.setWrapAutomatically(false);  // as the editor does for large pages
  for (unsigned i = 0;; ++i) {
    if (!control.fileOpen(sources[i % 2])) return 3;
    std::printf("saving %u\n", i);
    std::fflush(stdout);
    if (!control.fileSave(target)) {
      std::fprintf(stderr, "save failed: %s\n", qPrintable(control.error()));
      return 4;
    }
  }
}
