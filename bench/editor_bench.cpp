// Opening a large page and typing into it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTemporaryDir>

#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench_data.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "settings/program.h"
#include "settings/prompter.h"
#include "silent_prompter.h"

namespace {

using namespace vt;

// A started main window over a temporary program directory.
struct Editor {
  QTemporaryDir dir;
  bench::SilentPrompter prompter;
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
  Editor() {
    program = std::make_unique<Program>(dir.path(), &prompter);
    loadProgramState(*program);
    program->options.autoBackup = false;
    window = std::make_unique<MainWindow>(*program);
    window->resize(1000, 700);
    window->start();
  }
  ~Editor() {
    for (EditWindow* w : window->editWindows()) w->setModified(false);
    window->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
  }
  void closeAll() {
    for (EditWindow* w : window->editWindows()) w->setModified(false);
    window->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
  }
};

QString writePage(const QString& dir, qsizetype bytes) {
  const QString path = dir + QStringLiteral("/page.htm");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bench::generatedPage(bytes).toUtf8());
  return path;
}

long residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

void BM_OpenDocument_32MB(benchmark::State& state) {
  Editor e;
  const QString path = writePage(e.dir.path(), 32 << 20);
  const double fileKb = double(QFile(path).size()) / 1024;
  // What the process holds: run alone (--benchmark_filter=OpenDocument) for the
  // whole-process figure; the growth over the open is shown either way.
  const long before = residentKb();
  long rss = 0;
  for (auto _ : state) {
    EditWindow* w = openDocument(*e.program, e.window.get(), path, false);
    // Ready for typing: shown, laid out and painted once.
    QApplication::processEvents();
    w->editControl()->repaint();
    benchmark::DoNotOptimize(w);
    state.PauseTiming();
    rss = residentKb();
    e.closeAll();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = double(rss) / 1024;
  state.counters["rss_per_file_size"] = double(rss) / fileKb;
  state.counters["growth_per_file_size"] = double(rss - before) / fileKb;
}
BENCHMARK(BM_OpenDocument_32MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void typeChar(benchmark::State& state, qsizetype bytes, bool coloredTags = false) {
  Editor e;
  const QString path = writePage(e.dir.path(), bytes);
  // Coloured tags as the program sets them up for a page it opens.
  e.program->options.useColoredTags = coloredTags;
  EditWindow* w = openDocument(*e.program, e.window.get(), path, false);
  EditControl* c = w->editControl();
  c->setCaretOffset(c->textLength());
  // The end in view, as after Ctrl+End.
  if (coloredTags) c->ensureCaretVisible();
  QApplication::processEvents();
  QWidget* target = c->focusProxy();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &release);
    // With coloured tags the keystroke is done when the window has painted it.
    if (coloredTags) w->repaint();
    QApplication::processEvents();
  }
}

void BM_TypeChar_32MB(benchmark::State& state) { typeChar(state, 32 << 20); }
void BM_TypeChar_32KB(benchmark::State& state) { typeChar(state, 32 << 10); }
BENCHMARK(BM_TypeChar_32MB)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_TypeChar_32KB)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A keystroke at the end of a 200 MB page with coloured tags: the CPU time of
// one keystroke, painted, must stay far below what a typist notices.
void BM_TypeChar_200MB(benchmark::State& state) { typeChar(state, qsizetype(200) << 20, true); }
BENCHMARK(BM_TypeChar_200MB)->Unit(benchmark::kMillisecond)->Iterations(20);

// A minified page: the whole text is one 2 MB line. A keystroke in its middle,
// with word wrap off (first arg 0) and on (1), coloured tags on (second arg 1)
// and off (0).
void BM_TypeChar_2MBLine(benchmark::State& state) {
  Editor e;
  QString line;
  const QString piece = QStringLiteral("<td class=\"c\"><a href=\"page.html\">Some linked words</a></td>");
  while (line.size() < (2 << 20)) line += piece;
  const QString path = e.dir.path() + QStringLiteral("/min.htm");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(line.toUtf8());
  f.close();
  e.program->options.useColoredTags = state.range(1) != 0;
  EditWindow* w = openDocument(*e.program, e.window.get(), path, false);
  w->setWordWrap(state.range(0) != 0);
  EditControl* c = w->editControl();
  c->setCaretOffset(c->textLength() / 2);
  c->ensureCaretVisible();
  QApplication::processEvents();
  QWidget* target = c->focusProxy();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &release);
    // The keystroke is done when the window has painted it.
    w->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TypeChar_2MBLine)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
