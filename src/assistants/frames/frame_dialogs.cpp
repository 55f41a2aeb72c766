/*
 * Holds the frame-set builder's two modal dialogs and their drawing widgets. FrameSetDialog shows
 * every layout as a thumbnail. A click stores the chosen layout in FrameBuilderState, hides the
 * picker and runs FrameContentsDialog. That dialog draws the chosen layout large. Clicking a frame
 * saves the fields of the frame selected before into state.frames, then loads the clicked frame's
 * record into the fields. "Create frame set" writes the finished document to state.generated; any
 * other way of closing clears it. The source-URL options and the Advanced choice are kept in the
 * state between openings.
 */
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
  // frameDividers gives each line as fractions of the box, which are scaled here. For example, a
  // divider at x = 0.5 in a box with left 2.5 and width 19 is drawn at 2.5 + 0.5 × 19 = 12.
  p.fillRect(box, Qt::white);
  p.setPen(QPen(Qt::black, penWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
  for (const QLineF& line : frameDividers(layout))
    p.drawLine(QPointF(box.left() + line.x1() * box.width(), box.top() + line.y1() * box.height()),
               QPointF(box.left() + line.x2() * box.width(), box.top() + line.y2() * box.height()));
}

QIcon pickerIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Layout 2's drawing, in a 19 by 17 box, serves as the icon of both dialogs.
  drawLayout(p, QRectF(2.5, 3.5, 19, 17), 2, 1.0);
  return QIcon(pixmap);
}

void fixedDialog(QDialog* dialog, const QString& name, const QString& caption) {
  dialog->setObjectName(name);
  dialog->setWindowTitle(caption);
  dialog->setWindowIcon(pickerIcon());
  // Only a title and a close button: no minimise or maximise buttons.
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
  // The frame's width counts on both sides, so the contents area is sized to PickerWidth by
  // PickerHeight.
  const int border = 2 * frameWidth();
  setFixedSize(PickerWidth + border, PickerHeight + border);
}

QRectF FrameThumbnails::picture() const { return QRectF(contentsRect()); }

// Turns widget pixels into picker units by going through contentsRect. With the fixed size set
// above, the scale is normally 1, but hit tests stay right even if the frame width differs.
QPointF FrameThumbnails::toUnits(QPointF point) const {
  const QRectF r = picture();
  return QPointF((point.x() - r.left()) * PickerWidth / r.width(),
                 (point.y() - r.top()) * PickerHeight / r.height());
}

// The inverse of toUnits for a thumbnail's centre. The result is truncated to whole pixels.
QPoint FrameThumbnails::thumbnailCentre(int layout) const {
  const QRectF r = picture();
  const QPointF c = thumbnailRect(layout).center();
  return QPoint(int(r.left() + c.x() * r.width() / PickerWidth),
                int(r.top() + c.y() * r.height() / PickerHeight));
}

void FrameThumbnails::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  const QRectF r = picture();
  p.fillRect(r, palette().window());
  p.translate(r.topLeft());
  // After this transform, thumbnailRect values in picker units can be drawn as they are.
  p.scale(r.width() / PickerWidth, r.height() / PickerHeight);
  for (int layout = 0; layout < LayoutCount; ++layout)
    drawLayout(p, thumbnailRect(layout), layout, 1.0);
}

void FrameThumbnails::mouseMoveEvent(QMouseEvent* event) {
  // A negative result from thumbnailAt means no thumbnail is under the point. Mouse tracking, set
  // in the constructor, delivers moves even with no button held.
  setCursor(thumbnailAt(toUnits(event->position())) >= 0 ? Qt::CrossCursor : Qt::ArrowCursor);
  QFrame::mouseMoveEvent(event);
}

void FrameThumbnails::mouseReleaseEvent(QMouseEvent* event) {
  const int layout = thumbnailAt(toUnits(event->position()));
  // Unlike FrameDrawing, this fires on the release of any mouse button, as long as it is over a
  // thumbnail.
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
  // Insets the box by a twelfth of the contents on each side. For example, contents 288 wide give
  // 24-pixel margins and a box 240 wide.
  return r.adjusted(r.width() / 12, r.height() / 12, -r.width() / 12, -r.height() / 12);
}

