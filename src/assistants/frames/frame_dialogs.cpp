#include "assistants/frames/frame_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// Draws a layout's frame box: white, black border, black dividing lines.
void drawLayout(QPainter& p, const QRectF& box, int layout, qreal penWidth) {
  p.fillRect(box, Qt::white);
  p.setPen(QPen(Qt::black, penWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
  for (const QLineF& line : FrameDividers(layout))
    p.drawLine(QPointF(box.left() + line.x1() * box.width(), box.top() + line.y1() * box.height()),
               QPointF(box.left() + line.x2() * box.width(), box.top() + line.y2() * box.height()));
}

QIcon pickerIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  drawLayout(p, QRectF(2.5, 3.5, 19, 17), 2, 1.0);
  return QIcon(pixmap);
}

void fixedDialog(QDialog* dialog, const QString& name, const QString& caption) {
  dialog->setObjectName(name);
  dialog->setWindowTitle(caption);
  dialog->setWindowIcon(pickerIcon());
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  dialog->setModal(true);
}

}  // namespace

// ---------------------------------------------------------------- the thumbnails

FrameThumbnails::FrameThumbnails(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setMouseTracking(true);
  const int border = 2 * frameWidth();
  setFixedSize(PickerWidth + border, PickerHeight + border);
}

QRectF FrameThumbnails::picture() const { return QRectF(contentsRect()); }

QPointF FrameThumbnails::toUnits(QPointF point) const {
  const QRectF r = picture();
  return QPointF((point.x() - r.left()) * PickerWidth / r.width(),
                 (point.y() - r.top()) * PickerHeight / r.height());
}

QPoint FrameThumbnails::thumbnailCentre(int layout) const {
  const QRectF r = picture();
  const QPointF c = ThumbnailRect(layout).center();
  return QPoint(int(r.left() + c.x() * r.width() / PickerWidth),
                int(r.top() + c.y() * r.height() / PickerHeight));
}

void FrameThumbnails::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  const QRectF r = picture();
  p.fillRect(r, palette().window());
  p.translate(r.topLeft());
  p.scale(r.width() / PickerWidth, r.height() / PickerHeight);
  for (int layout = 0; layout < LayoutCount; ++layout)
    drawLayout(p, ThumbnailRect(layout), layout, 1.0);
}

void FrameThumbnails::mouseMoveEvent(QMouseEvent* event) {
  setCursor(ThumbnailAt(toUnits(event->position())) >= 0 ? Qt::CrossCursor : Qt::ArrowCursor);
  QFrame::mouseMoveEvent(event);
}

void FrameThumbnails::mouseReleaseEvent(QMouseEvent* event) {
  const int layout = ThumbnailAt(toUnits(event->position()));
  if (layout >= 0) Q_EMIT layoutChosen(layout);
  QFrame::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the large drawing

FrameDrawing::FrameDrawing(int layout, QWidget* parent) : QFrame(parent), m_layout(layout) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFixedSize(300, 228);
  setCursor(Qt::CrossCursor);
}

QRectF FrameDrawing::frameBox() const {
  const QRectF r(contentsRect());
  return r.adjusted(r.width() / 12, r.height() / 12, -r.width() / 12, -r.height() / 12);
}

QRectF FrameDrawing::frameRect(int frame) const {
  const QRectF box = frameBox();
  for (const FrameArea& a : FrameAreas(m_layout))
    if (a.frame == frame)
      return QRectF(box.left() + a.rect.left() * box.width(), box.top() + a.rect.top() * box.height(),
                    a.rect.width() * box.width(), a.rect.height() * box.height());
  return QRectF();
}

int FrameDrawing::frameAt(QPointF point) const {
  const QRectF box = frameBox();
  return FrameAtPoint(m_layout, QPointF((point.x() - box.left()) / box.width(),
                                        (point.y() - box.top()) / box.height()));
}

void FrameDrawing::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.fillRect(contentsRect(), palette().window());
  drawLayout(p, frameBox(), m_layout, 2.0);
}

void FrameDrawing::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT clickedAt(event->position());
  QFrame::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the setup dialog

