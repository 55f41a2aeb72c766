#include "assistants/color/color_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "assistants/color/color_images.h"
#include "editor/assistant_host.h"
#include "assistants/common/bg_selector.h"
#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

ColorSelectState::~ColorSelectState() { delete dialog.data(); }

namespace {
const QString Title = QStringLiteral("BACKGROUND ASSISTANT");

QColor ToColor(const ColorItem& item) { return QColor(item.red, item.green, item.blue); }
}  // namespace

// ---- Preview ----

ColorPreviewArea::ColorPreviewArea(QWidget* parent) : QWidget(parent), m_color(192, 192, 192) {
  setMinimumSize(300, 170);
}

void ColorPreviewArea::setBackground(const QColor& color) {
  m_color = color;
  update();
}

void ColorPreviewArea::setTile(const QPixmap& tile) {
  m_tile = tile;
  update();
}

void ColorPreviewArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_color);
  if (!m_tile.isNull()) painter.drawTiledPixmap(rect(), m_tile);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Dialog ----

frmColorSelect::frmColorSelect(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmColorSelect"), QStringLiteral("Background Assistant")) {
  picPreview = new ColorPreviewArea(this);
  auto* samples = new QVBoxLayout(picPreview);
  samples->setContentsMargins(16, 12, 16, 12);
  for (int i = 0; i < 4; ++i) {
    lblSample[size_t(i)] = new QLabel(ColorItemSample(i), picPreview);
    QFont f = lblSample[size_t(i)]->font();
    if (i == TextItem) {
      f.setPointSizeF(f.pointSizeF() * 1.6);
      f.setBold(true);
    } else {
      f.setUnderline(true);
    }
    lblSample[size_t(i)]->setFont(f);
    lblSample[size_t(i)]->setAttribute(Qt::WA_TranslucentBackground);
    lblSample[size_t(i)]->installEventFilter(this);
    samples->addWidget(lblSample[size_t(i)], 0, Qt::AlignLeft);
  }
  samples->addStretch(1);
  picPreview->installEventFilter(this);
  picImage = new PictureView(false, QSize(96, 96), this);
  picImage->setFixedSize(96, 96);
  // The preview keeps its place while the image view is hidden in Color mode.
  QSizePolicy keep = picImage->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  picImage->setSizePolicy(keep);
  picImage->installEventFilter(this);

  auto* bgFrame = new QGroupBox(QStringLiteral("Background"), this);
  optMode[0] = new QRadioButton(QStringLiteral("Color"), bgFrame);
  optMode[1] = new QRadioButton(QStringLiteral("Image"), bgFrame);
  cmdLoadImage = new QPushButton(QStringLiteral("&Load Image..."), bgFrame);
  chkFullPath = new QCheckBox(QStringLiteral("Use full path"), bgFrame);
  auto* bgLayout = new QVBoxLayout(bgFrame);
  auto* modes = new QHBoxLayout;
  modes->addWidget(optMode[0]);
  modes->addWidget(optMode[1]);
  modes->addStretch(1);
  bgLayout->addLayout(modes);
  bgLayout->addWidget(cmdLoadImage);
  bgLayout->addWidget(chkFullPath);
  bgLayout->addStretch(1);

  auto* colorsFrame = new QGroupBox(QStringLiteral("Colors"), this);
  auto* colorsLayout = new QGridLayout(colorsFrame);
  const int order[ColorItemCount] = {BackgroundItem, TextItem, LinkItem, VisitedLinkItem, ActiveLinkItem};
  for (int row = 0; row < ColorItemCount; ++row) {
    const int i = order[row];
    optItem[size_t(i)] = new QRadioButton(ColorItemCaption(i), colorsFrame);
    lblItemColor[size_t(i)] = new QLabel(colorsFrame);
    lblItemColor[size_t(i)]->setMinimumWidth(
        lblItemColor[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("[000,000,000]")) + 6);
    colorsLayout->addWidget(optItem[size_t(i)], row, 0);
    colorsLayout->addWidget(lblItemColor[size_t(i)], row, 1);
    connect(optItem[size_t(i)], &QRadioButton::clicked, this, [this, i] { selectItem(i); });
  }
  cmdPicker = new QPushButton(QStringLiteral("Color &picker..."), colorsFrame);
  optBase[0] = new QRadioButton(QStringLiteral("Hex"), colorsFrame);
  optBase[1] = new QRadioButton(QStringLiteral("Decimal"), colorsFrame);
  // The item and base options share one frame but are two separate choices.
  auto* items = new QButtonGroup(colorsFrame);
  for (QRadioButton* o : optItem) items->addButton(o);
  auto* bases = new QButtonGroup(colorsFrame);
  for (QRadioButton* o : optBase) bases->addButton(o);
  auto* baseRow = new QHBoxLayout;
  baseRow->addWidget(optBase[0]);
  baseRow->addWidget(optBase[1]);
  baseRow->addStretch(1);
  colorsLayout->addWidget(cmdPicker, 0, 2, 1, 3);
  colorsLayout->addLayout(baseRow, 1, 2, 1, 3);
  const char* names[3] = {"Red (R)", "Green (G)", "Blue (B)"};
  for (int c = 0; c < 3; ++c) {
    scrColor[size_t(c)] = new QSlider(Qt::Horizontal, colorsFrame);
    scrColor[size_t(c)]->setRange(0, 255);
    scrColor[size_t(c)]->setPageStep(16);
    scrColor[size_t(c)]->setMinimumWidth(160);
    txtColor[size_t(c)] = new QLineEdit(colorsFrame);
    txtColor[size_t(c)]->setFixedWidth(44);
    txtColor[size_t(c)]->setAlignment(Qt::AlignCenter);
    txtColor[size_t(c)]->installEventFilter(this);
    colorsLayout->addWidget(new QLabel(QString::fromLatin1(names[c]), colorsFrame), 2 + c, 2);
    colorsLayout->addWidget(scrColor[size_t(c)], 2 + c, 3);
    colorsLayout->addWidget(txtColor[size_t(c)], 2 + c, 4);
    connect(scrColor[size_t(c)], &QSlider::valueChanged, this, [this, c](int v) { sliderMoved(c, v); });
    connect(txtColor[size_t(c)], &QLineEdit::editingFinished, this, [this, c] { componentLeft(c); });
  }
  colorsLayout->setColumnStretch(3, 1);

  txtBody = new QLineEdit(this);
  txtBody->setMinimumWidth(640);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);

  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(picPreview, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(picImage);
  side->addWidget(bgFrame);
  previewRow->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdClose);
  buttons->addStretch(1);
  buttons->addWidget(cmdApply);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(previewRow);
  layout->addWidget(colorsFrame);
  layout->addWidget(txtBody);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(optMode[0], &QRadioButton::clicked, this, [this] { setMode(BackgroundMode::Color); });
  connect(optMode[1], &QRadioButton::clicked, this, [this] { setMode(BackgroundMode::Image); });
  connect(optBase[0], &QRadioButton::clicked, this, [this] { setBase(ColorBase::Hex); });
  connect(optBase[1], &QRadioButton::clicked, this, [this] { setBase(ColorBase::Decimal); });
  connect(chkFullPath, &QCheckBox::toggled, this, [this] { BodyTagText(); });
  connect(cmdLoadImage, &QPushButton::clicked, this, &frmColorSelect::loadImage);
  connect(cmdPicker, &QPushButton::clicked, this, &frmColorSelect::colorPicker);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, &frmColorSelect::apply);

  ColorSelectRecord& r = record();
  if (!r.openedBefore) {
    r.openedBefore = true;
    r.items[BackgroundItem] = {192, 192, 192};
    r.current = BackgroundItem;
  }
  SetDisplayFromVariables();
}

