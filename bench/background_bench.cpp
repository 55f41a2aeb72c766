// The Background Assistant's GIF copy of a large photo-like picture: the
// reduction to 256 colours and the GIF encoding, which run while the user waits.

#include <benchmark/benchmark.h>

#include <QImage>

#include "assistants/color/color_images.h"

namespace vt {
namespace {

QImage photo(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
  }
  return img;
}

void BM_GifCopyOf2000x1500Picture(benchmark::State& state) {
  const QImage picture = photo(2000, 1500);
  for (auto _ : state) {
    const QByteArray gif = encodeGif(picture, nullptr);
    benchmark::DoNotOptimize(gif.size());
  }
}
BENCHMARK(BM_GifCopyOf2000x1500Picture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vt
