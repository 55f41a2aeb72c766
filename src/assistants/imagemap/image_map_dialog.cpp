/*
 * Runs the Image Mapper dialog, where the user loads a picture, draws rectangles, circles and
 * polygons on it, gives each region a target URL, and inserts the map text into the active edit
 * window. The regions, picture file, options, map name and fold state live in an ImageMapState
 * held by the Program rather than in the dialog, so each opening resumes the last one. Mouse
 * events from the PictureView go to ImageMapModel, which answers with a MapChange. applyChange
 * turns that answer into list rebuilds, selection, hints and repaints, while the view's overlay
 * calls paintRegions to draw the model over the picture. Options go back into the state in done,
 * which accept and reject both pass through.
 */
#include "assistants/imagemap/image_map_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/collapse_button.h"
#include "assistants/imagemap/picture_view.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {
namespace {

const QString Title = QStringLiteral("Image Mapper");
// Used for region outlines, the hatched fill of the selected region, handle borders and the tool
// icons.
const QColor darkBlue(0, 0, 128);

// Where the view sits in the "Regions" frame.
constexpr ViewPlacement MapView{173, 147.5, 39, 40, 268, 215};
// The frame has a fixed size and no layout, so the view, tool buttons, Load and Delete are placed
// by hand from these numbers.
constexpr int RegionsWidth = 346, RegionsHeight = 314;

// Draws a 20x20 icon on a transparent pixmap so the button's own background shows around the
// shape; the half-pixel offsets line the 1.6 pen up with the pixel grid.
QIcon toolIcon(MapTool tool) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(darkBlue, 1.6));
  switch (tool) {
    case MapTool::Rectangle: p.drawRect(QRectF(3.5, 5.5, 13, 9)); break;
    case MapTool::Circle: p.drawEllipse(QRectF(3.5, 3.5, 13, 13)); break;
    case MapTool::Polygon:
      p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 3), QPointF(17, 7), QPointF(14, 17)}));
      break;
  }
  return QIcon(pixmap);
}

// Cross, and any value the switch does not list, falls through to the crosshair.
Qt::CursorShape cursorFor(MapPointer pointer) {
  switch (pointer) {
    case MapPointer::SizeDiagonalDown: return Qt::SizeFDiagCursor;
    case MapPointer::SizeDiagonalUp: return Qt::SizeBDiagCursor;
    case MapPointer::SizeVertical: return Qt::SizeVerCursor;
    case MapPointer::SizeHorizontal: return Qt::SizeHorCursor;
    case MapPointer::SizeAll: return Qt::SizeAllCursor;
    case MapPointer::Arrow: return Qt::ArrowCursor;
    case MapPointer::Cross: break;
  }
  return Qt::CrossCursor;
}

// Any spot that is not a polygon is treated as a BoxHotSpot. Its two corners are sorted, so a drag
// from (50, 40) up to (10, 5) still gives the box from (10, 5) to (50, 40). A circle is drawn as
// the ellipse inside that box, and anything else as the box itself.
void drawShape(QPainter& painter, const HotSpot& spot) {
  if (const auto* poly = dynamic_cast<const PolygonHotSpot*>(&spot)) {
    painter.drawPolygon(QPolygon(poly->points()));
    return;
  }
  const auto& box = static_cast<const BoxHotSpot&>(spot);
  const QRect r(QPoint(std::min(box.x1, box.x2), std::min(box.y1, box.y2)),
                QPoint(std::max(box.x1, box.x2), std::max(box.y1, box.y2)));
  if (dynamic_cast<const CircleHotSpot*>(&spot)) painter.drawEllipse(r);
  else painter.drawRect(r);
}

}  // namespace

// The state belongs to the Program rather than to the dialog, so regions and options outlast each
// opening of the dialog.
ImageMapState& imageMapStateOf(Program& program) { return program.state<ImageMapState>(); }

