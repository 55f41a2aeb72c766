// The text filters and the link extraction on a 32 MB page.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "filters/filter_progress_window.h"
#include "filters/link_extraction.h"
#include "filters/text_filters.h"
#include "settings/program.h"
#include "settings/prompter.h"

namespace {

// Answers every dialog without a user: messages report OK, file and directory choices give an
// empty string, and input, colour and font choices give no value. A filter that would ask
// something runs straight through.
class SilentPrompter : public vt::Prompter {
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

// Members are constructed in declaration order, so `dir` and `prompter` exist before `program` is
// initialised from `dir.path()` and `&prompter`.
struct FilterBench {
  QTemporaryDir dir;
  SilentPrompter prompter;
  vt::Program program{dir.path(), &prompter};
};

// A function-local static, so the page is generated once, on first use, and shared by all
// benchmarks. Its generation cost stays out of every timing.
const QString& page32MB() {
  static const QString page = vt::bench::generatedPage(32 << 20);
  return page;
}

// A copy with CR LF turned into LF, so the UNIXToDOS filter has line ends to convert. It is built
// once, like the page it copies.
const QString& unixPage32MB() {
  static const QString page = QString(page32MB()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return page;
}

// The filter is chosen by its name string. The input is passed unchanged each time, so every
// iteration works on the same text.
void runFilter(benchmark::State& state, const char* name, const QString& input) {
  FilterBench bench;
  for (auto _ : state) {
    QString result = vt::applyFilter(bench.program, QString::fromLatin1(name), input);
    benchmark::DoNotOptimize(result);
  }
  // Throughput counts QString characters, not the bytes of a file.
  state.SetBytesProcessed(state.iterations() * input.size());
}

void BM_StripHTML_32MB(benchmark::State& state) { runFilter(state, "stripHTML", page32MB()); }
BENCHMARK(BM_StripHTML_32MB)->Unit(benchmark::kMillisecond);

void BM_ExtractLinks_32MB(benchmark::State& state) { runFilter(state, "ExtractLinks", page32MB()); }
BENCHMARK(BM_ExtractLinks_32MB)->Unit(benchmark::kMillisecond);

void BM_UnixToDos_32MB(benchmark::State& state) { runFilter(state, "UNIXToDOS", unixPage32MB()); }
BENCHMARK(BM_UnixToDos_32MB)->Unit(benchmark::kMillisecond);

// Takes the CR LF page, the opposite of the Unix page used for UNIXToDOS.
void BM_DosToUnix_32MB(benchmark::State& state) { runFilter(state, "DOSToUNIX", page32MB()); }
BENCHMARK(BM_DosToUnix_32MB)->Unit(benchmark::kMillisecond);

void BM_ReformatParagraphs_32MB(benchmark::State& state) {
  runFilter(state, "ReformatParagraphs", page32MB());
}
BENCHMARK(BM_ReformatParagraphs_32MB)->Unit(benchmark::kMillisecond);

void BM_ConvertToIso_32MB(benchmark::State& state) { runFilter(state, "ConvertToIso", page32MB()); }
BENCHMARK(BM_ConvertToIso_32MB)->Unit(benchmark::kMillisecond);

void BM_RemoveControlCharacters_32MB(benchmark::State& state) {
  runFilter(state, "REMOVECONTROLCHARACTERS", page32MB());
}
BENCHMARK(BM_RemoveControlCharacters_32MB)->Unit(benchmark::kMillisecond);

// With the progress window: its painting and the event turns.
void BM_StripHTMLWithProgressWindow_32MB(benchmark::State& state) {
  FilterBench bench;
  // The window is made once, outside the loop, so only its painting and event turns during the
  // filter are timed.
  vt::FilterProgressWindow window(bench.program);
  for (auto _ : state) {
    QString result = vt::applyFilter(bench.program, QStringLiteral("stripHTML"), page32MB(), window);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * page32MB().size());
}
BENCHMARK(BM_StripHTMLWithProgressWindow_32MB)->Unit(benchmark::kMillisecond);

// The whole file road: reading, decoding, 30000-character pieces, with the
// silent progress or with the progress window.
void extractLinksFromFile(benchmark::State& state, bool withWindow) {
  FilterBench bench;
  const QString path = bench.dir.filePath(QStringLiteral("page.html"));
  QFile file(path);
  // A failed open or a write returning a negative count marks the run as skipped before anything
  // is timed.
  if (!file.open(QIODevice::WriteOnly) || file.write(page32MB().toUtf8()) < 0) {
    state.SkipWithError("cannot write the page");
    return;
  }
  file.close();
  vt::NullFilterProgress silent;
  vt::FilterProgressWindow window(bench.program);
  // The cast to the base reference gives both branches of the conditional the same type. The loop
  // then times either progress through one `FilterProgress&`.
  vt::FilterProgress& progress = withWindow ? static_cast<vt::FilterProgress&>(window) : silent;
  for (auto _ : state) {
    // A fresh list each iteration, so links found in earlier runs do not pile up.
    QStringList links;
    benchmark::DoNotOptimize(vt::extractLinksFromFile(bench.program, path, links, progress));
  }
  state.SetBytesProcessed(state.iterations() * page32MB().size());
}

void BM_ExtractLinksFromFile_32MB(benchmark::State& state) { extractLinksFromFile(state, false); }
BENCHMARK(BM_ExtractLinksFromFile_32MB)->Unit(benchmark::kMillisecond);

void BM_ExtractLinksFromFileWithProgressWindow_32MB(benchmark::State& state) {
  extractLinksFromFile(state, true);
}
BENCHMARK(BM_ExtractLinksFromFileWithProgressWindow_32MB)->Unit(benchmark::kMillisecond);

}  // namespace
