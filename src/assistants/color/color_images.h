#pragma once
// Pictures of the Background Assistant: loading with a limit on the memory a
// picture may take, and the copy in GIF format that Qt cannot write itself.

#include <QImage>
#include <QString>

namespace vt {

// Memory one decoded picture may take; larger pictures fail to load instead of
// exhausting the memory of the program.
inline constexpr int PictureAllocationLimitMB = 256;

// Decodes a picture file; a null image (and the reason in *error) on failure.
QImage loadPicture(const QString& path, QString* error = nullptr);

// The picture in GIF format (8-bit indexed colours, first frame only), or an
// empty array with the reason in *error.
QByteArray encodeGif(const QImage& image, QString* error);

// Writes the picture at `source` as a GIF file at `target`, atomically. It
// refuses to write over the source itself.
bool saveGifCopy(const QString& source, const QString& target, QString* error);

}  // namespace vt