// Hints 1 to 3 match the tools Rectangle, Circle and Polygon, so showHint(int(tool)) picks the
// right text. For example, 4 asks the user to load a picture.
QString imageMapHint(int number) {
  static const char* const hints[] = {
      "Click && drag to draw a rectangle; release mouse to end drawing",
      "Click && drag to draw a circle; release mouse to end drawing",
      "Click to start drawing a polygon; click again to start a new side; double-click to end drawing",
      "To start, click on \"Load Picture\"",
      "Double-click on an object to select it; click && drag to move it; drag a handle to resize it",
      "Enter a target URL for the selected object; click \"Browse\" to select a file for the target",
      "Click \"Delete\" to delete the selected object; click on up/down buttons to reorder the list",
      "Enter a name for this map",
  };
  // Out of range, including 0, gives an empty text that blanks the hint label.
  if (number < 1 || number > 8) return QString();
  // The stored texts double "&" for the label; shown, it is a single one.
  return QString::fromLatin1(hints[number - 1]).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// save and restore leave the caller's pen and brush as they were. The second pass draws the same
// shape again with a dotted white pen, so the outline shows on both dark and light pictures. Each
// handle is a 6x6 square centred on its point, for example from (7, 7) to (13, 13) for a handle at
// (10, 10).
void drawSpot(QPainter& painter, const HotSpot& spot, bool hilite) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(darkBlue, 1, Qt::SolidLine));
  drawShape(painter, spot);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  if (hilite) painter.setBrush(QBrush(darkBlue, Qt::DiagCrossPattern));
  drawShape(painter, spot);
  if (hilite) {
    painter.setPen(QPen(darkBlue, 1));
    painter.setBrush(Qt::white);
    for (const QPoint& h : spot.handles()) painter.drawRect(QRect(h.x() - 3, h.y() - 3, 6, 6));
  }
  painter.restore();
}

// With fewer than two points there is no segment to draw. A polyline is used rather than a
// polygon, so the last point is not joined back to the first.
void drawOpenPolygon(QPainter& painter, const QVector<QPoint>& points) {
  if (points.size() < 2) return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(darkBlue, 1, Qt::SolidLine));
  painter.drawPolyline(QPolygon(points));
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawPolyline(QPolygon(points));
  painter.restore();
}