ColorSelectRecord& frmColorSelect::record() const { return m_program.state<ColorSelectState>().record; }

void frmColorSelect::SetDisplayFromVariables() {
  ColorSelectRecord& r = record();
  optMode[r.mode == BackgroundMode::Image ? 1 : 0]->setChecked(true);
  setMode(r.mode);
  optBase[r.base == ColorBase::Decimal ? 1 : 0]->setChecked(true);
  setBase(r.base);
  // Every item in turn, so labels and samples are current; the mode decides
  // which one ends selected.
  for (int i : {BackgroundItem, TextItem, LinkItem, VisitedLinkItem, ActiveLinkItem}) selectItem(i);
  selectItem(r.mode == BackgroundMode::Image ? TextItem : BackgroundItem);
  BodyTagText();
}

void frmColorSelect::RememberSettings() {
  // The record follows every change; what stays is the chosen item.
  record().current = currentItem();
}

int frmColorSelect::currentItem() const {
  for (int i = 0; i < ColorItemCount; ++i)
    if (optItem[size_t(i)]->isChecked()) return i;
  return BackgroundItem;
}

void frmColorSelect::selectItem(int index) {
  optItem[size_t(index)]->setChecked(true);
  record().current = index;
  const ColorItem item = record().items[size_t(index)];
  {
    // Showing an item is no change of it.
    const QSignalBlocker red(scrColor[0]), green(scrColor[1]), blue(scrColor[2]);
    scrColor[0]->setValue(item.red);
    scrColor[1]->setValue(item.green);
    scrColor[2]->setValue(item.blue);
  }
  for (int c = 0; c < 3; ++c) txtColor[size_t(c)]->setText(ComponentText(scrColor[size_t(c)]->value(), record().base));
  showItem(index);
}

