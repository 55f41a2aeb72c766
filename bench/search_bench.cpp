// Multiple-file search and replace over 10 000 pages of about 4 KB: a text
// search of one flat directory, a file search and a replacement over a tree of
// 100 directories. 1 000 pages hold the text looked for.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "filters/multifile/multi_replace.h"
#include "filters/multifile/text_search.h"
#include "settings/program.h"
#include "settings/prompter.h"

namespace {

// Answers every message box with OK and every file, directory, input, colour and font dialog with
// nothing chosen. It lets the replacement benchmark's Program run without showing anything.
class AnsweringPrompter : public vt::Prompter {
 public:
  vt::MsgResult message(const QString&, const QString&, vt::MsgIcon, vt::MsgButtons) override {
    return vt::MsgResult::OK;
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

// Rows are added until the page reaches at least 4 000 bytes, then the closing tags are added.
// Each row is about 70 bytes, so a page gets roughly 57 rows and row 20 is always reached.
QByteArray page(int n, bool withText) {
  QByteArray page = "<HTML>\r\n<HEAD><TITLE>Page " + QByteArray::number(n) + "</TITLE></HEAD>\r\n<BODY>\r\n";
  int row = 0;
  while (page.size() < 4000) {
    page += "<P>Row " + QByteArray::number(row) +
            " of the <A HREF=\"page" + QByteArray::number(n + row) + ".html\">listing</A>, plain words.</P>\r\n";
    // BM_TextSearch_10k looks for the lower-case form of this sentence and expects 1 000 hits.
    // BM_MultiFileReplace_10k swaps this exact casing back and forth.
    if (withText && row == 20) page += "<P>The Quarterly Zephyr report.</P>\r\n";
    ++row;
  }
  return page + "</BODY>\r\n</HTML>\r\n";
}

// The two trees, written once per run: flat/ (10 000 files) and tree/ (100
// directories of 100 files).
struct Trees {
  QTemporaryDir dir;
  QString flat, tree;
  Trees() {
    flat = dir.path() + QStringLiteral("/flat");
    tree = dir.path() + QStringLiteral("/tree");
    QDir().mkpath(flat);
    for (int i = 0; i < 10000; ++i) {
      // Every tenth page (0, 10, 20, …) holds the text, which gives 1 000 of the 10 000. The same
      // bytes go into both trees.
      const QByteArray pageText = page(i, i % 10 == 0);
      QFile f(flat + QStringLiteral("/page%1.html").arg(i));
      if (f.open(QIODevice::WriteOnly)) f.write(pageText);
      // Pages 0–99 go to dir0, pages 100–199 to dir1, and so on. Each directory is made when its
      // first page (i % 100 == 0) comes up, before any page is written into it.
      const QString sub = tree + QStringLiteral("/dir%1").arg(i / 100);
      if (i % 100 == 0) QDir().mkpath(sub);
      QFile g(sub + QStringLiteral("/page%1.html").arg(i));
      if (g.open(QIODevice::WriteOnly)) g.write(pageText);
    }
    // The pages on disk before any timing, so no round pays for writing them.
    ::sync();
  }
};

Trees& trees() {
  // Built on the first call and then shared by every benchmark here. The temporary directory, with
  // both trees, lasts until the program exits.
  static Trees t;
  return t;
}

class CountingSink : public vt::SearchSink {
 public:
  int count = 0;
  // The search may report its paths in several batches, so each call adds to the count instead of
  // replacing it.
  void found(const QStringList& paths) override { count += int(paths.size()); }
};

void BM_TextSearch_10k(benchmark::State& state) {
  Trees& t = trees();
  const vt::FilePatterns patterns(QStringLiteral("*.htm;*.html"));
  for (auto _ : state) {
    CountingSink sink;
    vt::findTextInDirectory(t.flat, patterns, QStringLiteral("quarterly zephyr"), false, sink);
    // The check runs inside every timed round. A wrong count marks the whole run as an error and
    // does not stop it.
    if (sink.count != 1000) state.SkipWithError("wrong number of matches");
  }
  // Counts pages examined, so the reported rate is in pages per second.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TextSearch_10k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FileSearch_10k(benchmark::State& state) {
  Trees& t = trees();
  const vt::FilePatterns patterns(QStringLiteral("*.html"));
  for (auto _ : state) {
    CountingSink sink;
    vt::findFilesInTree(t.tree, patterns, sink);
    // Every one of the 10 000 pages under the 100 directories must be reported.
    if (sink.count != 10000) state.SkipWithError("wrong number of files");
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FileSearch_10k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each round replaces the text in the 1 000 pages that hold it, every changed
// page written atomically and durably; the next round puts it back.
void BM_MultiFileReplace_10k(benchmark::State& state) {
  Trees& t = trees();
  QStringList files;
  // The file list is gathered once, before timing, so the rounds measure only the replacement.
  // next() hands over one batch per call. The list is cleared after each batch so no batch is
  // added to files twice.
  vt::TreeWalk walk(t.tree, vt::FilePatterns(QStringLiteral("*.html")));
  QStringList found;
  while (walk.next(&found)) {
    files << found;
    found.clear();
  }
  QTemporaryDir home;
  AnsweringPrompter prompter;
  // Program is rooted in a temporary home, so whatever it reads or writes stays out of the user's
  // settings.
  vt::Program program(home.path(), &prompter);
  vt::MultiFileProgress progress;
  // Rounds alternate direction. An odd round turns "Quarterly Zephyr" into "Monthly Zephyrs", and
  // the next round turns it back. Each round therefore finds exactly the 1 000 pages it expects.
  bool forward = true;
  for (auto _ : state) {
    const vt::ReplaceOptions options{forward ? QStringLiteral("Quarterly Zephyr") : QStringLiteral("Monthly Zephyrs"),
                                     forward ? QStringLiteral("Monthly Zephyrs") : QStringLiteral("Quarterly Zephyr"),
                                     true, false};
    const vt::ReplaceRunResult r = vt::replaceInAllFiles(program, files, false, options, progress);
    // Only the 1 000 pages holding the text should change. The other 9 000 must be left as they
    // are.
    if (r.modified != 1000) state.SkipWithError("wrong number of modified files");
    forward = !forward;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_MultiFileReplace_10k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
