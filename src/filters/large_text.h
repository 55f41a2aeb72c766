#pragma once
// Big texts (tens of megabytes) without a page fault every 4 KB.
//
// A fresh buffer costs one page fault per 4 KB page the first time it is
// written, and on virtual machines that fault is slow enough to make copying a
// 64 MB text take longer than filtering it. Buffers that big are therefore
// backed by huge pages where the system offers them (Linux transparent huge
// pages in "madvise" mode); elsewhere nothing changes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "settings/text_codec.h"

namespace vt {

// Buffers smaller than this are left alone.
inline constexpr qsizetype LargeBufferBytes = qsizetype(4) << 20;

// Asks for huge pages for the whole 2 MB pages inside [data, data + bytes).
void adviseHugePages(const void* data, qsizetype bytes);

// text.reserve(chars), with huge pages for a large reservation.
void reserveText(QString& text, qsizetype chars);

// decodeText's rule (UTF-8 when valid, else Windows-1252), decoding a large
// UTF-8 text into a buffer backed by huge pages.
QString decodeLargeText(QByteArrayView bytes, TextEncoding* encoding);

// Reads a whole file into a buffer backed by huge pages when it is large; false
// (with the error's description) when it cannot be read. On a read error the
// bytes read before it are kept in `bytes`.
bool readLargeFile(const QString& path, QByteArray* bytes, QString* error);

}  // namespace vt
