// Loading pictures and writing the GIF copy.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "assistants/color/color_images.h"
#include "support/test_home.h"

namespace vt {
namespace {

// Channels come from the coordinates modulo 256, so larger pictures hold many different colours.
// For example, pixel (2, 3) is (74, 33, 5).
QImage pattern(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 37) % 256, (y * 11) % 256, (x + y) % 256));
  return img;
}

TEST(GifCopy, DecodesBackWithTheSameSizeAndColours) {
  test::TestHome home;
  const QString bmp = home.path(QStringLiteral("back.bmp"));
  // A few flat colours survive the reduction to 256 exactly.
  QImage img(37, 21, QImage::Format_RGB32);
  img.fill(qRgb(255, 0, 128));
  for (int x = 0; x < 37; ++x) img.setPixel(x, 5, qRgb(0, 0, 255));
  ASSERT_TRUE(img.save(bmp, "BMP"));
  const QString gif = home.path(QStringLiteral("back.gif"));
  QString error;
  ASSERT_TRUE(saveGifCopy(bmp, gif, &error)) << error.toStdString();
  QImageReader reader(gif);
  EXPECT_EQ(reader.format(), QByteArray("gif"));
  const QImage back = reader.read();
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(37, 21));
  EXPECT_EQ(back.pixel(3, 3), qRgb(255, 0, 128));
  EXPECT_EQ(back.pixel(30, 5), qRgb(0, 0, 255));
}

TEST(GifCopy, ManyColoursAndTinyPictures) {
  // A single pixel and a 300x200 picture of many colours must both encode. A null error pointer is
  // accepted.
  for (QSize size : {QSize(1, 1), QSize(300, 200)}) {
    const QByteArray gif = encodeGif(pattern(size.width(), size.height()), nullptr);
    ASSERT_FALSE(gif.isEmpty());
    EXPECT_TRUE(gif.startsWith("GIF8"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(gif, "GIF"));
    EXPECT_EQ(back.size(), size);
  }
}

TEST(GifCopy, NeverWritesOverTheOriginalAndKeepsTargetsOnFailure) {
  test::TestHome home;
  const QString bmp = home.path(QStringLiteral("back.bmp"));
  ASSERT_TRUE(pattern(8, 8).save(bmp, "BMP"));
  const QByteArray original = home.readFile(QStringLiteral("back.bmp"));
  QString error;
  // A target equal to the source is refused with an error text, and the source bytes stay the
  // same.
  EXPECT_FALSE(saveGifCopy(bmp, bmp, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(home.readFile(QStringLiteral("back.bmp")), original);

  // A source that is not a picture leaves an existing target as it was.
  const QString junk = home.writeFile(QStringLiteral("junk.bmp"), "not a picture");
  const QString target = home.writeFile(QStringLiteral("old.gif"), "old");
  // When the source fails to decode, the existing target keeps its old three bytes.
  EXPECT_FALSE(saveGifCopy(junk, target, &error));
  EXPECT_EQ(home.readFile(QStringLiteral("old.gif")), QByteArray("old"));
}

TEST(PictureLoading, FailsOnBrokenFilesAndOnPicturesBeyondTheLimit) {
  test::TestHome home;
  QString error;
  // Broken and missing files both give a null image.
  EXPECT_TRUE(loadPicture(home.writeFile(QStringLiteral("x.gif"), "GIF89a garbage"), &error).isNull());
  EXPECT_TRUE(loadPicture(home.path(QStringLiteral("missing.gif")), &error).isNull());
  // A tiny GIF whose header claims 65535 x 65535 pixels (16 GB decoded).
  QByteArray huge = encodeGif(pattern(2, 2), nullptr);
  ASSERT_GE(huge.size(), 10);
  // Bytes 6 to 9 of a GIF hold the screen width and height as little-endian 16-bit numbers.
  // Setting them all to 0xFF claims 65535 x 65535, about 17 billion bytes at four per pixel, and
  // the loader must refuse it.
  huge[6] = char(0xFF); huge[7] = char(0xFF); huge[8] = char(0xFF); huge[9] = char(0xFF);
  EXPECT_TRUE(loadPicture(home.writeFile(QStringLiteral("huge.gif"), huge), &error).isNull());
  // The error pointer can be left out. A small valid GIF loads.
  EXPECT_FALSE(loadPicture(home.writeFile(QStringLiteral("ok.gif"), encodeGif(pattern(4, 4), nullptr))).isNull());
}

}  // namespace
}  // namespace vt
