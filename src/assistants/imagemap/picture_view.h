#pragma once
// PictureView: a window onto a picture at full size, with two scroll bars beside it
// (range 0..100) that choose which part is seen. It only paints the picture
// and what its owner draws over it, and reports mouse events in picture
// pixels; the Image Mapper and the image preview both use it.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <QScrollBar>

namespace vt {

// Pictures are read with this allocation limit, so a file that claims a huge
// size cannot exhaust memory.
inline constexpr int PictureAllocationLimitMB = 512;

// Width and height from the file's header, without decoding the picture; an
// invalid size when the file is not a readable picture.
QSize pictureFileSize(const QString& path);
// Decodes a picture; false with the reason when it cannot be read.
bool loadPictureFile(const QString& path, QImage* image, QString* error);

// Where the view goes for a picture of the given size (pixels): a picture
// smaller than the largest view gets a view of its own size centred on centre
// (an edge between two pixels going to the one above or left); a larger one
// the largest view at left, top.
struct ViewPlacement {
  double centreX, centreY;  // centre of a small view
  int left, top;            // place of the largest view
  int maxWidth, maxHeight;
};
// The view's geometry in pixels for a picture of size pixels.
QRect placeView(const ViewPlacement& placement, QSize picture);

class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent = nullptr);

  // The scroll bars that belong to the view; they are set to 0..100, steps 2 and 10.
  void attach(QScrollBar* hScroll, QScrollBar* vScroll);
  QScrollBar* hScroll() const { return m_h; }
  QScrollBar* vScroll() const { return m_v; }

  // Loads the file; on failure the picture shown stays as it was.
  bool load(const QString& file, QString* error);
  void clearPicture();
  const QImage& picture() const { return m_image; }
  bool hasPicture() const { return !m_image.isNull(); }
  QSize pictureSize() const { return m_image.size(); }

  QString pictureFileName;
  // 0: 1:1 with scroll bars; 1: stretched into the view.
  int viewMode = 0;

  // The scroll offsets in picture pixels.
  int left() const;
  int top() const;

  // Puts the view at geometry (in its parent) and the scroll bars under and
  // right of it, shown only where the picture is larger than the view.
  void placeView(const QRect& geometry);

  // Repaints the view (and what is drawn over it).
  void refresh();

  // Draws over the picture in picture coordinates.
  std::function<void(QPainter&)> overlay;

  // The position in the view as a picture position, clamped to the picture.
  QPoint toPicture(QPoint viewPosition) const;

 Q_SIGNALS:
  void pressed(QPoint picturePosition, Qt::MouseButton button);
  void moved(QPoint picturePosition);
  void released(QPoint picturePosition, Qt::MouseButton button);
  void doubleClicked(QPoint picturePosition);
  void scrolled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void updateScrollBars();
  QImage m_image;
  QPointer<QScrollBar> m_h;
  QPointer<QScrollBar> m_v;
};

}  // namespace vt
