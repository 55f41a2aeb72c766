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
#include "assistants/imagemap/pic_box.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {
namespace {

const QString Title = QStringLiteral("Image Mapper");
const QColor DarkBlue(0, 0, 128);

// Where the view sits in the "Regions" frame.
constexpr ViewPlacement MapView{173, 147.5, 39, 40, 268, 215};
constexpr int RegionsWidth = 346, RegionsHeight = 314;

QIcon toolIcon(MapTool tool) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(DarkBlue, 1.6));
  switch (tool) {
    case MapTool::Rectangle: p.drawRect(QRectF(3.5, 5.5, 13, 9)); break;
    case MapTool::Circle: p.drawEllipse(QRectF(3.5, 3.5, 13, 13)); break;
    case MapTool::Polygon:
      p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 3), QPointF(17, 7), QPointF(14, 17)}));
      break;
  }
  return QIcon(pixmap);
}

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

void drawShape(QPainter& painter, const cSpot& spot) {
  if (const auto* poly = dynamic_cast<const cPolySpot*>(&spot)) {
    painter.drawPolygon(QPolygon(poly->points()));
    return;
  }
  const auto& box = static_cast<const cBoxSpot&>(spot);
  const QRect r(QPoint(std::min(box.x1, box.x2), std::min(box.y1, box.y2)),
                QPoint(std::max(box.x1, box.x2), std::max(box.y1, box.y2)));
  if (dynamic_cast<const cCircleSpot*>(&spot)) painter.drawEllipse(r);
  else painter.drawRect(r);
}

}  // namespace

ImageMapState& ImageMapStateOf(Program& program) { return program.state<ImageMapState>(); }

QString ImageMapHint(int number) {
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
  if (number < 1 || number > 8) return QString();
  // The stored texts double "&" for the label; shown, it is a single one.
  return QString::fromLatin1(hints[number - 1]).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void DrawSpot(QPainter& painter, const cSpot& spot, bool hilite) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(DarkBlue, 1, Qt::SolidLine));
  drawShape(painter, spot);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  if (hilite) painter.setBrush(QBrush(DarkBlue, Qt::DiagCrossPattern));
  drawShape(painter, spot);
  if (hilite) {
    painter.setPen(QPen(DarkBlue, 1));
    painter.setBrush(Qt::white);
    for (const QPoint& h : spot.handles()) painter.drawRect(QRect(h.x() - 3, h.y() - 3, 6, 6));
  }
  painter.restore();
}

void DrawOpenPolygon(QPainter& painter, const QVector<QPoint>& points) {
  if (points.size() < 2) return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(DarkBlue, 1, Qt::SolidLine));
  painter.drawPolyline(QPolygon(points));
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawPolyline(QPolygon(points));
  painter.restore();
}