ImageMapDialog::ImageMapDialog(Program& program, AssistantHost& host, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host), m_state(imageMapStateOf(program)) {
  setObjectName(QStringLiteral("ImageMapDialog"));
  setWindowTitle(Title);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // The row of Close, the hint, Create Map and the fold button.
  okButton = new QPushButton(QStringLiteral("&Close"));
  hintLabel = new QLabel;
  hintLabel->setWordWrap(true);
  hintLabel->setFrameShape(QFrame::Panel);
  hintLabel->setFrameShadow(QFrame::Sunken);
  // Leaves room for two wrapped lines of hint plus 6 pixels for the sunken frame.
  hintLabel->setMinimumHeight(2 * fontMetrics().lineSpacing() + 6);
  hintLabel->setTextFormat(Qt::PlainText);
  createMapButton = new QPushButton(QStringLiteral("Create &Map"));

  // Regions: the picture, the tools, loading and deleting.
  m_regionsFrame = new QGroupBox(QStringLiteral("Regions"));
  m_regionsFrame->setFixedSize(RegionsWidth, RegionsHeight);
  // The view is a child of the frame and is positioned by placeView in layoutPicture, not by a
  // layout.
  imageView = new PictureView(m_regionsFrame);
  horizontalBar = new QScrollBar(Qt::Horizontal, m_regionsFrame);
  horizontalBar->setObjectName(QStringLiteral("horizontalBar"));
  verticalBar = new QScrollBar(Qt::Vertical, m_regionsFrame);
  verticalBar->setObjectName(QStringLiteral("verticalBar"));
  imageView->attach(horizontalBar, verticalBar);
  // The overlay is called each time the view paints, so imageView->refresh() is enough to show a
  // change in the model.
  imageView->overlay = [this](QPainter& p) { paintRegions(p); };
  // A QButtonGroup is exclusive by default, so checking one tool unchecks the others.
  m_tools = new QButtonGroup(this);
  static const char* const tips[] = {"Rectangle", "Circle", "Polygon"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QToolButton(m_regionsFrame);
    b->setCheckable(true);
    b->setIcon(toolIcon(MapTool(i + 1)));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(QString::fromLatin1(tips[i]));
    // The tools stack down the left edge 34 pixels apart, at y = 40, 74 and 108.
    b->setGeometry(6, 40 + i * 34, 28, 28);
    m_tools->addButton(b, i);
    btnTool[size_t(i)] = b;
  }
  loadButton = new QPushButton(QStringLiteral("&Load Picture..."), m_regionsFrame);
  // deleteButtons[1] is the Delete under the picture and deleteButtons[0] the one under the URL
  // list; both are connected to deleteRegion.
  deleteButtons[1] = new QPushButton(QStringLiteral("Delete"), m_regionsFrame);
  // Under the view, as wide as their captions need in the font in use.
  const int buttonHeight = loadButton->sizeHint().height();
  const int loadWidth = std::max(140, loadButton->sizeHint().width());
  const int deleteWidth = std::max(90, deleteButtons[1]->sizeHint().width());
  // Load sits 39 pixels from the left and Delete 39 from the right, both 8 pixels above the
  // frame's bottom. For example, a 90-wide Delete goes at x = 346 - 39 - 90 = 217.
  loadButton->setGeometry(39, RegionsHeight - buttonHeight - 8, loadWidth, buttonHeight);
  deleteButtons[1]->setGeometry(RegionsWidth - 39 - deleteWidth, RegionsHeight - buttonHeight - 8,
                            deleteWidth, buttonHeight);

  // Map name and the list of regions with their targets.
  auto* nameFrame = new QGroupBox(QStringLiteral("Map Name"));
  mapNameEdit = new QLineEdit;
  (new QVBoxLayout(nameFrame))->addWidget(mapNameEdit);
  auto* urlsFrame = new QGroupBox(QStringLiteral("URLs"));
  hotSpotsList = new QListWidget;
  hotSpotEdit = new QLineEdit;
  browseButton = new QPushButton(QStringLiteral("&Browse..."));
  deleteButtons[0] = new QPushButton(QStringLiteral("&Delete"));
  moveUpButton = new QToolButton;
  moveUpButton->setArrowType(Qt::UpArrow);
  moveUpButton->setToolTip(QStringLiteral("Move up"));
  moveDownButton = new QToolButton;
  moveDownButton->setArrowType(Qt::DownArrow);
  moveDownButton->setToolTip(QStringLiteral("Move down"));
  auto* urlsLayout = new QVBoxLayout(urlsFrame);
  urlsLayout->addWidget(hotSpotsList, 1);
  urlsLayout->addWidget(hotSpotEdit);
  auto* urlButtons = new QHBoxLayout;
  urlButtons->addWidget(browseButton);
  urlButtons->addWidget(deleteButtons[0]);
  urlButtons->addStretch();
  urlButtons->addWidget(moveUpButton);
  urlButtons->addWidget(moveDownButton);
  urlsLayout->addLayout(urlButtons);

  // The part that folds away: prefixes and the options of the map text.
  auto* options = new QWidget;
  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefixes"));
  urlPrefixesCombo = new QComboBox;
  (new QVBoxLayout(prefixFrame))->addWidget(urlPrefixesCombo);
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral(" Convert file name to &lower case"));
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("&Forward slashes in path name"));
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full &path"));
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("&Use file name only"));
  genImageTagCheckBox = new QCheckBox(QStringLiteral("&Generate IMG Tag"));
  auto* optionsGrid = new QGridLayout;
  optionsGrid->addWidget(convertToLowerCaseCheckBox, 0, 0);
  optionsGrid->addWidget(fullPathRadioButtons[0], 0, 1);
  optionsGrid->addWidget(forwardSlashesCheckBox, 1, 0);
  optionsGrid->addWidget(fullPathRadioButtons[1], 1, 1);
  optionsGrid->addWidget(genImageTagCheckBox, 2, 0);
  auto* optionsLayout = new QHBoxLayout(options);
  optionsLayout->setContentsMargins(0, 0, 0, 0);
  optionsLayout->addWidget(prefixFrame);
  optionsLayout->addLayout(optionsGrid, 1);

  resizeButton = new CollapseButton(this, options, 366);
  auto* top = new QHBoxLayout;
  top->addWidget(okButton);
  top->addWidget(hintLabel, 1);
  top->addWidget(createMapButton);
  top->addWidget(resizeButton);
  auto* right = new QVBoxLayout;
  right->addWidget(nameFrame);
  right->addWidget(urlsFrame, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(m_regionsFrame);
  middle->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addWidget(options);
  // With SetFixedSize the dialog always takes its layout's size hint, so folding the options away
  // shrinks the window.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(680);

  // The prefixes, in the case of the tags.
  for (const char* prefix : {"FILE:///", "HTTP://", "GOPHER://", "FILE://", "MAILTO:", "NEWS:",
                             "TELNET://", "WAIS://", "NNTP:", "AFS://"})
    urlPrefixesCombo->addItem(tagCase(m_program, QString::fromLatin1(prefix)));

  connect(okButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(createMapButton, &QPushButton::clicked, this, &ImageMapDialog::createMap);
  connect(loadButton, &QPushButton::clicked, this, [this] {
    const QString file = chooseImageFile(m_program);
    if (!file.isEmpty()) loadPicture(file);
  });
  // A button's id i is MapTool(i + 1), the same order toolIcon and the tips use.
  connect(m_tools, &QButtonGroup::idClicked, this, [this](int id) { setTool(MapTool(id + 1)); });
  connect(imageView, &PictureView::pressed, this, &ImageMapDialog::onPressed);
  connect(imageView, &PictureView::moved, this, &ImageMapDialog::onMoved);
  connect(imageView, &PictureView::released, this, &ImageMapDialog::onReleased);
  connect(imageView, &PictureView::doubleClicked, this, &ImageMapDialog::onDoubleClicked);
  connect(hotSpotsList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    selectRegion(hotSpotsList->row(item));
    showHint(7);
  });
  // textEdited fires only for the user's own edits, so setUrlBoxText does not write its text back
  // into the region.
  connect(hotSpotEdit, &QLineEdit::textEdited, this, &ImageMapDialog::urlTyped);
  // Return moves on to the next region, wrapping at the end, so targets can be typed one after
  // another.
  connect(hotSpotEdit, &QLineEdit::returnPressed, this, &ImageMapDialog::nextRegion);
  connect(browseButton, &QPushButton::clicked, this, &ImageMapDialog::browse);
  for (QPushButton* d : deleteButtons) connect(d, &QPushButton::clicked, this, &ImageMapDialog::deleteRegion);
  connect(moveUpButton, &QToolButton::clicked, this, [this] { moveRegion(-1); });
  connect(moveDownButton, &QToolButton::clicked, this, [this] { moveRegion(1); });
  connect(urlPrefixesCombo, &QComboBox::activated, this, [this](int index) {
    hotSpotEdit->insert(urlPrefixesCombo->itemText(index));
    hotSpotEdit->setFocus();
    // The prefix is part of the region's target as if it had been typed.
    urlTyped(hotSpotEdit->text());
  });
  // This option goes straight into the program's options when clicked; the others are copied to
  // the state only in rememberOptions.
  connect(forwardSlashesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { m_program.options.useForwardSlashes = on; });
  // Enter belongs to the URL box (next region), never to a button.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // The filters only watch clicks, to show hint 8 for the name box and hint 6 for the URL box.
  mapNameEdit->installEventFilter(this);
  hotSpotEdit->installEventFilter(this);

  // The kept options, name and regions.
  convertToLowerCaseCheckBox->setChecked(m_state.lowerCaseFileName);
  forwardSlashesCheckBox->setChecked(m_program.options.useForwardSlashes);
  fullPathRadioButtons[m_state.fileNameOnly ? 1 : 0]->setChecked(true);
  genImageTagCheckBox->setChecked(m_state.generateImgTag);
  mapNameEdit->setText(m_state.mapName);
  // Each opening starts with the rectangle tool and no selection, and the first button is checked
  // to match.
  m_state.model.setTool(MapTool::Rectangle);
  m_state.model.select(-1);
  btnTool[0]->setChecked(true);
  rebuildList();
  layoutPicture();
  // Hint 4 asks for a picture; it stays if no picture was kept or if reloading the kept one fails.
  int hint = 4;
  if (m_state.pictureLoaded) {
    QString error;
    if (imageView->load(m_state.pictureFileName, &error)) {
      // The file may have changed since: the regions keep to its present size.
      m_state.model.bounds = PictureBounds{imageView->pictureSize().width(),
                                           imageView->pictureSize().height()};
      layoutPicture();
      hint = 1;
    } else {
      // Only the flag is cleared: the kept regions stay in the model, but mouse handling is off
      // until a picture is loaded.
      m_state.pictureLoaded = false;
    }
  }
  showHint(hint);
  updateButtons();
  // The full size is taken before folding, while the options are still shown.
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(m_state.collapsed);
  adjustSize();
  if (!m_state.loadedBefore) m_state.loadedBefore = true;
  centerOnScreen(this);
}