frmFillFrames::frmFillFrames(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program) {
  fixedDialog(this, QStringLiteral("frmFillFrames"), QStringLiteral("Frames Setup"));
  FrameBuilderState& s = state();
  s.selected = 0;

  Picture1 = new FrameDrawing(s.layout, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  lblMarker = new QLabel(Picture1);
  lblMarker->setObjectName(QStringLiteral("lblMarker"));
  lblMarker->setAlignment(Qt::AlignCenter);
  lblMarker->setAutoFillBackground(true);
  QPalette cyan = lblMarker->palette();
  cyan.setColor(QPalette::Window, Qt::cyan);
  cyan.setColor(QPalette::WindowText, Qt::black);
  lblMarker->setPalette(cyan);
  QFont big = lblMarker->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  lblMarker->setFont(big);
  lblMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblMarker->hide();
  auto* hint = new QLabel(QStringLiteral("Click on a frame to select it"), this);

  lblSource = new QLabel(QStringLiteral("Source URL:"), this);
  txtSourceURL = new QLineEdit(this);
  txtSourceURL->setMinimumWidth(260);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
  lblSource->setBuddy(txtSourceURL);

  auto* scrollFrame = new QGroupBox(QStringLiteral("Scrolling"), this);
  auto* scrollRow = new QHBoxLayout(scrollFrame);
  const char* const scrollCaptions[3] = {"Auto", "Yes", "No"};
  for (int i = 0; i < 3; ++i) {
    optScrolling[size_t(i)] = new QRadioButton(QString::fromLatin1(scrollCaptions[i]), scrollFrame);
    optScrolling[size_t(i)]->setObjectName(QStringLiteral("optScrolling%1").arg(i));
    scrollRow->addWidget(optScrolling[size_t(i)]);
  }
  optScrolling[0]->setChecked(true);
  chkResizeable = new QCheckBox(QStringLiteral("&Resizeable"), this);
  chkResizeable->setChecked(true);

  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefix"), this);
  auto* prefixColumn = new QVBoxLayout(prefixFrame);
  const char* const prefixCaptions[3] = {"file://localhost/", "http://", "None"};
  for (int i = 0; i < 3; ++i) {
    optPrefix[size_t(i)] = new QRadioButton(QString::fromLatin1(prefixCaptions[i]), prefixFrame);
    optPrefix[size_t(i)]->setObjectName(QStringLiteral("optPrefix%1").arg(i));
    prefixColumn->addWidget(optPrefix[size_t(i)]);
  }
  auto* fileFrame = new QGroupBox(QStringLiteral("File name"), this);
  auto* fileColumn = new QVBoxLayout(fileFrame);
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full path"), fileFrame);
  optFullPath[1] = new QRadioButton(QStringLiteral("File name only"), fileFrame);
  chkForwardSlashes = new QCheckBox(QStringLiteral("Use forward slashes"), fileFrame);
  chkConvertToLowerCase = new QCheckBox(QStringLiteral("Use lower case"), fileFrame);
  for (QWidget* w : {static_cast<QWidget*>(optFullPath[0]), static_cast<QWidget*>(optFullPath[1]),
                     static_cast<QWidget*>(chkForwardSlashes),
                     static_cast<QWidget*>(chkConvertToLowerCase)})
    fileColumn->addWidget(w);

  advancedFrame = new QGroupBox(this);
  auto* advanced = new QGridLayout(advancedFrame);
  txtName = new QLineEdit(advancedFrame);
  txtMarginWidth = new QLineEdit(advancedFrame);
  txtMarginHeight = new QLineEdit(advancedFrame);
  txtFrameSpacing = new QLineEdit(advancedFrame);
  for (QLineEdit* box : {txtMarginWidth, txtMarginHeight, txtFrameSpacing}) box->setFixedWidth(60);
  chkBorder = new QCheckBox(QStringLiteral("Border"), advancedFrame);
  chkBorder->setChecked(true);
  auto addRow = [&](int row, const char* caption, QLineEdit* box, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(caption), advancedFrame);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(box);
    advanced->addWidget(label, row, 0);
    advanced->addWidget(box, row, 1, Qt::AlignLeft);
    m_frameControls << label;
  };
  addRow(0, "Name:", txtName, "lblName");
  addRow(1, "Margin width:", txtMarginWidth, "lblMarginWidth");
  addRow(2, "Margin height:", txtMarginHeight, "lblMarginHeight");
  addRow(3, "Frame spacing:", txtFrameSpacing, "lblFrameSpacing");
  advanced->addWidget(chkBorder, 4, 0, 1, 2);
  advanced->setColumnStretch(1, 1);

  chkAdvanced = new QCheckBox(QStringLiteral("Ad&vanced"), this);
  cmdCreateFrameSet = new QPushButton(QStringLiteral("Create &frame set"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdCreateFrameSet->setDefault(true);

  // Left: the drawing and the source; right: the buttons and options.
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(lblSource);
  sourceRow->addWidget(txtSourceURL, 1);
  sourceRow->addWidget(cmdBrowse);
  auto* frameOptions = new QHBoxLayout;
  frameOptions->addWidget(scrollFrame);
  frameOptions->addWidget(chkResizeable, 0, Qt::AlignVCenter);
  frameOptions->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(hint);
  left->addWidget(Picture1, 0, Qt::AlignHCenter);
  left->addLayout(sourceRow);
  left->addLayout(frameOptions);
  left->addWidget(advancedFrame);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(cmdCreateFrameSet);
  right->addWidget(cmdClose);
  right->addWidget(chkAdvanced);
  right->addSpacing(8);
  right->addWidget(prefixFrame);
  right->addWidget(fileFrame);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addSpacing(8);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  m_frameControls << lblSource << txtSourceURL << cmdBrowse << scrollFrame << chkResizeable
                  << txtName << txtMarginWidth << txtMarginHeight << txtFrameSpacing << chkBorder;
  setFrameControlsEnabled(false);
  for (QLineEdit* box : {txtSourceURL, txtName, txtMarginWidth, txtMarginHeight, txtFrameSpacing}) {
    SelectAllOnFocus(box);
    connect(box, &QLineEdit::editingFinished, this, &frmFillFrames::saveSelectedFrame);
  }
  for (QRadioButton* o : optScrolling)
    connect(o, &QRadioButton::clicked, this, &frmFillFrames::saveSelectedFrame);
  connect(chkResizeable, &QCheckBox::clicked, this, &frmFillFrames::saveSelectedFrame);
  connect(chkBorder, &QCheckBox::clicked, this, &frmFillFrames::saveSelectedFrame);
  connect(Picture1, &FrameDrawing::clickedAt, this, &frmFillFrames::selectFrameAt);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmFillFrames::browse);
  connect(cmdCreateFrameSet, &QPushButton::clicked, this, &frmFillFrames::createFrameSet);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkAdvanced, &QCheckBox::toggled, this, [this](bool on) {
    advancedFrame->setVisible(on);
    state().advanced = on;
  });

  // The options of the last opening.
  const SourceOptions& o = s.source;
  optPrefix[size_t(std::clamp(o.prefix, 0, 2))]->setChecked(true);
  optFullPath[o.fileNameOnly ? 1 : 0]->setChecked(true);
  chkForwardSlashes->setChecked(o.forwardSlashes);
  chkConvertToLowerCase->setChecked(o.lowerCase);
  chkAdvanced->setChecked(s.advanced);
  advancedFrame->setVisible(s.advanced);
}

