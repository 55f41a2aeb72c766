/*
 * Reads picture files and shows one in a widget that either scrolls at full size or stretches to
 * fit, converting positions between the view and the picture. PictureView::load decodes through
 * loadPictureFile, sends the scroll bars back to zero and repaints. The two scroll bars are
 * attached from outside and hold 0..100. left() and top() turn their values into the pixel offsets
 * that paintEvent and toPicture both use. Mouse events leave as signals carrying picture
 * positions, and the owner's overlay draws in those same picture coordinates.
 */
#include "assistants/imagemap/picture_view.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vt {

// Only the header is read, so a large picture is not decoded just to learn its size. The size is
// turned when the file asks for a 90-degree rotation, matching what auto-transform gives
// loadPictureFile: a 4000 by 3000 file marked rotate-90 reports 3000 by 4000.
QSize pictureFileSize(const QString& path) {
  QImageReader reader(path);
  QSize size = reader.size();
  // A picture stored turned on its side is shown, and decoded, upright.
  if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
    size.transpose();
  return size;
}

bool loadPictureFile(const QString& path, QImage* image, QString* error) {
  // A missing file gets its own message before any reader runs. When error is null only false
  // comes back.
  if (!QFileInfo(path).isFile()) {
    if (error) *error = QStringLiteral("File not found: ") + path;
    return false;
  }
  QImageReader reader(path);
  reader.setAllocationLimit(PictureAllocationLimitMB);
  reader.setAutoTransform(true);
  QImage loaded = reader.read();
  if (loaded.isNull()) {
    if (error) *error = reader.errorString();
    return false;
  }
  // Painted often while regions are dragged: keep it in the screen's format.
  if (loaded.format() != QImage::Format_RGB32 && loaded.format() != QImage::Format_ARGB32_Premultiplied)
    loaded.convertTo(loaded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  *image = std::move(loaded);
  return true;
}

// Each axis is decided on its own. For a picture 101 wide with centreX 200, the left edge is
// floor(200 - 50.5) = 149. A zero width or height still gives a 1-pixel view.
QRect placeView(const ViewPlacement& p, QSize picture) {
  const int w = picture.width(), h = picture.height();
  int left, width, top, height;
  if (w < p.maxWidth) {
    width = w;
    left = int(std::floor(p.centreX - w / 2.0));
  } else {
    width = p.maxWidth;
    left = p.left;
  }
  if (h < p.maxHeight) {
    height = h;
    top = int(std::floor(p.centreY - h / 2.0));
  } else {
    height = p.maxHeight;
    top = p.top;
  }
  return QRect(left, top, std::max(1, width), std::max(1, height));
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("imageView"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void PictureView::attach(QScrollBar* hScroll, QScrollBar* vScroll) {
  m_h = hScroll;
  m_v = vScroll;
  for (QScrollBar* bar : {hScroll, vScroll}) {
    bar->setRange(0, 100);
    bar->setSingleStep(2);
    bar->setPageStep(10);
    // A change of either bar repaints with the new offsets and then emits scrolled.
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      refresh();
      Q_EMIT scrolled();
    });
  }
  updateScrollBars();
}

bool PictureView::load(const QString& file, QString* error) {
  QImage image;
  if (!loadPictureFile(file, &image, error)) return false;
  m_image = std::move(image);
  pictureFileName = file;
  // A new picture starts at the top-left; a value that changes here runs the valueChanged handler
  // set up in attach.
  if (m_h) m_h->setValue(0);
  if (m_v) m_v->setValue(0);
  updateScrollBars();
  refresh();
  return true;
}

void PictureView::clearPicture() {
  m_image = QImage();
  pictureFileName.clear();
  updateScrollBars();
  refresh();
}

int PictureView::left() const {
  // The bar's 0..100 spans the part of the picture that does not fit. A picture 1000 wide in a
  // view 400 wide at value 50 starts at 300. qint64 keeps the product from overflowing, and the
  // offset is 0 when stretched, without a bar, or when the picture fits.
  if (viewMode != 0 || !m_h || m_image.width() <= width()) return 0;
  return int(qint64(m_h->value()) * (m_image.width() - width()) / 100);
}

int PictureView::top() const {
  if (viewMode != 0 || !m_v || m_image.height() <= height()) return 0;
  return int(qint64(m_v->value()) * (m_image.height() - height()) / 100);
}

void PictureView::placeView(const QRect& geometry) {
  setGeometry(geometry);
  if (m_h) {
    const int extent = m_h->sizeHint().height();
    m_h->setGeometry(geometry.left(), geometry.bottom() + 1, geometry.width(), extent);
  }
  if (m_v) {
    const int extent = m_v->sizeHint().width();
    m_v->setGeometry(geometry.right() + 1, geometry.top(), extent, geometry.height());
  }
  updateScrollBars();
  refresh();
}

void PictureView::updateScrollBars() {
  const bool scrolls = viewMode == 0 && !m_image.isNull();
  if (m_h) m_h->setVisible(scrolls && m_image.width() > width());
  if (m_v) m_v->setVisible(scrolls && m_image.height() > height());
}

void PictureView::refresh() { update(); }

QPoint PictureView::toPicture(QPoint viewPosition) const {
  if (m_image.isNull()) return QPoint(0, 0);
  QPoint p;
  if (viewMode == 1) {
    // Stretched pictures are scaled by picture size over view size: x 50 in a view 200 wide over a
    // picture 800 wide gives 200. max(1, ...) avoids dividing by zero for an empty view.
    p = QPoint(int(qint64(viewPosition.x()) * m_image.width() / std::max(1, width())),
               int(qint64(viewPosition.y()) * m_image.height() / std::max(1, height())));
  } else {
    p = viewPosition + QPoint(left(), top());
  }
  return QPoint(std::clamp(p.x(), 0, m_image.width()), std::clamp(p.y(), 0, m_image.height()));
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (m_image.isNull()) return;
  if (viewMode == 1) {
    painter.drawImage(rect(), m_image);
    // Scaling after the stretched picture is drawn lets the overlay draw in picture pixels.
    painter.scale(double(width()) / m_image.width(), double(height()) / m_image.height());
  } else {
    const int x = left(), y = top();
    const QRect source(x, y, std::min(width(), m_image.width()),
                       std::min(height(), m_image.height()));
    painter.drawImage(QPoint(0, 0), m_image, source);
    // Shifting back by the scroll offsets puts the overlay's picture coordinates over the part of
    // the picture shown.
    painter.translate(-x, -y);
  }
  if (overlay) overlay(painter);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  Q_EMIT pressed(toPicture(event->position().toPoint()), event->button());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT moved(toPicture(event->position().toPoint()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  Q_EMIT released(toPicture(event->position().toPoint()), event->button());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
  Q_EMIT doubleClicked(toPicture(event->position().toPoint()));
}

}  // namespace vt
