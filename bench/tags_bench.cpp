// The tag classifier on a 32 MB page, against QScintilla's own HTML lexer over
// the same page, and the one-line recolouring done per keystroke.
#include <Qsci/qsciscintilla.h>
#include <Qsci/qscilexerhtml.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_data.h"
#include "editor/tags/tag_classifier.h"

namespace {

// 32 << 20 is 33 554 432 characters. The page is generated once and shared by the benchmarks in
// this file.
const QString& page32() {
  static const QString page = vt::bench::generatedPage(32 << 20);
  return page;
}

void BM_ClassifyTags_32MB(benchmark::State& state) {
  const QString& page = page32();
  // One class byte per character, allocated outside the loop. The final 0 is the class the scan
  // starts in, which is the page's beginning.
  std::vector<quint8> classes(size_t(page.size()));
  for (auto _ : state) {
    vt::classifyTags(page.constData(), page.size(), classes.data(), 0);
    benchmark::DoNotOptimize(classes.data());
  }
  state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_ClassifyTags_32MB)->Unit(benchmark::kMillisecond);

// SCI_COLOURISE from 0 to -1 restyles the whole document with QScintilla's lexer each round. This
// is the comparison for the classifier.
void BM_QsciHtmlLexer_32MB(benchmark::State& state) {
  QsciScintilla editor;
  QsciLexerHTML lexer;
  editor.setLexer(&lexer);
  editor.setText(page32());
  for (auto _ : state) {
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
  }
  state.SetBytesProcessed(state.iterations() * page32().size());
  // Locals are destroyed in reverse order, so the lexer goes before the editor. Detaching it first
  // keeps the editor from holding a destroyed lexer.
  editor.setLexer(nullptr);
}
BENCHMARK(BM_QsciHtmlLexer_32MB)->Unit(benchmark::kMillisecond);

// One line of the page recoloured from its entry point, as after a keystroke.
void BM_ClassifyTags_OneLine(benchmark::State& state) {
  // A 1 MB page is classified in full once. That classification supplies the classes the restart
  // search reads.
  const QString page = vt::bench::generatedPage(1 << 20);
  const QByteArray full = vt::classifyTags(page);
  // The line starts just past the first CR LF at or after the page's middle. It ends at the next
  // CR LF.
  const qsizetype lineStart = page.indexOf(QLatin1String("\r\n"), page.size() / 2) + 2;
  const qsizetype lineEnd = page.indexOf(QLatin1String("\r\n"), lineStart);
  // Walks back from the line start, reading characters and stored classes, to a point where
  // classification can resume. It returns that point and the class to resume in. Only that
  // stretch, up to the line end, is timed.
  const vt::TagRestart r = vt::findTagRestart(
      lineStart, [&](qsizetype k) { return page[k]; }, [&](qsizetype k) { return int(full[k]); });
  const QString range = page.mid(r.start, lineEnd - r.start);
  std::vector<quint8> classes(size_t(range.size()));
  for (auto _ : state) {
    vt::classifyTags(range.constData(), range.size(), classes.data(), r.entryClass);
    benchmark::DoNotOptimize(classes.data());
  }
}
BENCHMARK(BM_ClassifyTags_OneLine);

void BM_ConvertTagCase_32MB(benchmark::State& state) {
  const QString& page = page32();
  for (auto _ : state) benchmark::DoNotOptimize(vt::convertTagCaseText(page, true));
  state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_ConvertTagCase_32MB)->Unit(benchmark::kMillisecond);

}  // namespace
