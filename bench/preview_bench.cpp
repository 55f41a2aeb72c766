// The quick view: the first one of a run (the web engine starts) and later
// switches of a window whose view exists, each until the page has loaded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench_data.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "preview/plugin_loader.h"
#include "preview/quick_view.h"
#include "preview/quick_view_page.h"
#include "settings/program.h"
#include "settings/prompter.h"
#include "silent_prompter.h"

namespace {

using namespace vt;

// As the program's main() does, before the QApplication of the benchmarks.
const bool Prepared = [] {
  prepareEmbeddedBrowserStart();
  return true;
}();

struct Viewer {
  QTemporaryDir dir;
  bench::SilentPrompter prompter{MsgResult::No};
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
  EditWindow* edit = nullptr;
  explicit Viewer(qsizetype bytes = 100'000) {
    program = std::make_unique<Program>(dir.path(), &prompter);
    loadProgramState(*program);
    window = std::make_unique<MainWindow>(*program);
    window->resize(1000, 700);
    window->start();
    edit = newDocument(*program, window.get());
    edit->editControl()->setTextAll(bench::generatedPage(bytes));
  }
  ~Viewer() {
    for (EditWindow* w : window->editWindows()) w->setModified(false);
    window->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
  }
  // Edit to view, until the page has loaded; false when it did not within a minute.
  bool show() {
    QuickViewPage* page = quickViewOf(edit);
    QEventLoop loop;
    bool loaded = false;
    QMetaObject::Connection c;
    auto watch = [&](QuickViewPage* p) {
      c = QObject::connect(p->widget(), SIGNAL(loadFinished(bool)), &loop, SLOT(quit()));
    };
    if (page) watch(page);
    window->commands().run(QStringLiteral("QuickView"), Qt::LeftButton, Trigger::Button, edit);
    if (!page) {
      page = quickViewOf(edit);
      if (!page) return false;
      watch(page);
    }
    QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); });
    loaded = loop.exec() == 0;
    QObject::disconnect(c);
    return loaded;
  }
  void back() { edit->button(QStringLiteral("QuickView"))->click(); }
};

// Only the first quick view of the process starts the web engine: one
// iteration, a page of 2 000 characters (the page's own load time is in
// BM_QuickViewAgain).
void BM_QuickViewFirst(benchmark::State& state) {
  Viewer v(2'000);
  for (auto _ : state) {
    if (!v.show()) state.SkipWithError("the page did not load");
  }
  v.back();
}
BENCHMARK(BM_QuickViewFirst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page of state.range(0) characters.
void BM_QuickViewAgain(benchmark::State& state) {
  Viewer v(state.range(0));
  if (!v.show()) state.SkipWithError("the page did not load");
  v.back();
  for (auto _ : state) {
    if (!v.show()) state.SkipWithError("the page did not load");
    state.PauseTiming();
    v.back();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QuickViewAgain)->Arg(2'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
