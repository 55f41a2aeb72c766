/*
 * Turns file bytes into text and back: bytes that pass a strict UTF-8 check are UTF-8, and
 * anything else is Windows-1252. Decoding Windows-1252 sends the bytes 0x80..0x9F through a table
 * and every other byte to the code point of the same value. Encoding does the reverse and writes
 * "?" where no byte fits. readTextFile reads the whole file before detecting and decoding.
 */
#include "settings/text_codec.h"

#include <QFile>
#include <cstring>

#include <array>

namespace vt {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; undefined bytes keep their code.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A code point found at index i of the table becomes byte 0x80 + i; the search is linear over the
// 32 entries.
char encode1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (HighTable[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

bool isValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    // Fast path over ASCII, eight bytes at a time.
    while (i + 8 <= n) {
      quint64 w;
      std::memcpy(&w, p + i, 8);
      // The mask tests the high bit of all eight bytes; if any is set, the loop hands over to the
      // byte-by-byte check at i.
      if (w & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= n) break;
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    quint32 cp;
    // The leads 0xC0, 0xC1 and 0xF5 and above are rejected here, since they could only start
    // overlong forms or code points past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the data makes the whole input invalid.
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // This rejects overlong three- and four-byte forms and surrogates; for example, E0 80 80
    // decodes to 0, which is below 0x800.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

TextEncoding detectEncoding(const QByteArray& bytes) {
  return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes);
  // Each byte gives exactly one character, so the text has as many characters as there are bytes.
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    d[i] = (c >= 0x80 && c < 0xA0) ? QChar(HighTable[c - 0x80]) : QChar(c);
  }
  return out;
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding) {
  TextEncoding e = detectEncoding(bytes);
  if (encoding) *encoding = e;
  return decodeText(bytes, e);
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text.toUtf8();
  // Each UTF-16 unit gives one byte, so a character outside the BMP is written as two "?" bytes.
  QByteArray out(text.size(), Qt::Uninitialized);
  char* d = out.data();
  const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
  for (qsizetype i = 0; i < text.size(); ++i) d[i] = encode1252(s[i]);
  return out;
}

bool readTextFile(const QString& path, QString* text, TextEncoding* encoding, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  QByteArray bytes = f.readAll();
  // readAll reports no failure by itself, so the device's error is checked after it.
  if (f.error() != QFileDevice::NoError) {
    if (error) *error = f.errorString();
    return false;
  }
  // With a null text the file is still read, but no encoding is reported.
  if (text) *text = decodeText(bytes, encoding);
  return true;
}

}  // namespace vt
