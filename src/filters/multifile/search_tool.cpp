// veltrane-search: the multiple-file search and replace from the command line,
// for scripts and for comparing its speed with the usual tools.
//
//   veltrane-search text DIR PATTERNS TEXT [--match-case]   files of DIR holding TEXT
//   veltrane-search files DIR PATTERNS                       files of the tree matching
//   veltrane-search replace DIR PATTERNS FIND REPLACE [--match-case]
//                                                            replace in every file of the tree
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "filters/multifile/multi_replace.h"
#include "filters/multifile/text_search.h"
#include "settings/program.h"
#include "settings/prompter.h"

namespace {

class PrintingSink : public vt::SearchSink {
 public:
  QStringList all;
  void found(const QStringList& paths) override {
    for (const QString& p : paths) std::printf("%s\n", p.toLocal8Bit().constData());
    all << paths;
  }
};

// Questions are answered with their first button; reports go to standard error.
class ConsolePrompter : public vt::Prompter {
 public:
  vt::MsgResult message(const QString& text, const QString&, vt::MsgIcon, vt::MsgButtons b) override {
    if (b == vt::MsgButtons::OK) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return b == vt::MsgButtons::YesNo || b == vt::MsgButtons::YesNoCancel ? vt::MsgResult::Yes
                                                                          : vt::MsgResult::OK;
  }
  QString openFile(const vt::FileDialogRequest&) override { return {}; }
  QString saveFile(const vt::FileDialogRequest&) override { return {}; }
  QString chooseDirectory(const QString&, const QString&) override { return {}; }
  std::optional<QString> input(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  std::optional<uint32_t> chooseColor(uint32_t, const QString&) override { return std::nullopt; }
  std::optional<vt::FontChoice> chooseFont(const vt::FontChoice&, const QString&) override {
    return std::nullopt;
  }
};

int usage() {
  std::fprintf(stderr,
               "usage: veltrane-search text DIR PATTERNS TEXT [--match-case]\n"
               "       veltrane-search files DIR PATTERNS\n"
               "       veltrane-search replace DIR PATTERNS FIND REPLACE [--match-case]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool matchCase = args.removeAll(QStringLiteral("--match-case")) > 0;
  if (args.size() < 3) return usage();
  const QString mode = args[0];
  const vt::FilePatterns patterns(args[2]);
  PrintingSink sink;
  if (mode == QLatin1String("text") && args.size() == 4) {
    vt::findTextInDirectory(args[1], patterns, args[3], matchCase, sink);
    return 0;
  }
  if (mode == QLatin1String("files") && args.size() == 3) {
    vt::findFilesInTree(args[1], patterns, sink);
    return 0;
  }
  if (mode == QLatin1String("replace") && args.size() == 5) {
    vt::TreeWalk walk(args[1], patterns);
    QStringList list, files;
    while (walk.next(&files)) {
      list << files;
      files.clear();
    }
    QTemporaryDir home;
    ConsolePrompter prompter;
    vt::Program program(home.path(), &prompter);
    vt::MultiFileProgress progress;
    const vt::ReplaceRunResult r = vt::replaceInAllFiles(program, list, false,
                                                         {args[3], args[4], matchCase, false}, progress);
    return r.failures.isEmpty() ? 0 : 1;
  }
  return usage();
}