FrameBuilderState& frmFillFrames::state() const { return m_program.state<FrameBuilderState>(); }

int frmFillFrames::selectedFrame() const { return state().selected; }

void frmFillFrames::setFrameControlsEnabled(bool on) {
  for (QWidget* w : m_frameControls) w->setEnabled(on);
}

void frmFillFrames::selectFrameAt(QPointF point) {
  FrameBuilderState& s = state();
  const bool first = s.selected == 0;
  if (!first) saveSelectedFrame();
  const int frame = Picture1->frameAt(point);
  s.selected = frame;
  // The marker covers the frame, one pixel inside its borders.
  const QRect area = Picture1->frameRect(frame).toAlignedRect().adjusted(2, 2, -1, -1);
  lblMarker->setGeometry(area);
  lblMarker->setText(QString::number(frame));
  lblMarker->show();
  if (first) setFrameControlsEnabled(true);
  showRecord(frame);
  txtSourceURL->setFocus();
  txtSourceURL->selectAll();
}

void frmFillFrames::showRecord(int frame) {
  const FrameRecord& r = state().frames.at(size_t(frame - 1));
  txtSourceURL->setText(r.source.isEmpty()
                            ? QStringLiteral("Insert source URL for frame ") + QString::number(frame)
                            : r.source);
  txtName->setText(r.name);
  txtMarginWidth->setText(r.marginWidth);
  txtMarginHeight->setText(r.marginHeight);
  txtFrameSpacing->setText(r.frameSpacing);
  chkResizeable->setChecked(r.resize.compare(QLatin1String("NORESIZE"), Qt::CaseInsensitive) != 0);
  chkBorder->setChecked(r.border != QLatin1String("no"));
  const int scrolling = r.scrolling == QLatin1String("yes") ? 1 : r.scrolling == QLatin1String("no") ? 2 : 0;
  optScrolling[size_t(scrolling)]->setChecked(true);
}

