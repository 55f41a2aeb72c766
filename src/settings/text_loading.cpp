#include "settings/text_loading.h"

#include <QByteArray>

#include <algorithm>

namespace vt {

namespace {

// Bytes in the UTF-8 sequence this byte begins; 0 when it begins none.
int sequenceLength(uchar lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// How many bytes at the end of block begin a character the block does not
// finish (they wait for the next block). Anything else at the end, valid or
// not, is left to the validity check.
qsizetype unfinishedTail(QByteArrayView block) {
  const qsizetype n = block.size();
  for (qsizetype k = 1; k <= std::min<qsizetype>(4, n); ++k) {
    const uchar c = uchar(block[n - k]);
    if ((c & 0xC0) == 0x80) continue;
    return sequenceLength(c) > k ? k : 0;
  }
  return 0;
}

bool validUtf8(QByteArrayView bytes) {
  return isValidUtf8(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

class Loader : public FileBlockSink {
 public:
  Loader(TextSink& sink, const LoadProgress& progress) : m_sink(sink), m_progress(progress) {}

  void begin(qint64 sizeWhenOpened) override {
    m_expected = qsizetype(sizeWhenOpened);
    // Making room for a very large text takes a while: a load already
    // cancelled stops before it.
    if (m_progress && !m_progress(0, sizeWhenOpened)) {
      m_stopped = true;
      return;
    }
    m_sink.restart(m_expected);
  }

  void take(QByteArrayView block) override {
    if (m_stopped) return;
    m_bytesRead += block.size();
    takeBlock(block);
    if (m_progress && !m_progress(m_bytesRead, qint64(m_expected))) m_stopped = true;
  }

  bool stopRequested() const override { return m_stopped; }

  void takeBlock(QByteArrayView block) {
    if (m_encoding == TextEncoding::Windows1252) {
      appendWindows1252(block);
      return;
    }
    if (!m_carry.isEmpty()) {
      // Finish the character the last block began.
      const qsizetype length = sequenceLength(uchar(m_carry[0]));
      const qsizetype took = std::min(length - m_carry.size(), block.size());
      m_carry.append(block.first(took));
      block = block.sliced(took);
      if (m_carry.size() < length) return;
      if (!validUtf8(m_carry)) {
        fallBack();
        appendWindows1252(block);
        return;
      }
      m_sink.append(m_carry);
      m_carry.clear();
    }
    const qsizetype tail = unfinishedTail(block);
    const QByteArrayView whole = block.first(block.size() - tail);
    if (!validUtf8(whole)) {
      fallBack();
      appendWindows1252(block);
      return;
    }
    m_sink.append(whole);
    m_carry = block.last(tail).toByteArray();
  }

  // A file that ends inside a character is not UTF-8.
  void finish() {
    if (!m_carry.isEmpty()) fallBack();
  }

  TextEncoding encoding() const { return m_encoding; }

 private:
  // Everything handed on so far was the file's own bytes (valid UTF-8 passes
  // unchanged): hand them on again as Windows-1252.
  void fallBack() {
    const QByteArray raw = m_sink.text().toByteArray() + m_carry;
    m_carry.clear();
    m_encoding = TextEncoding::Windows1252;
    m_sink.restart(m_expected);
    appendWindows1252(raw);
  }

  void appendWindows1252(QByteArrayView bytes) {
    if (bytes.isEmpty()) return;
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
    m_sink.append(decodeText(raw, TextEncoding::Windows1252).toUtf8());
  }

  TextSink& m_sink;
  const LoadProgress& m_progress;
  qint64 m_bytesRead = 0;
  bool m_stopped = false;
  qsizetype m_expected = 0;
  TextEncoding m_encoding = TextEncoding::Utf8;
  QByteArray m_carry;  // the start of a character cut by the end of a block
};

}  // namespace

bool loadTextFile(const QString& path, TextSink& sink, TextEncoding* encoding, QString* error,
                  qsizetype blockBytes, const LoadProgress& progress, bool* stopped) {
  Loader loader(sink, progress);
  const bool read = readFileBlocks(path, loader, error, blockBytes);
  if (read) loader.finish();
  if (stopped) *stopped = loader.stopRequested();
  if (encoding) *encoding = loader.encoding();
  return read;
}

}  // namespace vt