ImageMapDialog::~ImageMapDialog() = default;

ImageMapModel& ImageMapDialog::model() { return m_state.model; }

bool ImageMapDialog::event(QEvent* e) {
  // Every time the window becomes active, focus goes to the map name.
  if (e->type() == QEvent::WindowActivate) mapNameEdit->setFocus();
  return QDialog::event(e);
}

bool ImageMapDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (watched == mapNameEdit) showHint(8);
    else if (watched == hotSpotEdit) showHint(6);
  }
  // The event is always passed on, so the click still reaches the line edit.
  return QDialog::eventFilter(watched, e);
}

// accept and reject both end here, so Close, Escape and Create Map all save the options and leave
// the rectangle tool for the next opening.
void ImageMapDialog::done(int result) {
  rememberOptions();
  m_state.model.setTool(MapTool::Rectangle);
  QDialog::done(result);
}

// Forward slashes are missing here because that option is stored as soon as it is clicked.
void ImageMapDialog::rememberOptions() {
  m_state.lowerCaseFileName = convertToLowerCaseCheckBox->isChecked();
  m_state.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  m_state.generateImgTag = genImageTagCheckBox->isChecked();
  m_state.mapName = mapNameEdit->text();
  m_state.collapsed = resizeButton->collapsed();
}

void ImageMapDialog::showHint(int number) {
  // Kept so that hintNumber can report which hint is showing.
  m_hint = number;
  hintLabel->setText(imageMapHint(number));
}

