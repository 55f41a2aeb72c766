/*
 * Shows a chosen image file twice for the background selector, once as itself and once tiled, and
 * lets the user replace the file or keep it. Each change of file, whether through setFile or
 * Browse, reloads the file through tileMe into both TiledPictureView instances, and so does each
 * activation of the window. The views only store the picture and repaint. choose runs the dialog
 * modally and, when OK accepts it, hands back m_file, the file last loaded.
 */
#include "assistants/common/bg_selector.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

TiledPictureView::TiledPictureView(bool tiled, QSize size, QWidget* parent)
    : QWidget(parent), m_tiled(tiled) {
  setFixedSize(size);
  // With the window colour set to white and auto fill on, a view without a picture still shows a
  // white area, because paintEvent draws nothing in that case.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void TiledPictureView::setPixmap(const QPixmap& pixmap) {
  m_pixmap = pixmap;
  update();
}

void TiledPictureView::paintEvent(QPaintEvent*) {
  if (m_pixmap.isNull()) return;
  QPainter painter(this);
  if (m_tiled) {
    painter.drawTiledPixmap(rect(), m_pixmap);
    return;
  }
  // The original size when it fits; a large picture is scaled down whole.
  QPixmap shown = m_pixmap;
  // Only a picture larger than the view in either direction is scaled, keeping its proportions,
  // and every picture is then centred. A 320 by 200 picture in the 160 by 160 view becomes 160 by
  // 100 and is drawn at (0, 30); a 100 by 50 one stays as it is and is drawn at (30, 55).
  if (shown.width() > width() || shown.height() > height())
    shown = shown.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  painter.drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
}

BackgroundImageDialog::BackgroundImageDialog(Program& program, const QString& file, QWidget* owner)
    : QDialog(owner), m_program(program), m_file(file) {
  setObjectName(QStringLiteral("BackgroundImageDialog"));
  setWindowTitle(QStringLiteral("Table Background Selector"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* originalFrame = new QGroupBox(QStringLiteral("Original Image"), this);
  m_original = new TiledPictureView(false, QSize(160, 160), originalFrame);
  auto* originalLayout = new QVBoxLayout(originalFrame);
  originalLayout->addWidget(m_original);

  auto* tiledFrame = new QGroupBox(QStringLiteral("Tiled Image"), this);
  m_tiledView = new TiledPictureView(true, QSize(360, 270), tiledFrame);
  auto* tiledLayout = new QVBoxLayout(tiledFrame);
  tiledLayout->addWidget(m_tiledView);

  m_browseButton = new QPushButton(QStringLiteral("Browse..."), this);
  m_okButton = new QPushButton(QStringLiteral("OK"), this);
  m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  m_okButton->setDefault(true);

  auto* left = new QVBoxLayout;
  left->addWidget(originalFrame);
  left->addStretch(1);
  left->addWidget(m_browseButton);
  left->addWidget(m_okButton);
  left->addWidget(m_cancelButton);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(tiledFrame);
  // Together with the fixed sizes of the views, this keeps the dialog at exactly the size its
  // contents need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_browseButton, &QPushButton::clicked, this, &BackgroundImageDialog::browse);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  tileMe();
}

std::optional<QString> BackgroundImageDialog::choose(Program& program, const QString& file,
                                                  QWidget* owner) {
  BackgroundImageDialog dialog(program, file, owner);
  dialog.adjustSize();
  centerOnScreen(&dialog);
  // Gives back the file shown when OK was pressed, which Browse may have replaced; any result
  // other than Accepted yields nothing.
  if (program.prompter().runModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.file();
}

void BackgroundImageDialog::setFile(const QString& file) {
  m_file = file;
  tileMe();
}

void BackgroundImageDialog::tileMe() {
  // An unreadable file gives an empty picture: both views stay blank.
  const QPixmap pixmap(m_file);
  m_original->setPixmap(pixmap);
  m_tiledView->setPixmap(pixmap);
}

bool BackgroundImageDialog::event(QEvent* event) {
  // Reloading on every activation means the views show the file as it is on disk each time the
  // dialog comes to the front.
  if (event->type() == QEvent::WindowActivate) tileMe();
  return QDialog::event(event);
}

void BackgroundImageDialog::browse() {
  const QString chosen = openFileDialog(
      m_program, QStringLiteral("Load image file"),
      QStringLiteral("Web images (*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg)|*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg|"
                     "(*.gif;*.jpg;*.bmp;*.pcx;*.tif;*.wpg;*.dib)|*.gif;*.jpg;*.bmp;*.pcx;*.tif;"
                     "*.wpg;*.dib|GIF (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*"),
      m_file);
  // An empty or blank answer keeps the current file; otherwise the name is kept with its
  // surrounding spaces stripped.
  if (chosen.trimmed().isEmpty()) return;
  setFile(chosen.trimmed());
}

}  // namespace vt
