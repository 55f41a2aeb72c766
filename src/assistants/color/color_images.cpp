/*
 * Loads pictures under a memory cap and writes them back out as GIF data, which Qt cannot produce
 * itself. loadPicture decodes through QImageReader with PictureAllocationLimitMB as the limit.
 * encodeGif reduces a picture to 8-bit indexed colours and streams it through giflib into a
 * QByteArray. saveGifCopy joins the two: it loads the source, encodes it, and writes the bytes to
 * the target with writeFileAtomically. Each step reports its failure through the optional error
 * string and stops the chain there.
 */
#include "assistants/color/color_images.h"

#include <QFileInfo>
#include <QImageReader>

#include <gif_lib.h>

#include <cstring>
#include <vector>

#include "settings/safe_write.h"

namespace vt {

// A picture whose decoded size would pass the limit fails here with a null image, not later on
// allocation.
QImage loadPicture(const QString& path, QString* error) {
  QImageReader reader(path);
  reader.setAllocationLimit(PictureAllocationLimitMB);
  QImage image = reader.read();
  if (image.isNull() && error) *error = reader.errorString();
  return image;
}

namespace {
// giflib's output callback: UserData is the QByteArray passed to EGifOpen, so the encoded bytes
// pile up in memory; reporting the full length tells giflib each write succeeded.
int writeToArray(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// GifErrorString can return null for an unknown code, so the number is shown instead.
QString gifError(int code) {
  const char* text = GifErrorString(code);
  return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}
}  // namespace

QByteArray encodeGif(const QImage& source, QString* error) {
  // The GIF screen and image descriptors store width and height in 16 bits, so larger sizes are
  // refused before any work.
  if (source.isNull() || source.width() > 65535 || source.height() > 65535) {
    if (error) *error = QStringLiteral("The picture cannot be stored as GIF.");
    return {};
  }
  // Thresholding without dithering maps each pixel to one palette entry, so every scan line is one
  // byte per pixel.
  const QImage image =
      source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  // A GIF colour table holds a power of two entries.
  const int used = qMax(2, int(image.colorCount()));
  // Rounds the palette up to the next power of two, at least 2: five colours give tableSize 8 and
  // bits 3, and 256 give 256 and 8.
  int tableSize = 2;
  int bits = 1;
  while (tableSize < used) {
    tableSize *= 2;
    ++bits;
  }
  // Entries past colorCount stay black, so they fill the table without changing any pixel.
  std::vector<GifColorType> colors(size_t(tableSize), GifColorType{0, 0, 0});
  for (int i = 0; i < image.colorCount(); ++i) {
    const QRgb c = image.color(i);
    colors[size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  ColorMapObject* map = GifMakeMapObject(tableSize, colors.data());
  if (!map) {
    if (error) *error = QStringLiteral("Out of memory");
    return {};
  }
  QByteArray out;
  int code = 0;
  // Encoding goes into memory; nothing touches a file until saveGifCopy writes the finished bytes.
  GifFileType* gif = EGifOpen(&out, writeToArray, &code);
  if (!gif) {
    GifFreeMapObject(map);
    if (error) *error = gifError(code);
    return {};
  }
  bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  // Qt pads scan lines to four bytes, so each row is copied into a buffer exactly width bytes long
  // before it goes to EGifPutLine.
  std::vector<GifPixelType> line(size_t(image.width()));
  for (int y = 0; ok && y < image.height(); ++y) {
    std::memcpy(line.data(), image.constScanLine(y), line.size());
    ok = EGifPutLine(gif, line.data(), image.width()) == GIF_OK;
  }
  // The error is read from gif before EGifCloseFile, because closing frees gif.
  if (!ok) code = gif->Error;
  int closeCode = 0;
  // A close error is reported only when everything before it succeeded, so the first failure is
  // the one kept.
  if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
    ok = false;
    code = closeCode;
  }
  // The colour map is freed on every path after the file is closed, whether or not encoding
  // worked.
  GifFreeMapObject(map);
  if (!ok) {
    if (error) *error = gifError(code);
    return {};
  }
  return out;
}

bool saveGifCopy(const QString& source, const QString& target, QString* error) {
  const QFileInfo from(source), to(target);
  // canonicalFilePath is empty for a missing file, so both must exist before the paths are
  // compared; this also catches the same file named in two ways.
  if (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath()) {
    if (error) *error = QStringLiteral("The copy cannot replace the original picture.");
    return false;
  }
  const QImage image = loadPicture(source, error);
  if (image.isNull()) return false;
  const QByteArray gif = encodeGif(image, error);
  if (gif.isEmpty()) return false;
  return writeFileAtomically(target, gif, error);
}

}  // namespace vt