// Finds the area with this frame number and scales its fractional rectangle into the box. An
// unknown frame gives an empty rectangle.
QRectF FrameDrawing::frameRect(int frame) const {
  const QRectF box = frameBox();
  for (const FrameArea& a : frameAreas(m_layout))
    if (a.frame == frame)
      return QRectF(box.left() + a.rect.left() * box.width(), box.top() + a.rect.top() * box.height(),
                    a.rect.width() * box.width(), a.rect.height() * box.height());
  return QRectF();
}

int FrameDrawing::frameAt(QPointF point) const {
  const QRectF box = frameBox();
  // Turns the point into fractions of the box, the same units frameAreas and frameDividers use.
  return frameAtPoint(m_layout, QPointF((point.x() - box.left()) / box.width(),
                                        (point.y() - box.top()) / box.height()));
}

void FrameDrawing::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.fillRect(contentsRect(), palette().window());
  drawLayout(p, frameBox(), m_layout, 2.0);
}

void FrameDrawing::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release selects a frame.
  if (event->button() == Qt::LeftButton) Q_EMIT clickedAt(event->position());
  QFrame::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the setup dialog

FrameContentsDialog::FrameContentsDialog(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program) {
  fixedDialog(this, QStringLiteral("frmFillFrames"), QStringLiteral("Frames Setup"));
  FrameBuilderState& s = state();
  // 0 means no frame is selected. saveSelectedFrame ignores it, and the frame controls stay
  // disabled until the first click.
  s.selected = 0;

  frameDrawing = new FrameDrawing(s.layout, this);
  frameDrawing->setObjectName(QStringLiteral("frameDrawing"));
  // The marker is a child of the drawing, so its geometry is in the drawing's coordinates. Mouse
  // transparency lets a click on the marker reach the drawing and pick a frame.
  markerLabel = new QLabel(frameDrawing);
  markerLabel->setObjectName(QStringLiteral("markerLabel"));
  markerLabel->setAlignment(Qt::AlignCenter);
  markerLabel->setAutoFillBackground(true);
  QPalette cyan = markerLabel->palette();
  cyan.setColor(QPalette::Window, Qt::cyan);
  cyan.setColor(QPalette::WindowText, Qt::black);
  markerLabel->setPalette(cyan);
  QFont big = markerLabel->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  markerLabel->setFont(big);
  markerLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  markerLabel->hide();
  auto* hint = new QLabel(QStringLiteral("Click on a frame to select it"), this);

  sourceLabel = new QLabel(QStringLiteral("Source URL:"), this);
  sourceURLEdit = new QLineEdit(this);
  sourceURLEdit->setMinimumWidth(260);
  browseButton = new QPushButton(QStringLiteral("&Browse..."), this);
  sourceLabel->setBuddy(sourceURLEdit);

  auto* scrollFrame = new QGroupBox(QStringLiteral("Scrolling"), this);
  auto* scrollRow = new QHBoxLayout(scrollFrame);
  const char* const scrollCaptions[3] = {"Auto", "Yes", "No"};
  for (int i = 0; i < 3; ++i) {
    scrollingRadioButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(scrollCaptions[i]), scrollFrame);
    scrollingRadioButtons[size_t(i)]->setObjectName(QStringLiteral("scrollingRadioButtons%1").arg(i));
    scrollRow->addWidget(scrollingRadioButtons[size_t(i)]);
  }
  // These are the defaults shown before any frame is chosen. showRecord replaces them once a frame
  // is selected.
  scrollingRadioButtons[0]->setChecked(true);
  resizeableCheckBox = new QCheckBox(QStringLiteral("&Resizeable"), this);
  resizeableCheckBox->setChecked(true);

  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefix"), this);
  auto* prefixColumn = new QVBoxLayout(prefixFrame);
  const char* const prefixCaptions[3] = {"file://localhost/", "http://", "None"};
  for (int i = 0; i < 3; ++i) {
    prefixRadioButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(prefixCaptions[i]), prefixFrame);
    prefixRadioButtons[size_t(i)]->setObjectName(QStringLiteral("prefixRadioButtons%1").arg(i));
    prefixColumn->addWidget(prefixRadioButtons[size_t(i)]);
  }
  auto* fileFrame = new QGroupBox(QStringLiteral("File name"), this);
  auto* fileColumn = new QVBoxLayout(fileFrame);
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full path"), fileFrame);
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("File name only"), fileFrame);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Use forward slashes"), fileFrame);
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral("Use lower case"), fileFrame);
  for (QWidget* w : {static_cast<QWidget*>(fullPathRadioButtons[0]), static_cast<QWidget*>(fullPathRadioButtons[1]),
                     static_cast<QWidget*>(forwardSlashesCheckBox),
                     static_cast<QWidget*>(convertToLowerCaseCheckBox)})
    fileColumn->addWidget(w);

  advancedFrame = new QGroupBox(this);
  auto* advanced = new QGridLayout(advancedFrame);
  nameEdit = new QLineEdit(advancedFrame);
  marginWidthEdit = new QLineEdit(advancedFrame);
  marginHeightEdit = new QLineEdit(advancedFrame);
  frameSpacingEdit = new QLineEdit(advancedFrame);
  for (QLineEdit* box : {marginWidthEdit, marginHeightEdit, frameSpacingEdit}) box->setFixedWidth(60);
  borderCheckBox = new QCheckBox(QStringLiteral("Border"), advancedFrame);
  borderCheckBox->setChecked(true);
  // Each label joins m_frameControls, so labels are enabled and disabled together with their
  // boxes.
  auto addRow = [&](int row, const char* caption, QLineEdit* box, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(caption), advancedFrame);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(box);
    advanced->addWidget(label, row, 0);
    advanced->addWidget(box, row, 1, Qt::AlignLeft);
    m_frameControls << label;
  };
  addRow(0, "Name:", nameEdit, "lblName");
  addRow(1, "Margin width:", marginWidthEdit, "lblMarginWidth");
  addRow(2, "Margin height:", marginHeightEdit, "lblMarginHeight");
  addRow(3, "Frame spacing:", frameSpacingEdit, "lblFrameSpacing");
  advanced->addWidget(borderCheckBox, 4, 0, 1, 2);
  advanced->setColumnStretch(1, 1);

  advancedCheckBox = new QCheckBox(QStringLiteral("Ad&vanced"), this);
  createFrameSetButton = new QPushButton(QStringLiteral("Create &frame set"), this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  createFrameSetButton->setDefault(true);

  // Left: the drawing and the source; right: the buttons and options.
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(sourceLabel);
  sourceRow->addWidget(sourceURLEdit, 1);
  sourceRow->addWidget(browseButton);
  auto* frameOptions = new QHBoxLayout;
  frameOptions->addWidget(scrollFrame);
  frameOptions->addWidget(resizeableCheckBox, 0, Qt::AlignVCenter);
  frameOptions->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(hint);
  left->addWidget(frameDrawing, 0, Qt::AlignHCenter);
  left->addLayout(sourceRow);
  left->addLayout(frameOptions);
  left->addWidget(advancedFrame);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(createFrameSetButton);
  right->addWidget(closeButton);
  right->addWidget(advancedCheckBox);
  right->addSpacing(8);
  right->addWidget(prefixFrame);
  right->addWidget(fileFrame);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addSpacing(8);
  layout->addLayout(right);
  // With a fixed size constraint, the dialog resizes itself whenever the advanced group is shown
  // or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // These are the per-frame controls. The prefix and file-name groups aren't among them, so those
  // stay usable before any frame is chosen.
  m_frameControls << sourceLabel << sourceURLEdit << browseButton << scrollFrame << resizeableCheckBox
                  << nameEdit << marginWidthEdit << marginHeightEdit << frameSpacingEdit << borderCheckBox;
  setFrameControlsEnabled(false);
  for (QLineEdit* box : {sourceURLEdit, nameEdit, marginWidthEdit, marginHeightEdit, frameSpacingEdit}) {
    selectAllOnFocus(box);
    // Text boxes save on editingFinished (Enter or loss of focus); radio buttons and check boxes
    // save on click. This keeps the selected record in step with the widgets.
    connect(box, &QLineEdit::editingFinished, this, &FrameContentsDialog::saveSelectedFrame);
  }
  for (QRadioButton* o : scrollingRadioButtons)
    connect(o, &QRadioButton::clicked, this, &FrameContentsDialog::saveSelectedFrame);
  connect(resizeableCheckBox, &QCheckBox::clicked, this, &FrameContentsDialog::saveSelectedFrame);
  connect(borderCheckBox, &QCheckBox::clicked, this, &FrameContentsDialog::saveSelectedFrame);
  connect(frameDrawing, &FrameDrawing::clickedAt, this, &FrameContentsDialog::selectFrameAt);
  connect(browseButton, &QPushButton::clicked, this, &FrameContentsDialog::browse);
  connect(createFrameSetButton, &QPushButton::clicked, this, &FrameContentsDialog::createFrameSet);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(advancedCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    advancedFrame->setVisible(on);
    state().advanced = on;
  });

  // The options of the last opening.
  const SourceOptions& o = s.source;
  // The clamp keeps the button index within 0 to 2 whatever value was stored.
  prefixRadioButtons[size_t(std::clamp(o.prefix, 0, 2))]->setChecked(true);
  fullPathRadioButtons[o.fileNameOnly ? 1 : 0]->setChecked(true);
  forwardSlashesCheckBox->setChecked(o.forwardSlashes);
  convertToLowerCaseCheckBox->setChecked(o.lowerCase);
  advancedCheckBox->setChecked(s.advanced);
  // setChecked emits toggled only on a change. Setting visibility here covers a kept value of
  // false, where the box is already unchecked and no signal fires.
  advancedFrame->setVisible(s.advanced);
}

