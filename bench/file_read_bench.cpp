// Reading a 32 MB page into what holds its text: the whole file into one
// buffer and then checked, against block by block through one small buffer,
// with a memory mapping (which the editor does not use: a file truncated
// meanwhile would crash it) as the reference.
// The text goes into the same reused buffer either way, so only the reading
// and the encoding check are compared.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "bench_data.h"
#include "settings/safe_write.h"
#include "settings/text_codec.h"
#include "settings/text_loading.h"

namespace {

using namespace vt;

struct Page {
  QTemporaryDir dir;
  QString path;
  QByteArray into;  // the holder of the text, written through once before timing
  Page() {
    path = dir.path() + QStringLiteral("/page.htm");
    const QByteArray bytes = bench::generatedPage(32 << 20).toUtf8();
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    into = QByteArray(bytes.size() + 4096, '\0');
  }
};

class BufferSink : public TextSink {
 public:
  explicit BufferSink(QByteArray& into) : m_into(into) {}
  void restart(qsizetype) override { m_used = 0; }
  void append(QByteArrayView utf8) override {
    if (m_used + utf8.size() > m_into.size()) m_into.resize(m_used + utf8.size());
    std::memcpy(m_into.data() + m_used, utf8.data(), size_t(utf8.size()));
    m_used += utf8.size();
  }
  QByteArrayView text() const override { return QByteArrayView(m_into.constData(), m_used); }

 private:
  QByteArray& m_into;
  qsizetype m_used = 0;
};

void BM_ReadPage_WholeFile_32MB(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    QByteArray bytes;
    QString error;
    readFileBytes(page.path, &bytes, &error);
    const bool utf8 = isValidUtf8(bytes);
    std::memcpy(page.into.data(), bytes.constData(), size_t(bytes.size()));
    benchmark::DoNotOptimize(utf8);
  }
}
BENCHMARK(BM_ReadPage_WholeFile_32MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadPage_Mapped_32MB(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    QFile f(page.path);
    if (!f.open(QIODevice::ReadOnly)) break;
    const qsizetype size = qsizetype(f.size());
    const char* mapped = reinterpret_cast<const char*>(f.map(0, size));
    const bool utf8 = isValidUtf8(QByteArray::fromRawData(mapped, size));
    std::memcpy(page.into.data(), mapped, size_t(size));
    f.unmap(reinterpret_cast<uchar*>(const_cast<char*>(mapped)));
    benchmark::DoNotOptimize(utf8);
  }
}
BENCHMARK(BM_ReadPage_Mapped_32MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadPage_InBlocks_32MB(benchmark::State& state) {
  Page page;
  BufferSink sink(page.into);
  for (auto _ : state) {
    TextEncoding encoding;
    QString error;
    loadTextFile(page.path, sink, &encoding, &error);
    benchmark::DoNotOptimize(encoding);
  }
}
BENCHMARK(BM_ReadPage_InBlocks_32MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