void frmColorSelect::showItem(int index) {
  const ColorSelectRecord& r = record();
  const ColorItem& item = r.items[size_t(index)];
  lblItemColor[size_t(index)]->setText(ColorLabel(item, r.base));
  if (index == BackgroundItem) {
    if (r.mode == BackgroundMode::Color) picPreview->setBackground(ToColor(item));
  } else {
    QPalette p = lblSample[size_t(index)]->palette();
    p.setColor(QPalette::WindowText, ToColor(item));
    lblSample[size_t(index)]->setPalette(p);
  }
}

void frmColorSelect::sliderMoved(int component, int value) {
  const int index = currentItem();
  ColorItem& item = record().items[size_t(index)];
  (component == 0 ? item.red : component == 1 ? item.green : item.blue) = value;
  txtColor[size_t(component)]->setText(ComponentText(value, record().base));
  showItem(index);
  BodyTagText();
}

void frmColorSelect::componentLeft(int component) {
  scrColor[size_t(component)]->setValue(ComponentValue(txtColor[size_t(component)]->text(), record().base));
  // A box left with the same value still shows it in full.
  txtColor[size_t(component)]->setText(ComponentText(scrColor[size_t(component)]->value(), record().base));
}

void frmColorSelect::setBase(ColorBase base) {
  record().base = base;
  for (int c = 0; c < 3; ++c) {
    txtColor[size_t(c)]->setMaxLength(base == ColorBase::Hex ? 2 : 3);
    txtColor[size_t(c)]->setText(ComponentText(scrColor[size_t(c)]->value(), base));
  }
  for (int i = 0; i < ColorItemCount; ++i)
    lblItemColor[size_t(i)]->setText(ColorLabel(record().items[size_t(i)], base));
}

void frmColorSelect::setMode(BackgroundMode mode) {
  record().mode = mode;
  const bool image = mode == BackgroundMode::Image;
  picImage->setVisible(image);
  cmdLoadImage->setEnabled(image);
  chkFullPath->setEnabled(image);
  picPreview->setBackground(ToColor(record().items[BackgroundItem]));
  showImage();
  BodyTagText();
}

void frmColorSelect::showImage() {
  const ColorSelectRecord& r = record();
  QPixmap tile;
  if (r.mode == BackgroundMode::Image && !r.image.isEmpty()) {
    const QImage picture = LoadPicture(r.image);
    if (!picture.isNull()) tile = QPixmap::fromImage(picture);
  }
  picPreview->setTile(tile);
  picImage->setPixmap(tile);
}

void frmColorSelect::BodyTagText() {
  txtBody->setText(vt::BodyTagText(m_program.tagStyle(), record(), chkFullPath->isChecked()));
  txtBody->setCursorPosition(0);
}

void frmColorSelect::colorPicker() {
  const ColorItem item = record().items[size_t(currentItem())];
  const uint32_t initial = uint32_t(item.red) | uint32_t(item.green) << 8 | uint32_t(item.blue) << 16;
  const std::optional<uint32_t> chosen = m_program.prompter().chooseColor(initial, QString());
  if (!chosen) return;
  scrColor[0]->setValue(int(*chosen & 0xFF));
  scrColor[1]->setValue(int((*chosen >> 8) & 0xFF));
  scrColor[2]->setValue(int((*chosen >> 16) & 0xFF));
}