void frmFillFrames::saveSelectedFrame() {
  FrameBuilderState& s = state();
  if (s.selected < 1 || s.selected > 4) return;
  FrameRecord& r = s.frames.at(size_t(s.selected - 1));
  r.source = txtSourceURL->text();
  r.name = txtName->text();
  r.marginWidth = txtMarginWidth->text();
  r.marginHeight = txtMarginHeight->text();
  r.frameSpacing = txtFrameSpacing->text();
  r.border = chkBorder->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
  r.scrolling = optScrolling[1]->isChecked()   ? QStringLiteral("yes")
                : optScrolling[2]->isChecked() ? QStringLiteral("no")
                                               : QString();
  r.resize = chkResizeable->isChecked() ? QString() : QStringLiteral("NORESIZE");
}

void frmFillFrames::browse() {
  try {
    const QString path = OpenFileDialog(
        m_program, QStringLiteral("Select Source for Frame"),
        QStringLiteral("HTML files (.html;*.htm)|*.html;*.htm|All files (*.*)|*.*"));
    if (path.isEmpty()) return;
    keepOptions();
    txtSourceURL->setText(
        FrameSourceReference(path, state().source, m_program.Options.LowerCaseFlag));
    saveSelectedFrame();
  } catch (const std::exception& e) {
    ShowErrorObject(m_program, QString::fromLocal8Bit(e.what()));
  }
}

void frmFillFrames::createFrameSet() {
  saveSelectedFrame();
  FrameBuilderState& s = state();
  const TagStyle style = m_program.tagStyle();
  s.generated = FrameDocument(style, FrameSetText(style, s.layout, s.frames));
  accept();
}

void frmFillFrames::keepOptions() {
  SourceOptions& o = state().source;
  o.prefix = optPrefix[1]->isChecked() ? PrefixHttp : optPrefix[2]->isChecked() ? PrefixNone : PrefixFile;
  o.fileNameOnly = optFullPath[1]->isChecked();
  o.forwardSlashes = chkForwardSlashes->isChecked();
  o.lowerCase = chkConvertToLowerCase->isChecked();
}

void frmFillFrames::done(int result) {
  keepOptions();
  // Closed in any way but "Create frame set": nothing is made.
  if (result != QDialog::Accepted) state().generated.clear();
  QDialog::done(result);
}

void frmFillFrames::showEvent(QShowEvent* event) {
  if (!m_placed) {
    m_placed = true;
    CenterOnScreen(this);
  }
  QDialog::showEvent(event);
}

// ---------------------------------------------------------------- the picker

frmFrames::frmFrames(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  fixedDialog(this, QStringLiteral("frmFrames"), QStringLiteral("DizavIzadid"));
  auto* title = new QLabel(QStringLiteral("Select Frame Set"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  title->setFont(bold);
  auto* subtitle = new QLabel(QStringLiteral("Click on the frame set of your choice"), this);
  picture = new FrameThumbnails(this);
  picture->setObjectName(QStringLiteral("picture"));
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(subtitle);
  layout->addWidget(picture);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(picture, &FrameThumbnails::layoutChosen, this, &frmFrames::chooseLayout);
}

void frmFrames::chooseLayout(int layout) {
  m_program.state<FrameBuilderState>().layout = layout;
  hide();
  {
    frmFillFrames setup(m_program, parentWidget());
    m_program.prompter().runModal(setup);
  }
  accept();
}

void frmFrames::showEvent(QShowEvent* event) {
  if (!m_placed) {
    m_placed = true;
    CenterOnScreen(this);
  }
  QDialog::showEvent(event);
}

}  // namespace vt