FrameBuilderState& FrameContentsDialog::state() const { return m_program.state<FrameBuilderState>(); }

int FrameContentsDialog::selectedFrame() const { return state().selected; }

void FrameContentsDialog::setFrameControlsEnabled(bool on) {
  for (QWidget* w : m_frameControls) w->setEnabled(on);
}

void FrameContentsDialog::selectFrameAt(QPointF point) {
  FrameBuilderState& s = state();
  // When no frame was selected before, the fields hold defaults rather than a record, so nothing
  // is saved. Otherwise the old frame is saved before selected changes, so its fields go to its
  // own record.
  const bool first = s.selected == 0;
  if (!first) saveSelectedFrame();
  const int frame = frameDrawing->frameAt(point);
  s.selected = frame;
  // The marker covers the frame, one pixel inside its borders.
  const QRect area = frameDrawing->frameRect(frame).toAlignedRect().adjusted(2, 2, -1, -1);
  markerLabel->setGeometry(area);
  markerLabel->setText(QString::number(frame));
  markerLabel->show();
  if (first) setFrameControlsEnabled(true);
  showRecord(frame);
  // The source box gets focus with its text selected, so typing replaces the whole source.
  sourceURLEdit->setFocus();
  sourceURLEdit->selectAll();
}

void FrameContentsDialog::showRecord(int frame) {
  // Frames are numbered from 1 in the dialog but stored from index 0.
  const FrameRecord& r = state().frames.at(size_t(frame - 1));
  // The prompt is a placeholder, never text of the box: left as it is, the
  // frame has no source (and gets the stand-in every untouched frame gets).
  sourceURLEdit->setPlaceholderText(QStringLiteral("Insert source URL for frame ") + QString::number(frame));
  sourceURLEdit->setText(r.source);
  nameEdit->setText(r.name);
  marginWidthEdit->setText(r.marginWidth);
  marginHeightEdit->setText(r.marginHeight);
  frameSpacingEdit->setText(r.frameSpacing);
  // Each test here matches a value that saveSelectedFrame writes. Resize "NORESIZE" in any case
  // means unchecked. Any border other than exactly "no" is checked. Scrolling "yes" picks 1, "no"
  // picks 2, and anything else picks Auto.
  resizeableCheckBox->setChecked(r.resize.compare(QLatin1String("NORESIZE"), Qt::CaseInsensitive) != 0);
  borderCheckBox->setChecked(r.border != QLatin1String("no"));
  const int scrolling = r.scrolling == QLatin1String("yes") ? 1 : r.scrolling == QLatin1String("no") ? 2 : 0;
  scrollingRadioButtons[size_t(scrolling)]->setChecked(true);
}

