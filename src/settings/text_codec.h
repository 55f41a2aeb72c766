#pragma once
// How the program turns file bytes into text and back.
//
// A file whose bytes are valid UTF-8 is read as UTF-8; any other file is read as
// Windows-1252. Text is written back in the encoding it was read with, so opening
// and saving a file changes no byte the user did not change. The five bytes that
// Windows-1252 leaves undefined map to the C1 control characters of the same code
// and back, so even they survive.

#include <QByteArray>
#include <QString>

namespace vt {

enum class TextEncoding { Utf8, Windows1252 };

bool isValidUtf8(const QByteArray& bytes);
TextEncoding detectEncoding(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes, TextEncoding encoding);
// Detects the encoding, decodes, and reports the encoding used.
QString decodeText(const QByteArray& bytes, TextEncoding* encoding = nullptr);
// Characters that Windows-1252 cannot hold become "?".
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Reads a whole file as text; false when it cannot be read.
bool readTextFile(const QString& path, QString* text, TextEncoding* encoding = nullptr,
                  QString* error = nullptr);

}  // namespace vt
