// Makes temporary files the way the editor does and is killed while they
// exist: a preview's display copy and a batch of a multiple-file replace whose
// files are written but not yet renamed. Says "ready" on standard output with
// the display copy's path, then waits to be killed.

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

#include "filters/multifile/batch_writer.h"
#include "preview/display_file.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/temporary_files.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: temp_files_loop PROGRAM_DIRECTORY PAGES_DIRECTORY COUNT\n");
    return 2;
  }
  const QString programDirectory = QString::fromLocal8Bit(argv[1]);
  const QString pages = QString::fromLocal8Bit(argv[2]);
  const int count = QByteArray(argv[3]).toInt();
  vt::TemporaryFileLedger ledger(programDirectory);
  if (!ledger.isOpen()) return 3;
  vt::Program program(programDirectory, nullptr);
  vt::FileNameObject names;
  QString error;
  const QString copy = vt::writeDisplayFile(program, names, pages, QStringLiteral("<P>preview</P>"),
                                            vt::TextEncoding::Utf8, &error);
  if (copy.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 4;
  }
  vt::BatchWriter batch([](int, bool, const QString&) {});
  for (int i = 0; i < count; ++i)
    batch.add(pages + QStringLiteral("/page-%1.html").arg(i), QByteArray("<P>replaced</P>\r\n"));
  std::printf("ready %s\n", qPrintable(copy));
  std::fflush(stdout);
  for (;;) ::pause();
}
