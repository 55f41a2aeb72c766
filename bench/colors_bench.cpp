// Coloured tags through the edit control: the whole 32 MB page against
// QScintilla's own HTML lexer styling the same page, the recolouring after one
// typed character on a large and a small page, case conversion of the page, and
// opening the page to a coloured window.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "bench_data.h"
#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "settings/program.h"
#include "settings/qt_prompter.h"

namespace {

using namespace vt;

const QString& page32() {
  static const QString page = bench::generatedPage(32 << 20);
  return page;
}

// A control holding a page, with word wrap off as the program opens a large page.
void fill(EditControl& control, const QString& page) {
  control.setWrapAutomatically(false);
  control.setTextAll(page);
}

// A program over a temporary directory with the default options; nothing it
// does here asks a question.
struct BenchProgram {
  QTemporaryDir dir;
  QtPrompter prompter;
  Program program{dir.path(), &prompter};
};

void BM_QsciLexerHTML_32MB(benchmark::State& state) {
  QsciScintilla editor;
  QsciLexerHTML lexer;
  editor.setLexer(&lexer);
  editor.setText(page32());
  for (auto _ : state) editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
  state.SetBytesProcessed(state.iterations() * page32().size());
  editor.setLexer(nullptr);
}
BENCHMARK(BM_QsciLexerHTML_32MB)->Unit(benchmark::kMillisecond);

void BM_ColorAllText_32MB(benchmark::State& state) {
  BenchProgram p;
  EditControl control;
  fill(control, page32());
  for (auto _ : state) colorAllText(p.program.tagColorTable, &control);
  state.SetBytesProcessed(state.iterations() * page32().size());
}
BENCHMARK(BM_ColorAllText_32MB)->Unit(benchmark::kMillisecond);

// One character typed in the middle of the page and the recolouring the change
// handler runs for it; every other iteration takes the character out again.
void colorCaretLine(benchmark::State& state, const QString& page, int line, bool wrap = true) {
  BenchProgram p;
  EditControl control;
  control.setWrapAutomatically(wrap);
  fill(control, page);
  colorAllText(p.program.tagColorTable, &control);
  const int at = control.offsetOf(line, 20);
  bool typed = false;
  for (auto _ : state) {
    if (typed)
      control.setSelection(at, at + 1);
    else
      control.setCaretOffset(at);
    control.setSelTextAll(typed ? QString() : QStringLiteral("x"));
    colorCaretLine(p.program.tagColorTable, &control);
    typed = !typed;
  }
}

void colorCaretLineMiddle(benchmark::State& state, qsizetype bytes) {
  const QString page = bench::generatedPage(bytes);
  colorCaretLine(state, page, int(page.count(QLatin1Char('\n')) / 2));
}

void BM_ColorCaretLine_32MB(benchmark::State& state) { colorCaretLineMiddle(state, 32 << 20); }
void BM_ColorCaretLine_32KB(benchmark::State& state) { colorCaretLineMiddle(state, 32 << 10); }
BENCHMARK(BM_ColorCaretLine_32MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorCaretLine_32KB)->Unit(benchmark::kMicrosecond);

// The worst line there is: the whole 1 MB page joined into one line.
void BM_ColorCaretLine_1MBLine(benchmark::State& state) {
  QString page = bench::generatedPage(1 << 20);
  page.replace(QLatin1String("\r\n"), QLatin1String(" "));
  colorCaretLine(state, page, 1);
}
BENCHMARK(BM_ColorCaretLine_1MBLine)->Unit(benchmark::kMicrosecond);

// The same line as a page with such a line opens: without word wrap.
void BM_ColorCaretLine_1MBLineNoWrap(benchmark::State& state) {
  QString page = bench::generatedPage(1 << 20);
  page.replace(QLatin1String("\r\n"), QLatin1String(" "));
  colorCaretLine(state, page, 1, false);
}
BENCHMARK(BM_ColorCaretLine_1MBLineNoWrap)->Unit(benchmark::kMicrosecond);

// Every tag and attribute name of the page changes case, in turn to lower and
// back to upper.
void BM_ConvertTagCaseInControl_32MB(benchmark::State& state) {
  BenchProgram p;
  EditControl control;
  fill(control, page32());
  for (auto _ : state) {
    p.program.options.lowerCaseFlag = !p.program.options.lowerCaseFlag;
    convertTagCase(p.program.tagStyle(), p.program.tagColorTable, &control, false);
    state.PauseTiming();
    control.clearUndo();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * page32().size());
}
BENCHMARK(BM_ConvertTagCaseInControl_32MB)->Unit(benchmark::kMillisecond);

void BM_OpenColored_32MB(benchmark::State& state) {
  BenchProgram p;
  p.program.options.useColoredTags = true;
  const QString path = p.dir.filePath(QStringLiteral("page.htm"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(page32().toUtf8()) <= 0) {
      state.SkipWithError("cannot write the page");
      return;
    }
  }
  for (auto _ : state) {
    EditWindow* w = openDocument(p.program, nullptr, path, false);
    if (!w || !w->coloredTags()) {
      state.SkipWithError("the page did not open coloured");
      break;
    }
    // Shown and painted once.
    w->resize(1000, 700);
    QApplication::processEvents();
    w->editControl()->repaint();
    state.PauseTiming();
    w->setModified(false);
    w->closeWithoutAsking();
    delete w;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenColored_32MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