void FrameContentsDialog::saveSelectedFrame() {
  FrameBuilderState& s = state();
  // Only frames 1 to 4 are stored. 0, meaning none selected, is ignored.
  if (s.selected < 1 || s.selected > 4) return;
  FrameRecord& r = s.frames.at(size_t(s.selected - 1));
  r.source = sourceURLEdit->text();
  r.name = nameEdit->text();
  r.marginWidth = marginWidthEdit->text();
  r.marginHeight = marginHeightEdit->text();
  r.frameSpacing = frameSpacingEdit->text();
  r.border = borderCheckBox->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
  // Auto is stored as an empty string, as is a resizeable frame at the resize line below.
  // showRecord reads both back as the defaults.
  r.scrolling = scrollingRadioButtons[1]->isChecked()   ? QStringLiteral("yes")
                : scrollingRadioButtons[2]->isChecked() ? QStringLiteral("no")
                                               : QString();
  r.resize = resizeableCheckBox->isChecked() ? QString() : QStringLiteral("NORESIZE");
}

void FrameContentsDialog::browse() {
  // Errors from the file dialog or from building the reference are reported to the user rather
  // than escaping into the event loop.
  try {
    const QString path = openFileDialog(
        m_program, QStringLiteral("Select Source for Frame"),
        QStringLiteral("HTML files (.html;*.htm)|*.html;*.htm|All files (*.*)|*.*"));
    if (path.isEmpty()) return;
    // The options are kept first, so the reference uses the prefix, path, slash and case choices
    // as they stand now.
    keepOptions();
    sourceURLEdit->setText(
        frameSourceReference(path, state().source, m_program.options.lowerCaseFlag));
    // setText does not emit editingFinished, so the record is saved here explicitly.
    saveSelectedFrame();
  } catch (const std::exception& e) {
    showErrorObject(m_program, QString::fromLocal8Bit(e.what()));
  }
}