bool frmColorSelect::setImageFile(const QString& path) {
  QString error;
  const QImage picture = LoadPicture(path, &error);
  if (picture.isNull()) {
    ShowErrorText(m_program, QStringLiteral("Problems loading file ") + path);
    return false;
  }
  record().image = path;
  const QPixmap tile = QPixmap::fromImage(picture);
  picImage->setPixmap(tile);
  if (record().mode == BackgroundMode::Image) picPreview->setTile(tile);
  BodyTagText();
  return true;
}

void frmColorSelect::loadImage() {
  FileDialogRequest request;
  request.title = QStringLiteral("Load image file");
  request.filter = QStringLiteral(
      "(*.gif;*.jpg;*.bmp;*.pcx;*.tif;*.wpg;*.dib)|*.gif;*.jpg;*.bmp;*.pcx;*.tif;*.wpg;*.dib|GIF "
      "(*.gif)|*.gif|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*");
  // Proposing the current image: the dialog opens on it.
  request.directory = record().image.isEmpty() ? m_program.DialogDirectory : record().image;
  const QString chosen = m_program.prompter().openFile(request);
  if (chosen.isEmpty()) return;
  setImageFile(chosen);
}

bool frmColorSelect::checkImageType() {
  while (record().mode == BackgroundMode::Image && !record().image.isEmpty() &&
         !IsBackgroundImageType(record().image)) {
    const MsgResult answer = m_program.prompter().message(WrongImageTypeQuestion(record().image), Title,
                                                          MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (answer == MsgResult::No) return true;
    if (answer != MsgResult::Yes) return false;
    const QString target =
        SaveFileDialog(m_program, QStringLiteral("Save image file in GIF format"), QStringLiteral("GIF (*.gif)|*.gif"),
                       SplitPath(record().image).directory, QString(), QStringLiteral("gif"));
    if (target.isEmpty()) return false;
    QString error;
    if (!SaveGifCopy(record().image, target, &error)) {
      ShowErrorObject(m_program, error);
      return false;
    }
    if (!setImageFile(target)) return false;
  }
  return true;
}

void frmColorSelect::apply() {
  if (!checkImageType()) return;
  if (record().mode == BackgroundMode::Image && record().image.isEmpty())
    m_program.prompter().message(QStringLiteral("WARNING: No image file has been selected."),
                                 QStringLiteral("Veltrane Pro"), MsgIcon::Exclamation, MsgButtons::OK);
  if (!EditWindowReady(m_host)) return;
  {
    PaintingOff painting(m_host);
    m_host.InsertTaggedText(BodyTagForInsertion(txtBody->text()));
  }
  m_host.focusEditControl();
  close();
}

bool frmColorSelect::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int c = 0; c < 3; ++c) {
    if (watched != txtColor[size_t(c)] || type != QEvent::KeyPress) continue;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      cmdApply->setFocus();
      return true;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || text.isEmpty() ||
        !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
      return false;
    const QChar upper = text.at(0).toUpper();
    if (ComponentKeyAccepted(upper, record().base)) txtColor[size_t(c)]->insert(QString(upper));
    return true;
  }
  const bool press = type == QEvent::MouseButtonPress;
  const bool twice = type == QEvent::MouseButtonDblClick;
  if (!press && !twice) return AssistantDialog::eventFilter(watched, event);
  const bool colorMode = record().mode == BackgroundMode::Color;
  for (int i = 0; i < 4; ++i) {
    if (watched != lblSample[size_t(i)]) continue;
    selectItem(i);
    if (twice) colorPicker();
    return true;
  }
  if (watched == picPreview) {
    if (colorMode) {
      selectItem(BackgroundItem);
      if (twice) colorPicker();
    } else if (twice) {
      loadImage();
    }
    return true;
  }
  if (watched == picImage && twice) {
    loadImage();
    return true;
  }
  return AssistantDialog::eventFilter(watched, event);
}

void ShowColorSelect(Program& program, AssistantHost& host) {
  QPointer<frmColorSelect>& slot = program.state<ColorSelectState>().dialog;
  if (!slot || slot->unloaded()) slot = new frmColorSelect(program, host);
  slot->showDialog();
}

}  // namespace vt