frmQMAP::frmQMAP(Program& program, AssistantHost& host, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host), m_state(ImageMapStateOf(program)) {
  setObjectName(QStringLiteral("frmQMAP"));
  setWindowTitle(Title);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // The row of Close, the hint, Create Map and the fold button.
  cmdOK = new QPushButton(QStringLiteral("&Close"));
  lblHint = new QLabel;
  lblHint->setWordWrap(true);
  lblHint->setFrameShape(QFrame::Panel);
  lblHint->setFrameShadow(QFrame::Sunken);
  lblHint->setMinimumHeight(2 * fontMetrics().lineSpacing() + 6);
  lblHint->setTextFormat(Qt::PlainText);
  cmdCreateMap = new QPushButton(QStringLiteral("Create &Map"));

  // Regions: the picture, the tools, loading and deleting.
  m_regionsFrame = new QGroupBox(QStringLiteral("Regions"));
  m_regionsFrame->setFixedSize(RegionsWidth, RegionsHeight);
  picImage = new cPicBox(m_regionsFrame);
  HScroll1 = new QScrollBar(Qt::Horizontal, m_regionsFrame);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  VScroll1 = new QScrollBar(Qt::Vertical, m_regionsFrame);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  picImage->attach(HScroll1, VScroll1);
  picImage->overlay = [this](QPainter& p) { paintRegions(p); };
  m_tools = new QButtonGroup(this);
  static const char* const tips[] = {"Rectangle", "Circle", "Polygon"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QToolButton(m_regionsFrame);
    b->setCheckable(true);
    b->setIcon(toolIcon(MapTool(i + 1)));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(QString::fromLatin1(tips[i]));
    b->setGeometry(6, 40 + i * 34, 28, 28);
    m_tools->addButton(b, i);
    btnTool[size_t(i)] = b;
  }
  cmdLoad = new QPushButton(QStringLiteral("&Load Picture..."), m_regionsFrame);
  cmdDelete[1] = new QPushButton(QStringLiteral("Delete"), m_regionsFrame);
  // Under the view, as wide as their captions need in the font in use.
  const int buttonHeight = cmdLoad->sizeHint().height();
  const int loadWidth = std::max(140, cmdLoad->sizeHint().width());
  const int deleteWidth = std::max(90, cmdDelete[1]->sizeHint().width());
  cmdLoad->setGeometry(39, RegionsHeight - buttonHeight - 8, loadWidth, buttonHeight);
  cmdDelete[1]->setGeometry(RegionsWidth - 39 - deleteWidth, RegionsHeight - buttonHeight - 8,
                            deleteWidth, buttonHeight);

  // Map name and the list of regions with their targets.
  auto* nameFrame = new QGroupBox(QStringLiteral("Map Name"));
  txtMapName = new QLineEdit;
  (new QVBoxLayout(nameFrame))->addWidget(txtMapName);
  auto* urlsFrame = new QGroupBox(QStringLiteral("URLs"));
  lstHotSpots = new QListWidget;
  txtHotSpot = new QLineEdit;
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."));
  cmdDelete[0] = new QPushButton(QStringLiteral("&Delete"));
  cmdMoveUp = new QToolButton;
  cmdMoveUp->setArrowType(Qt::UpArrow);
  cmdMoveUp->setToolTip(QStringLiteral("Move up"));
  cmdMoveDown = new QToolButton;
  cmdMoveDown->setArrowType(Qt::DownArrow);
  cmdMoveDown->setToolTip(QStringLiteral("Move down"));
  auto* urlsLayout = new QVBoxLayout(urlsFrame);
  urlsLayout->addWidget(lstHotSpots, 1);
  urlsLayout->addWidget(txtHotSpot);
  auto* urlButtons = new QHBoxLayout;
  urlButtons->addWidget(cmdBrowse);
  urlButtons->addWidget(cmdDelete[0]);
  urlButtons->addStretch();
  urlButtons->addWidget(cmdMoveUp);
  urlButtons->addWidget(cmdMoveDown);
  urlsLayout->addLayout(urlButtons);

  // The part that folds away: prefixes and the options of the map text.
  auto* options = new QWidget;
  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefixes"));
  lstURLPrefixes = new QComboBox;
  (new QVBoxLayout(prefixFrame))->addWidget(lstURLPrefixes);
  chkConvertToLowerCase = new QCheckBox(QStringLiteral(" Convert file name to &lower case"));
  chkForwardSlashes = new QCheckBox(QStringLiteral("&Forward slashes in path name"));
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full &path"));
  optFullPath[1] = new QRadioButton(QStringLiteral("&Use file name only"));
  chkGenImageTag = new QCheckBox(QStringLiteral("&Generate IMG Tag"));
  auto* optionsGrid = new QGridLayout;
  optionsGrid->addWidget(chkConvertToLowerCase, 0, 0);
  optionsGrid->addWidget(optFullPath[0], 0, 1);
  optionsGrid->addWidget(chkForwardSlashes, 1, 0);
  optionsGrid->addWidget(optFullPath[1], 1, 1);
  optionsGrid->addWidget(chkGenImageTag, 2, 0);
  auto* optionsLayout = new QHBoxLayout(options);
  optionsLayout->setContentsMargins(0, 0, 0, 0);
  optionsLayout->addWidget(prefixFrame);
  optionsLayout->addLayout(optionsGrid, 1);

  cmdResize = new CollapseButton(this, options, 366);
  auto* top = new QHBoxLayout;
  top->addWidget(cmdOK);
  top->addWidget(lblHint, 1);
  top->addWidget(cmdCreateMap);
  top->addWidget(cmdResize);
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(680);

  // The prefixes, in the case of the tags.
  for (const char* prefix : {"FILE:///", "HTTP://", "GOPHER://", "FILE://", "MAILTO:", "NEWS:",
                             "TELNET://", "WAIS://", "NNTP:", "AFS://"})
    lstURLPrefixes->addItem(TagCase(m_program, QString::fromLatin1(prefix)));

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdCreateMap, &QPushButton::clicked, this, &frmQMAP::createMap);
  connect(cmdLoad, &QPushButton::clicked, this, [this] {
    const QString file = ChooseImageFile(m_program);
    if (!file.isEmpty()) loadPicture(file);
  });
  connect(m_tools, &QButtonGroup::idClicked, this, [this](int id) { setTool(MapTool(id + 1)); });
  connect(picImage, &cPicBox::pressed, this, &frmQMAP::onPressed);
  connect(picImage, &cPicBox::moved, this, &frmQMAP::onMoved);
  connect(picImage, &cPicBox::released, this, &frmQMAP::onReleased);
  connect(picImage, &cPicBox::doubleClicked, this, &frmQMAP::onDoubleClicked);
  connect(lstHotSpots, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    selectRegion(lstHotSpots->row(item));
    showHint(7);
  });
  connect(txtHotSpot, &QLineEdit::textEdited, this, &frmQMAP::urlTyped);
  connect(txtHotSpot, &QLineEdit::returnPressed, this, &frmQMAP::nextRegion);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmQMAP::browse);
  for (QPushButton* d : cmdDelete) connect(d, &QPushButton::clicked, this, &frmQMAP::deleteRegion);
  connect(cmdMoveUp, &QToolButton::clicked, this, [this] { moveRegion(-1); });
  connect(cmdMoveDown, &QToolButton::clicked, this, [this] { moveRegion(1); });
  connect(lstURLPrefixes, &QComboBox::activated, this, [this](int index) {
    txtHotSpot->insert(lstURLPrefixes->itemText(index));
    txtHotSpot->setFocus();
    // The prefix is part of the region's target as if it had been typed.
    urlTyped(txtHotSpot->text());
  });
  connect(chkForwardSlashes, &QCheckBox::clicked, this,
          [this](bool on) { m_program.Options.UseForwardSlashes = on; });
  // Enter belongs to the URL box (next region), never to a button.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  txtMapName->installEventFilter(this);
  txtHotSpot->installEventFilter(this);

  // The kept options, name and regions.
  chkConvertToLowerCase->setChecked(m_state.lowerCaseFileName);
  chkForwardSlashes->setChecked(m_program.Options.UseForwardSlashes);
  optFullPath[m_state.fileNameOnly ? 1 : 0]->setChecked(true);
  chkGenImageTag->setChecked(m_state.generateImgTag);
  txtMapName->setText(m_state.mapName);
  m_state.model.setTool(MapTool::Rectangle);
  m_state.model.select(-1);
  btnTool[0]->setChecked(true);
  rebuildList();
  layoutPicture();
  int hint = 4;
  if (m_state.pictureLoaded) {
    QString error;
    if (picImage->Load(m_state.picFileName, &error)) {
      // The file may have changed since: the regions keep to its present size.
      m_state.model.bounds = PictureBounds{picImage->pictureSize().width(),
                                           picImage->pictureSize().height()};
      layoutPicture();
      hint = 1;
    } else {
      m_state.pictureLoaded = false;
    }
  }
  showHint(hint);
  updateButtons();
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(m_state.collapsed);
  adjustSize();
  if (!m_state.loadedBefore) m_state.loadedBefore = true;
  CenterOnScreen(this);
}

