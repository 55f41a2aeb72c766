#pragma once
// Reading a text file straight into what holds the text, block by block.
//
// No buffer the size of the file is made on the way: each block is checked
// and handed on while it is still in the processor's cache. The encoding is
// decided as detectEncoding decides it for the whole file (valid UTF-8 is
// UTF-8, anything else Windows-1252), and what is handed on is UTF-8 either
// way: a file found not to be UTF-8 part-way through is handed on again from
// its start, decoded as Windows-1252.

#include <QByteArrayView>
#include <QString>

#include <functional>

#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Drops everything handed on so far; about this many bytes will follow.
  virtual void restart(qsizetype expectedBytes) = 0;
  // The next part of the text, always whole UTF-8 characters.
  virtual void append(QByteArrayView utf8) = 0;
  // Everything handed on since the last restart.
  virtual QByteArrayView text() const = 0;
};

// How far a load has got: the bytes of the file read so far and the file's
// size when it was opened. Returning false stops the load.
using LoadProgress = std::function<bool(qint64 bytesRead, qint64 fileBytes)>;

// Reads path into sink (restarting it first once the file is open). False with
// the reason when the file cannot be opened or a read fails; a file that
// shrinks or grows meanwhile gives the bytes read up to its end. A load that
// progress stopped is false with the reason "cancelled" and *stopped set.
bool loadTextFile(const QString& path, TextSink& sink, TextEncoding* encoding, QString* error,
                  qsizetype blockBytes = ReadBlockBytes, const LoadProgress& progress = {},
                  bool* stopped = nullptr);

}  // namespace vt
