// Image-related speed: a large picture's size from its header, repainting the
// Image Mapper's view during a drag over many regions, and a link page from a
// large URL file.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "editor/assistant_host.h"
#include "assistants/imagemap/image_map_dialog.h"
#include "assistants/imagemap/picture_view.h"
#include "pages/page_creator_dialog.h"
#include "settings/program.h"
#include "silent_prompter.h"

namespace vt {
namespace {

// A document held as a string.
class TextHost : public AssistantHost {
 public:
  // Everything the assistants insert, appended in call order; the host's only state.
  QString text;
  // Reports an edit window as always present, so assistants that require one go ahead.
  bool requireEditWindow() override { return true; }
  bool hasActiveEditWindow() const override { return true; }
  QString selectedText() const override { return {}; }
  void insertTextBlock(const QString& t, bool) override { text += t; }
  // With no selection, the start and end text are appended side by side.
  void wrapSelection(const QString& s, const QString& e) override { text += s + e; }
  void insertTaggedText(const QString& t) override { text += t; }
  void setPainting(bool) override {}
  QString documentText() const override { return text; }
  void selectRange(int, int) override {}
  void moveCaretBack(int) override {}
  void focusEditControl() override {}
  int caretColumn() const override { return 1; }
  // No main window: callers get a null pointer.
  QWidget* mainWindow() const override { return nullptr; }
  void setStatusText(const QString&) override {}
  void registerToolWindow(QWidget*) override {}
};

// `program` is built from `dir` and `prompter`, so those two must be declared first.
struct BenchProgram {
  QTemporaryDir dir;
  bench::SilentPrompter prompter;
  Program program{dir.path(), &prompter};
};

void BM_ImageSize_50MP(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.jpg"));
  {
    // 8660 × 5774 is about 50 million pixels. The loop checks that the size read back equals these
    // saved dimensions.
    QImage image(8660, 5774, QImage::Format_RGB32);  // 50 megapixels
    image.fill(QColor(90, 140, 200));
    if (!image.save(path, "JPG", 80)) {
      state.SkipWithError("cannot write the picture");
      return;
    }
  }
  for (auto _ : state) {
    const QSize size = pictureFileSize(path);
    // Any other size marks the run as failed, so a wrong reading cannot pass as a fast one.
    if (size != QSize(8660, 5774)) state.SkipWithError("wrong size");
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(BM_ImageSize_50MP)->Unit(benchmark::kMillisecond);

void BM_ImageMapRepaint_200(benchmark::State& state) {
  BenchProgram p;
  TextHost host;
  const QString path = p.dir.filePath(QStringLiteral("map.png"));
  QImage image(1600, 1200, QImage::Format_RGB32);
  image.fill(QColor(200, 220, 180));
  image.save(path, "PNG");
  ImageMapDialog dialog(p.program, host);
  dialog.show();
  dialog.loadPicture(path);
  ImageMapModel& model = dialog.model();
  // 200 regions of the three kinds spread over the picture.
  for (int i = 0; i < 200; ++i) {
    // Twenty columns 70 pixels apart and ten rows 100 apart; for example i = 23 gives x = 3·70+5 =
    // 215 and y = 2·100+5 = 205.
    const int x = (i % 20) * 70 + 5, y = (i / 20) * 100 + 5;
    // `i % 3` cycles rectangle, circle, polygon. Region 0 is therefore the rectangle at 5,5–55,45
    // that is selected below.
    if (i % 3 == 0) {
      auto r = std::make_unique<RectangleHotSpot>();
      r->init(x, y, x + 50, y + 40);
      model.append(std::move(r));
    } else if (i % 3 == 1) {
      auto c = std::make_unique<CircleHotSpot>();
      c->init(x, y, x + 44, y + 44);
      model.append(std::move(c));
    } else {
      auto poly = std::make_unique<PolygonHotSpot>();
      // Eight points kept inside a 50 × 60 box at x,y; for example k = 2 gives offsets 74 % 50 =
      // 24 and 46 % 60 = 46.
      for (int k = 0; k < 8; ++k) poly->addPoint(x + (k * 37) % 50, y + (k * 23) % 60);
      model.append(std::move(poly));
    }
  }
  // Grab the first rectangle in its middle and drag it to and fro.
  dialog.selectRegion(0);
  // (30,25) is the middle of rectangle 0, so the press grabs it.
  emit dialog.imageView->pressed(QPoint(30, 25), Qt::LeftButton);
  // The view painted into an image: what a repaint on the screen does, without
  // depending on the window being exposed.
  QImage target(dialog.imageView->size(), QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    // `dx` runs from −20 to 19 and repeats every 40 steps. The drag x therefore swings between 30
    // and 69 while y stays at 35.
    const int dx = (step++ % 40) - 20;
    emit dialog.imageView->moved(QPoint(30 + 20 + dx, 25 + 10));
    dialog.imageView->render(&target);
  }
  // The release ends the drag before the dialog is destroyed.
  emit dialog.imageView->released(QPoint(30, 25), Qt::LeftButton);
}
BENCHMARK(BM_ImageMapRepaint_200)->Unit(benchmark::kMillisecond);

void BM_PageCreate_10k(benchmark::State& state) {
  BenchProgram p;
  QByteArray file;
  for (int i = 0; i < 10000; ++i)
    file += QStringLiteral("http://www.site%1.example/page%1.html,Site number %1\r\n").arg(i).toUtf8();
  const QString path = p.dir.filePath(QStringLiteral("links.url"));
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(file);
  out.close();
  // The options are set once on the program's page-creator state and read by every build.
  PageCreatorState& s = pageCreatorStateOf(p.program);
  s.entries.heading1 = QStringLiteral("Links");
  s.entries.urlFileName = path;
  s.entries.listStyle = PageListStyle::Unnumbered;
  for (auto _ : state) {
    // A fresh host each iteration, so the built page does not grow across runs.
    TextHost host;
    PageWindows windows{host, [] { return true; }};
    buildBrowserPage(p.program, windows, false);
    benchmark::DoNotOptimize(host.text.size());
  }
}
BENCHMARK(BM_PageCreate_10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vt
