// URL files and the URL Assistant with 50 000 lines.
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "editor/assistant_host.h"
#include "urls/url_assistant_model.h"
#include "urls/url_assistant_window.h"
#include "urls/url_files.h"
#include "urls/url_search.h"
#include "settings/program.h"

namespace {

// Row count shared by the URL file, the lists and the scattered-deletion mask.
constexpr int Lines = 50000;

const QStringList& urlLines() {
  static const QStringList lines = [] {
    QStringList out;
    out.reserve(Lines);
    for (int i = 0; i < Lines; ++i)
      out << QStringLiteral("http://www.example%1.com/dir/page%2.html,Page number %2 of site %1")
                 .arg(i % 97)
                 .arg(i);
    return out;
  }();
  return lines;
}

void BM_ReadURLFile_50k(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.url"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    state.SkipWithError("cannot write the file");
    return;
  }
  // Lines are joined with CR LF, and one extra CR LF follows the last line, so the file ends with
  // an empty line. It is written as UTF-8.
  f.write((urlLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")).toUtf8());
  f.close();
  for (auto _ : state) {
    const QVector<vt::URLEntry> entries = vt::readURLFile(path);
    benchmark::DoNotOptimize(entries.size());
  }
}
BENCHMARK(BM_ReadURLFile_50k)->Unit(benchmark::kMillisecond);

// Load, select all, build the transfer text and remove the transferred items.
void BM_URLAssistantTransfer_50k(benchmark::State& state) {
  for (auto _ : state) {
    vt::URLAssistantLists lists;
    // The selection model is tied to the lists, so its rows match the loaded lines.
    QItemSelectionModel selection(&lists);
    lists.load(urlLines(), true);
    // Selects the full range, from row 0 to the last row.
    selection.select(QItemSelection(lists.index(0), lists.index(lists.rowCount() - 1)),
                     QItemSelectionModel::Select);
    const auto mask = vt::selectionMaskOf(selection.selection(), lists.rowCount());
    const QString text = lists.transferText(mask, vt::URLAssistantOptions{}, QString());
    lists.removeMarkedRows(mask);
    benchmark::DoNotOptimize(text.size());
    // Transferring and then removing all marked rows must leave the list empty.
    if (lists.rowCount() != 0) state.SkipWithError("items left");
  }
}
BENCHMARK(BM_URLAssistantTransfer_50k)->Unit(benchmark::kMillisecond);

// Removing every other item: the worst case of scattered selections.
void BM_URLAssistantDeleteScattered_50k(benchmark::State& state) {
  for (auto _ : state) {
    vt::URLAssistantLists lists;
    lists.load(urlLines(), true);
    // Marks the even rows, 25 000 of them, so the marked runs are as short as they can be.
    std::vector<bool> mask(static_cast<size_t>(Lines), false);
    for (int i = 0; i < Lines; i += 2) mask[size_t(i)] = true;
    lists.removeMarkedRows(mask);
    benchmark::DoNotOptimize(lists.rowCount());
  }
}
BENCHMARK(BM_URLAssistantDeleteScattered_50k)->Unit(benchmark::kMillisecond);

void BM_URLSearch_50k(benchmark::State& state) {
  vt::URLSearchOptions o;
  o.field = vt::URLSearchField::Comments;
  o.text1 = QStringLiteral("site 1");
  // Argument 0 joins the two texts with And, with containing2 true. Argument 1 joins them with Or,
  // with containing2 false.
  o.join = state.range(0) == 0 ? vt::URLSearchJoin::And : vt::URLSearchJoin::Or;
  o.text2 = QStringLiteral("NUMBER 4");
  o.containing2 = state.range(0) == 0;
  for (auto _ : state) {
    const vt::URLSearchResult r = vt::urlSearch(urlLines(), o);
    benchmark::DoNotOptimize(r.lines.size());
  }
}
BENCHMARK(BM_URLSearch_50k)->Arg(0)->Arg(1)->ArgNames({"or"})->Unit(benchmark::kMillisecond);

// The shown window: load, paint, select all, transfer and delete, as a user does it.
class QuietHost : public vt::AssistantHost {
 public:
  bool requireEditWindow() override { return true; }
  bool hasActiveEditWindow() const override { return true; }
  QString selectedText() const override { return {}; }
  void insertTextBlock(const QString&, bool) override {}
  void wrapSelection(const QString&, const QString&) override {}
  void insertTaggedText(const QString& text) override { inserted += text.size(); }
  void setPainting(bool) override {}
  QString documentText() const override { return {}; }
  void selectRange(int, int) override {}
  void moveCaretBack(int) override {}
  void focusEditControl() override {}
  int caretColumn() const override { return 1; }
  QWidget* mainWindow() const override { return nullptr; }
  void setStatusText(const QString&) override {}
  void registerToolWindow(QWidget*) override {}
  qsizetype inserted = 0;
};

void BM_URLAssistantWindow_50k(benchmark::State& state) {
  QTemporaryDir dir;
  QuietHost host;
  for (auto _ : state) {
    // Each round builds a new program and window with no prompter, so no state carries over
    // between rounds.
    vt::Program program(dir.path(), nullptr);
    vt::LinkListWindow window(program, host);
    window.show();
    // Triggered on the fresh window before loading. The round later expects the transfer to leave
    // no rows.
    window.action(QStringLiteral("Remove from list"))->trigger();
    window.lists().load(urlLines(), true);
    // Lets the window paint the 50 000 loaded rows before selecting, as the user would see them.
    QApplication::processEvents();
    window.selectAll();
    window.transfer();
    QApplication::processEvents();
    if (window.lists().rowCount() != 0) state.SkipWithError("items left");
  }
  // The inserted count grows across all rounds. It is kept live so the insertions are not dropped.
  benchmark::DoNotOptimize(host.inserted);
}
BENCHMARK(BM_URLAssistantWindow_50k)->Unit(benchmark::kMillisecond);

}  // namespace