void ImageMapDialog::layoutPicture() {
  // Without a picture the view is laid out at 268x215.
  const QSize size = imageView->hasPicture() ? imageView->pictureSize() : QSize(268, 215);
  imageView->placeView(placeView(MapView, size));
}

bool ImageMapDialog::loadPicture(const QString& file) {
  QString error;
  // On failure the model and state are left as they were, so the earlier regions and picture file
  // stay.
  if (!imageView->load(file, &error)) {
    showErrorObject(m_program, error);
    m_program.prompter().message(file + QStringLiteral(" is not a valid format."), Title,
                                 MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  // A new picture drops all regions, and their coordinates are bounded by the new picture's size.
  m_state.model.clear();
  m_state.model.bounds = PictureBounds{imageView->pictureSize().width(),
                                       imageView->pictureSize().height()};
  m_state.pictureFileName = file;
  m_state.pictureLoaded = true;
  layoutPicture();
  rebuildList();
  updateButtons();
  // Shows the hint for the current tool; for example, Circle (2) gives the circle drawing hint.
  showHint(int(m_state.model.tool()));
  return true;
}

void ImageMapDialog::setTool(MapTool tool) {
  m_state.model.setTool(tool);
  // The tool's value minus one is its button index, so Polygon (3) checks btnTool[2]. This keeps
  // the buttons in step when setTool is called from outside the dialog.
  btnTool[size_t(int(tool) - 1)]->setChecked(true);
  showHint(int(tool));
  imageView->refresh();
}

void ImageMapDialog::paintRegions(QPainter& painter) {
  const ImageMapModel& m = m_state.model;
  const bool moving = m.state() == DrawState::Moving;
  // While a region is being moved it is drawn without hatching or handles.
  for (int i = 0; i < m.count(); ++i) drawSpot(painter, m.region(i), i == m.selected() && !moving);
  if (const HotSpot* d = m.drawing()) {
    if (const auto* poly = dynamic_cast<const PolygonHotSpot*>(d)) {
      QVector<QPoint> points = poly->points();
      // An unfinished polygon gets the rubber-band point, when the model gives one, as its last
      // vertex, so the open line reaches it.
      if (const QPoint* rubber = m.rubberBand()) points << *rubber;
      drawOpenPolygon(painter, points);
    } else {
      drawSpot(painter, *d, false);
    }
  }
}

// Row i of the list is always model region i; the current row is restored because clear() drops
// it.
void ImageMapDialog::rebuildList() {
  hotSpotsList->clear();
  for (int i = 0; i < m_state.model.count(); ++i) hotSpotsList->addItem(m_state.model.listEntry(i));
  const int selected = m_state.model.selected();
  if (selected >= 0) hotSpotsList->setCurrentRow(selected);
}

void ImageMapDialog::updateButtons() {
  // Browse and both Delete buttons need at least one region; the move buttons are not touched
  // here.
  const bool any = m_state.model.count() > 0;
  browseButton->setEnabled(any);
  deleteButtons[0]->setEnabled(any);
  deleteButtons[1]->setEnabled(any);
}

void ImageMapDialog::setUrlBoxText(const QString& text) {
  hotSpotEdit->setText(text);  // set by the program: not taken as typing
  hotSpotEdit->selectAll();
}

void ImageMapDialog::selectRegion(int index) {
  // The model settles the final selection, so it is read back instead of trusting index.
  m_state.model.select(index);
  const int selected = m_state.model.selected();
  // With no selection the list is cleared and the URL box emptied, so typing has no region to
  // change.
  if (selected < 0) {
    hotSpotsList->clearSelection();
    setUrlBoxText(QString());
  } else {
    hotSpotsList->setCurrentRow(selected);
    setUrlBoxText(m_state.model.region(selected).URL);
    // Focus goes to the URL box so the user can type the selected region's target straight away.
    hotSpotEdit->setFocus();
  }
  imageView->refresh();
}

void ImageMapDialog::applyChange(MapChange change) {
  switch (change) {
    // None returns before the refresh, so nothing is repainted.
    case MapChange::None: return;
    case MapChange::Redraw: break;
    // A new region needs a new list row and may enable the buttons. It is then selected with its
    // empty target, and hint 5 asks for that target.
    case MapChange::RegionAdded:
      rebuildList();
      updateButtons();
      selectRegion(m_state.model.selected());
      showHint(5);
      break;
    case MapChange::SelectionChanged:
      selectRegion(m_state.model.selected());
      break;
  }
  imageView->refresh();
}

bool ImageMapDialog::requirePicture() {
  if (m_state.pictureLoaded) return true;
  m_program.prompter().message(QStringLiteral("You must load a picture first"), Title,
                               MsgIcon::None, MsgButtons::OK);
  return false;
}

void ImageMapDialog::onPressed(QPoint p, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  // Set before requirePicture so that onReleased knows this click already showed the warning.
  m_pressSeen = true;
  if (!requirePicture()) return;
  applyChange(m_state.model.mouseDown(p.x(), p.y()));
  // When the press grabs a region or a handle, the cursor shows what the drag will do.
  if (m_state.model.state() == DrawState::Moving)
    imageView->setCursor(cursorFor(pointerForHit(m_state.model.grabbed())));
}

void ImageMapDialog::onMoved(QPoint p) {
  if (!m_state.pictureLoaded) return;
  ImageMapModel& m = m_state.model;
  // With no drag under way, only the cursor changes, to suit what lies under the mouse.
  if (m.state() == DrawState::Idle) {
    imageView->setCursor(cursorFor(m.idlePointer(p.x(), p.y())));
    return;
  }
  applyChange(m.mouseMove(p.x(), p.y()));
}

void ImageMapDialog::onReleased(QPoint p, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  // The picture warning comes once per click, not again for the release.
  const bool pressSeen = std::exchange(m_pressSeen, false);
  if (!m_state.pictureLoaded) {
    if (!pressSeen) requirePicture();
    return;
  }
  applyChange(m_state.model.mouseUp(p.x(), p.y()));
  // After the drag ends, the cursor again reflects what lies under the mouse.
  imageView->setCursor(cursorFor(m_state.model.idlePointer(p.x(), p.y())));
}

void ImageMapDialog::onDoubleClicked(QPoint p) {
  if (!m_state.pictureLoaded) return;
  m_pressSeen = true;  // the release that follows belongs to this click
  const MapChange change = m_state.model.doubleClick(p.x(), p.y());
  applyChange(change);
  // A region selected by double-click can be dragged at once, so the cursor shows the move shape.
  if (change == MapChange::SelectionChanged) imageView->setCursor(Qt::SizeAllCursor);
}

void ImageMapDialog::urlTyped(const QString& text) {
  const int selected = m_state.model.selected();
  // Without a selection the typed text goes nowhere.
  if (selected < 0) return;
  m_state.model.region(selected).URL = text;
  // Only the edited row is updated, rather than the whole list, so the current row is kept.
  if (QListWidgetItem* item = hotSpotsList->item(selected))
    item->setText(m_state.model.listEntry(selected));
  showHint(6);
}

void ImageMapDialog::nextRegion() {
  const int n = m_state.model.count();
  if (n == 0) return;
  // Wraps around: with 3 regions and region 2 selected this selects 0; with none selected (-1) it
  // also selects 0.
  selectRegion((m_state.model.selected() + 1) % n);
}

void ImageMapDialog::browse() {
  if (m_state.model.selected() < 0) {
    m_program.prompter().message(QStringLiteral("No item selected"), Title, MsgIcon::None,
                                 MsgButtons::OK);
    return;
  }
  const QString file = pickHtmlFile(m_program);
  if (file.isEmpty()) return;
  // Built from the same options as createMap, so a browsed target has the same form as the map's
  // own references.
  ImageReferenceOptions options;
  options.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  options.lowerCase = convertToLowerCaseCheckBox->isChecked();
  options.forwardSlashes = m_program.options.useForwardSlashes;
  const QString reference = imageFileReference(file, options);
  const int selected = m_state.model.selected();
  m_state.model.region(selected).URL = reference;
  hotSpotsList->item(selected)->setText(m_state.model.listEntry(selected));
  setUrlBoxText(reference);
}

// The model picks which region becomes selected after the deletion; the list and buttons are then
// rebuilt around it.
void ImageMapDialog::deleteRegion() {
  if (!m_state.model.deleteSelected()) {
    m_program.prompter().message(QStringLiteral("No item selected"), Title, MsgIcon::None,
                                 MsgButtons::OK);
    return;
  }
  rebuildList();
  updateButtons();
  selectRegion(m_state.model.selected());
}

void ImageMapDialog::moveRegion(int direction) {
  // -1 moves the selected region up and 1 moves it down. When the model makes no move, the list is
  // left alone.
  if (!m_state.model.moveSelected(direction)) return;
  rebuildList();
  selectRegion(m_state.model.selected());
}

void ImageMapDialog::createMap() {
  // Without an active edit window the click does nothing and the dialog stays open.
  if (!m_host.hasActiveEditWindow()) return;
  // A name of only spaces counts as empty.
  if (mapNameEdit->text().trimmed().isEmpty()) {
    m_program.prompter().message(QStringLiteral("You must specify a name for this map"), Title,
                                 MsgIcon::Information, MsgButtons::OK);
    return;
  }
  MapTextOptions options;
  options.mapName = mapNameEdit->text();
  options.pictureFileName = m_state.pictureFileName;
  options.lowerCaseFileName = convertToLowerCaseCheckBox->isChecked();
  options.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  options.generateImgTag = genImageTagCheckBox->isChecked();
  options.forwardSlashes = m_program.options.useForwardSlashes;
  const QString text = m_state.model.createMapText(m_program.tagStyle(), options);
  reportingErrors(m_program, [&] {
    // Painting is turned off while the text goes in, and reportingErrors wraps the insertion.
    PaintingOff off(m_host);
    m_host.insertTaggedText(text);
  });
  accept();
}

void showImageMapper(Program& program, AssistantHost& host) {
  // The dialog lives on the stack for the length of the modal run, parented to the host's main
  // window.
  ImageMapDialog dialog(program, host, host.mainWindow());
  program.prompter().runModal(dialog);
}

}  // namespace vt
