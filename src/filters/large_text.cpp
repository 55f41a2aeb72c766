#include "filters/large_text.h"

#include <QFile>
#include <QStringDecoder>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace vt {

void adviseHugePages(const void* data, qsizetype bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes < LargeBufferBytes) return;
  constexpr quintptr HugePage = quintptr(2) << 20;
  const quintptr begin = (quintptr(data) + HugePage - 1) & ~(HugePage - 1);
  const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(HugePage - 1);
  // Only a hint: without huge pages the buffer works as before.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void reserveText(QString& text, qsizetype chars) {
  text.reserve(chars);
  adviseHugePages(text.constData(), chars * qsizetype(sizeof(QChar)));
}

QString decodeLargeText(QByteArrayView bytes, TextEncoding* encoding) {
  const QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
  const TextEncoding detected = detectEncoding(raw);
  if (encoding) *encoding = detected;
  if (detected != TextEncoding::Utf8) return decodeText(raw, detected);
  // A byte-order mark is part of the file: it stays in the text (and so in the result).
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  if (bytes.size() * 2 < LargeBufferBytes) return decoder(bytes);
  // Valid UTF-8 never needs more UTF-16 units than it has bytes.
  QString text(bytes.size(), Qt::Uninitialized);
  adviseHugePages(text.constData(), bytes.size() * qsizetype(sizeof(QChar)));
  const QChar* end = decoder.appendToBuffer(text.data(), bytes);
  text.truncate(end - text.constData());
  return text;
}

bool readLargeFile(const QString& path, QByteArray* bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  bytes->clear();
  const qsizetype expected = file.isSequential() ? 0 : qsizetype(file.size());
  if (expected >= LargeBufferBytes) {
    QByteArray buffer(expected, Qt::Uninitialized);
    adviseHugePages(buffer.constData(), expected);
    qsizetype got = 0;
    while (got < expected) {
      const qint64 n = file.read(buffer.data() + got, expected - got);
      if (n <= 0) break;
      got += qsizetype(n);
    }
    buffer.truncate(got);
    *bytes = std::move(buffer);
  }
  // The rest (all of a small or growing file).
  if (file.error() == QFileDevice::NoError) bytes->append(file.readAll());
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace vt