frmQMAP::~frmQMAP() = default;

ImageMapModel& frmQMAP::model() { return m_state.model; }

bool frmQMAP::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtMapName->setFocus();
  return QDialog::event(e);
}

bool frmQMAP::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (watched == txtMapName) showHint(8);
    else if (watched == txtHotSpot) showHint(6);
  }
  return QDialog::eventFilter(watched, e);
}

void frmQMAP::done(int result) {
  rememberOptions();
  m_state.model.setTool(MapTool::Rectangle);
  QDialog::done(result);
}

void frmQMAP::rememberOptions() {
  m_state.lowerCaseFileName = chkConvertToLowerCase->isChecked();
  m_state.fileNameOnly = optFullPath[1]->isChecked();
  m_state.generateImgTag = chkGenImageTag->isChecked();
  m_state.mapName = txtMapName->text();
  m_state.collapsed = cmdResize->collapsed();
}

void frmQMAP::showHint(int number) {
  m_hint = number;
  lblHint->setText(ImageMapHint(number));
}

void frmQMAP::layoutPicture() {
  const QSize size = picImage->hasPicture() ? picImage->pictureSize() : QSize(268, 215);
  picImage->placeView(PlaceView(MapView, size));
}

bool frmQMAP::loadPicture(const QString& file) {
  QString error;
  if (!picImage->Load(file, &error)) {
    ShowErrorObject(m_program, error);
    m_program.prompter().message(file + QStringLiteral(" is not a valid format."), Title,
                                 MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  m_state.model.clear();
  m_state.model.bounds = PictureBounds{picImage->pictureSize().width(),
                                       picImage->pictureSize().height()};
  m_state.picFileName = file;
  m_state.pictureLoaded = true;
  layoutPicture();
  rebuildList();
  updateButtons();
  showHint(int(m_state.model.tool()));
  return true;
}

void frmQMAP::setTool(MapTool tool) {
  m_state.model.setTool(tool);
  btnTool[size_t(int(tool) - 1)]->setChecked(true);
  showHint(int(tool));
  picImage->Refresh();
}

void frmQMAP::paintRegions(QPainter& painter) {
  const ImageMapModel& m = m_state.model;
  const bool moving = m.state() == DrawState::Moving;
  for (int i = 0; i < m.count(); ++i) DrawSpot(painter, m.region(i), i == m.selected() && !moving);
  if (const cSpot* d = m.drawing()) {
    if (const auto* poly = dynamic_cast<const cPolySpot*>(d)) {
      QVector<QPoint> points = poly->points();
      if (const QPoint* rubber = m.rubberBand()) points << *rubber;
      DrawOpenPolygon(painter, points);
    } else {
      DrawSpot(painter, *d, false);
    }
  }
}

void frmQMAP::rebuildList() {
  lstHotSpots->clear();
  for (int i = 0; i < m_state.model.count(); ++i) lstHotSpots->addItem(m_state.model.listEntry(i));
  const int selected = m_state.model.selected();
  if (selected >= 0) lstHotSpots->setCurrentRow(selected);
}

void frmQMAP::updateButtons() {
  const bool any = m_state.model.count() > 0;
  cmdBrowse->setEnabled(any);
  cmdDelete[0]->setEnabled(any);
  cmdDelete[1]->setEnabled(any);
}

void frmQMAP::setUrlBoxText(const QString& text) {
  txtHotSpot->setText(text);  // set by the program: not taken as typing
  txtHotSpot->selectAll();
}

void frmQMAP::selectRegion(int index) {
  m_state.model.select(index);
  const int selected = m_state.model.selected();
  if (selected < 0) {
    lstHotSpots->clearSelection();
    setUrlBoxText(QString());
  } else {
    lstHotSpots->setCurrentRow(selected);
    setUrlBoxText(m_state.model.region(selected).URL);
    txtHotSpot->setFocus();
  }
  picImage->Refresh();
}

void frmQMAP::applyChange(MapChange change) {
  switch (change) {
    case MapChange::None: return;
    case MapChange::Redraw: break;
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
  picImage->Refresh();
}

bool frmQMAP::requirePicture() {
  if (m_state.pictureLoaded) return true;
  m_program.prompter().message(QStringLiteral("You must load a picture first"), Title,
                               MsgIcon::None, MsgButtons::OK);
  return false;
}

void frmQMAP::onPressed(QPoint p, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  m_pressSeen = true;
  if (!requirePicture()) return;
  applyChange(m_state.model.mouseDown(p.x(), p.y()));
  if (m_state.model.state() == DrawState::Moving)
    picImage->setCursor(cursorFor(PointerForHit(m_state.model.grabbed())));
}

void frmQMAP::onMoved(QPoint p) {
  if (!m_state.pictureLoaded) return;
  ImageMapModel& m = m_state.model;
  if (m.state() == DrawState::Idle) {
    picImage->setCursor(cursorFor(m.idlePointer(p.x(), p.y())));
    return;
  }
  applyChange(m.mouseMove(p.x(), p.y()));
}

void frmQMAP::onReleased(QPoint p, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  // The picture warning comes once per click, not again for the release.
  const bool pressSeen = std::exchange(m_pressSeen, false);
  if (!m_state.pictureLoaded) {
    if (!pressSeen) requirePicture();
    return;
  }
  applyChange(m_state.model.mouseUp(p.x(), p.y()));
  picImage->setCursor(cursorFor(m_state.model.idlePointer(p.x(), p.y())));
}

void frmQMAP::onDoubleClicked(QPoint p) {
  if (!m_state.pictureLoaded) return;
  m_pressSeen = true;  // the release that follows belongs to this click
  const MapChange change = m_state.model.doubleClick(p.x(), p.y());
  applyChange(change);
  if (change == MapChange::SelectionChanged) picImage->setCursor(Qt::SizeAllCursor);
}

void frmQMAP::urlTyped(const QString& text) {
  const int selected = m_state.model.selected();
  if (selected < 0) return;
  m_state.model.region(selected).URL = text;
  if (QListWidgetItem* item = lstHotSpots->item(selected))
    item->setText(m_state.model.listEntry(selected));
  showHint(6);
}

void frmQMAP::nextRegion() {
  const int n = m_state.model.count();
  if (n == 0) return;
  selectRegion((m_state.model.selected() + 1) % n);
}

void frmQMAP::browse() {
  if (m_state.model.selected() < 0) {
    m_program.prompter().message(QStringLiteral("No item selected"), Title, MsgIcon::None,
                                 MsgButtons::OK);
    return;
  }
  const QString file = PickHtmlFile(m_program);
  if (file.isEmpty()) return;
  ImageReferenceOptions options;
  options.fileNameOnly = optFullPath[1]->isChecked();
  options.lowerCase = chkConvertToLowerCase->isChecked();
  options.forwardSlashes = m_program.Options.UseForwardSlashes;
  const QString reference = ImageFileReference(file, options);
  const int selected = m_state.model.selected();
  m_state.model.region(selected).URL = reference;
  lstHotSpots->item(selected)->setText(m_state.model.listEntry(selected));
  setUrlBoxText(reference);
}

void frmQMAP::deleteRegion() {
  if (!m_state.model.deleteSelected()) {
    m_program.prompter().message(QStringLiteral("No item selected"), Title, MsgIcon::None,
                                 MsgButtons::OK);
    return;
  }
  rebuildList();
  updateButtons();
  selectRegion(m_state.model.selected());
}

void frmQMAP::moveRegion(int direction) {
  if (!m_state.model.moveSelected(direction)) return;
  rebuildList();
  selectRegion(m_state.model.selected());
}

void frmQMAP::createMap() {
  if (!m_host.hasActiveEditWindow()) return;
  if (txtMapName->text().trimmed().isEmpty()) {
    m_program.prompter().message(QStringLiteral("You must specify a name for this map"), Title,
                                 MsgIcon::Information, MsgButtons::OK);
    return;
  }
  MapTextOptions options;
  options.mapName = txtMapName->text();
  options.picFileName = m_state.picFileName;
  options.lowerCaseFileName = chkConvertToLowerCase->isChecked();
  options.fileNameOnly = optFullPath[1]->isChecked();
  options.generateImgTag = chkGenImageTag->isChecked();
  options.forwardSlashes = m_program.Options.UseForwardSlashes;
  const QString text = m_state.model.CreateMapText(m_program.tagStyle(), options);
  ReportingErrors(m_program, [&] {
    PaintingOff off(m_host);
    m_host.InsertTaggedText(text);
  });
  accept();
}

void ShowImageMapper(Program& program, AssistantHost& host) {
  frmQMAP dialog(program, host, host.mainWindow());
  program.prompter().runModal(dialog);
}

}  // namespace vt