void FrameContentsDialog::createFrameSet() {
  // Saves the fields as shown, so edits not yet saved by a signal are included.
  saveSelectedFrame();
  FrameBuilderState& s = state();
  const TagStyle style = m_program.tagStyle();
  // The text is stored before accept. done() then sees Accepted and leaves it in place.
  s.generated = frameDocument(style, frameSetText(style, s.layout, s.frames));
  accept();
}

void FrameContentsDialog::keepOptions() {
  SourceOptions& o = state().source;
  o.prefix = prefixRadioButtons[1]->isChecked() ? PrefixHttp : prefixRadioButtons[2]->isChecked() ? PrefixNone : PrefixFile;
  o.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  o.forwardSlashes = forwardSlashesCheckBox->isChecked();
  o.lowerCase = convertToLowerCaseCheckBox->isChecked();
}

void FrameContentsDialog::done(int result) {
  // done() runs for every way of closing (the buttons, Escape, the close box), so the options are
  // kept each time.
  keepOptions();
  // Closed in any way but "Create frame set": nothing is made.
  if (result != QDialog::Accepted) state().generated.clear();
  QDialog::done(result);
}

void FrameContentsDialog::showEvent(QShowEvent* event) {
  // The dialog is centred only on its first showing; later showings keep wherever it was moved.
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
  QDialog::showEvent(event);
}

// ---------------------------------------------------------------- the picker

FrameSetDialog::FrameSetDialog(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  fixedDialog(this, QStringLiteral("frmFrames"), QStringLiteral("DizavIzadid"));
  auto* title = new QLabel(QStringLiteral("Select Frame Set"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  title->setFont(bold);
  auto* subtitle = new QLabel(QStringLiteral("Click on the frame set of your choice"), this);
  picture = new FrameThumbnails(this);
  picture->setObjectName(QStringLiteral("picture"));
  exitButton = new QPushButton(QStringLiteral("E&xit"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exitButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(subtitle);
  layout->addWidget(picture);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(picture, &FrameThumbnails::layoutChosen, this, &FrameSetDialog::chooseLayout);
}

void FrameSetDialog::chooseLayout(int layout) {
  // The layout must be stored before the setup dialog is constructed, because that constructor
  // reads it.
  m_program.state<FrameBuilderState>().layout = layout;
  hide();
  {
    // The picker's own owner becomes the setup's owner, since the picker itself is hidden.
    FrameContentsDialog setup(m_program, parentWidget());
    m_program.prompter().runModal(setup);
  }
  // The picker is accepted whatever the setup's result. dizavIzadid decides by state.generated,
  // not by this result.
  accept();
}

void FrameSetDialog::showEvent(QShowEvent* event) {
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
  QDialog::showEvent(event);
}

}  // namespace vt
