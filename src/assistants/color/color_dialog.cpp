/*
 * Builds the background assistant: a preview of the page colors and an optional tiled image, a
 * choice of item and number base, three sliders with text boxes, and the BODY start tag they
 * produce. Every control writes straight into the ColorSelectRecord held in Program's state, and
 * the display is rebuilt from that record. selectItem loads an item's components into the sliders
 * without signals, while a slider move writes back to the current item, refreshes its label and
 * sample, and regenerates the tag text. Apply first checks the image type, then replaces an
 * existing BODY start tag in the document or inserts the edited tag at the caret.
 */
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

namespace {
const QString Title = QStringLiteral("BACKGROUND ASSISTANT");

// Records hold the components as separate fields; this builds an opaque QColor from them.
QColor toColor(const ColorItem& item) { return QColor(item.red, item.green, item.blue); }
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

// The color fills first so that the tile, when set, covers it and shows it only through
// transparent pixels; the border is drawn one pixel in so it stays inside the widget.
void ColorPreviewArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_color);
  if (!m_tile.isNull()) painter.drawTiledPixmap(rect(), m_tile);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Dialog ----

ColorAssistantDialog::ColorAssistantDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmColorSelect"), QStringLiteral("Background Assistant")) {
  previewArea = new ColorPreviewArea(this);
  auto* samples = new QVBoxLayout(previewArea);
  samples->setContentsMargins(16, 12, 16, 12);
  // Labels for item indices 0 to 3, stored at their item's index; each is filtered so a click
  // selects its item and a double click also opens the picker.
  for (int i = 0; i < 4; ++i) {
    sampleLabels[size_t(i)] = new QLabel(colorItemSample(i), previewArea);
    QFont f = sampleLabels[size_t(i)]->font();
    if (i == TextItem) {
      f.setPointSizeF(f.pointSizeF() * 1.6);
      f.setBold(true);
    } else {
      f.setUnderline(true);
    }
    sampleLabels[size_t(i)]->setFont(f);
    // Translucent so that the preview's color and tile show behind the sample text.
    sampleLabels[size_t(i)]->setAttribute(Qt::WA_TranslucentBackground);
    sampleLabels[size_t(i)]->installEventFilter(this);
    samples->addWidget(sampleLabels[size_t(i)], 0, Qt::AlignLeft);
  }
  samples->addStretch(1);
  previewArea->installEventFilter(this);
  imageView = new TiledPictureView(false, QSize(96, 96), this);
  imageView->setFixedSize(96, 96);
  // The preview keeps its place while the image view is hidden in Color mode.
  QSizePolicy keep = imageView->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  imageView->setSizePolicy(keep);
  imageView->installEventFilter(this);

  auto* bgFrame = new QGroupBox(QStringLiteral("Background"), this);
  modeRadioButtons[0] = new QRadioButton(QStringLiteral("Color"), bgFrame);
  modeRadioButtons[1] = new QRadioButton(QStringLiteral("Image"), bgFrame);
  loadImageButton = new QPushButton(QStringLiteral("&Load Image..."), bgFrame);
  fullPathCheckBox = new QCheckBox(QStringLiteral("Use full path"), bgFrame);
  auto* bgLayout = new QVBoxLayout(bgFrame);
  auto* modes = new QHBoxLayout;
  modes->addWidget(modeRadioButtons[0]);
  modes->addWidget(modeRadioButtons[1]);
  modes->addStretch(1);
  bgLayout->addLayout(modes);
  bgLayout->addWidget(loadImageButton);
  bgLayout->addWidget(fullPathCheckBox);
  bgLayout->addStretch(1);

  auto* colorsFrame = new QGroupBox(QStringLiteral("Colors"), this);
  auto* colorsLayout = new QGridLayout(colorsFrame);
  // Rows follow this fixed order while each widget is stored at its item's index, so every array
  // stays indexed by item rather than by row.
  const int order[ColorItemCount] = {BackgroundItem, TextItem, LinkItem, VisitedLinkItem, ActiveLinkItem};
  for (int row = 0; row < ColorItemCount; ++row) {
    const int i = order[row];
    itemRadioButtons[size_t(i)] = new QRadioButton(colorItemCaption(i), colorsFrame);
    itemColorLabels[size_t(i)] = new QLabel(colorsFrame);
    // Wide enough for a label showing three three-digit components, plus a small margin.
    itemColorLabels[size_t(i)]->setMinimumWidth(
        itemColorLabels[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("[000,000,000]")) + 6);
    colorsLayout->addWidget(itemRadioButtons[size_t(i)], row, 0);
    colorsLayout->addWidget(itemColorLabels[size_t(i)], row, 1);
    connect(itemRadioButtons[size_t(i)], &QRadioButton::clicked, this, [this, i] { selectItem(i); });
  }
  pickerButton = new QPushButton(QStringLiteral("Color &picker..."), colorsFrame);
  baseRadioButtons[0] = new QRadioButton(QStringLiteral("Hex"), colorsFrame);
  baseRadioButtons[1] = new QRadioButton(QStringLiteral("Decimal"), colorsFrame);
  // The item and base options share one frame but are two separate choices.
  auto* items = new QButtonGroup(colorsFrame);
  for (QRadioButton* o : itemRadioButtons) items->addButton(o);
  auto* bases = new QButtonGroup(colorsFrame);
  for (QRadioButton* o : baseRadioButtons) bases->addButton(o);
  auto* baseRow = new QHBoxLayout;
  baseRow->addWidget(baseRadioButtons[0]);
  baseRow->addWidget(baseRadioButtons[1]);
  baseRow->addStretch(1);
  colorsLayout->addWidget(pickerButton, 0, 2, 1, 3);
  colorsLayout->addLayout(baseRow, 1, 2, 1, 3);
  const char* names[3] = {"Red (R)", "Green (G)", "Blue (B)"};
  for (int c = 0; c < 3; ++c) {
    scrColor[size_t(c)] = new QSlider(Qt::Horizontal, colorsFrame);
    // One slider per component byte; setValue clamps anything typed or picked into 0..255.
    scrColor[size_t(c)]->setRange(0, 255);
    scrColor[size_t(c)]->setPageStep(16);
    scrColor[size_t(c)]->setMinimumWidth(160);
    colorEdits[size_t(c)] = new QLineEdit(colorsFrame);
    colorEdits[size_t(c)]->setFixedWidth(44);
    colorEdits[size_t(c)]->setAlignment(Qt::AlignCenter);
    // The filter restricts typed keys to those the current base accepts.
    colorEdits[size_t(c)]->installEventFilter(this);
    colorsLayout->addWidget(new QLabel(QString::fromLatin1(names[c]), colorsFrame), 2 + c, 2);
    colorsLayout->addWidget(scrColor[size_t(c)], 2 + c, 3);
    colorsLayout->addWidget(colorEdits[size_t(c)], 2 + c, 4);
    // A slider change writes its component into the current item; leaving a box feeds the typed
    // value back through its slider.
    connect(scrColor[size_t(c)], &QSlider::valueChanged, this, [this, c](int v) { sliderMoved(c, v); });
    connect(colorEdits[size_t(c)], &QLineEdit::editingFinished, this, [this, c] { componentLeft(c); });
  }
  colorsLayout->setColumnStretch(3, 1);

  bodyEdit = new QLineEdit(this);
  bodyEdit->setMinimumWidth(640);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);

  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(previewArea, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(imageView);
  side->addWidget(bgFrame);
  previewRow->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(closeButton);
  buttons->addStretch(1);
  buttons->addWidget(applyButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(previewRow);
  layout->addWidget(colorsFrame);
  layout->addWidget(bodyEdit);
  layout->addLayout(buttons);
  // The dialog takes the layout's size and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(modeRadioButtons[0], &QRadioButton::clicked, this, [this] { setMode(BackgroundMode::Color); });
  connect(modeRadioButtons[1], &QRadioButton::clicked, this, [this] { setMode(BackgroundMode::Image); });
  connect(baseRadioButtons[0], &QRadioButton::clicked, this, [this] { setBase(ColorBase::Hex); });
  connect(baseRadioButtons[1], &QRadioButton::clicked, this, [this] { setBase(ColorBase::Decimal); });
  connect(fullPathCheckBox, &QCheckBox::toggled, this, [this] { bodyTagText(); });
  connect(loadImageButton, &QPushButton::clicked, this, &ColorAssistantDialog::loadImage);
  connect(pickerButton, &QPushButton::clicked, this, &ColorAssistantDialog::colorPicker);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(applyButton, &QPushButton::clicked, this, &ColorAssistantDialog::apply);

  // A first opening seeds the background with gray 192,192,192 and makes it current; later
  // openings keep the stored record as it was left.
  ColorSelectRecord& r = record();
  if (!r.openedBefore) {
    r.openedBefore = true;
    r.items[BackgroundItem] = {192, 192, 192};
    r.current = BackgroundItem;
  }
  setDisplayFromVariables();
}

ColorSelectRecord& ColorAssistantDialog::record() const { return m_program.state<ColorSelectState>().record; }

void ColorAssistantDialog::setDisplayFromVariables() {
  ColorSelectRecord& r = record();
  // The radio buttons are set here because setMode and setBase do not touch them; those calls then
  // rebuild the controls, preview and tag text.
  modeRadioButtons[r.mode == BackgroundMode::Image ? 1 : 0]->setChecked(true);
  setMode(r.mode);
  baseRadioButtons[r.base == ColorBase::Decimal ? 1 : 0]->setChecked(true);
  setBase(r.base);
  // Every item in turn, so labels and samples are current; the mode decides
  // which one ends selected.
  for (int i : {BackgroundItem, TextItem, LinkItem, VisitedLinkItem, ActiveLinkItem}) selectItem(i);
  selectItem(r.mode == BackgroundMode::Image ? TextItem : BackgroundItem);
  bodyTagText();
}

void ColorAssistantDialog::rememberSettings() {
  // The record follows every change; what stays is the chosen item.
  record().current = currentItem();
}

// Answers BackgroundItem when no item button is checked yet.
int ColorAssistantDialog::currentItem() const {
  for (int i = 0; i < ColorItemCount; ++i)
    if (itemRadioButtons[size_t(i)]->isChecked()) return i;
  return BackgroundItem;
}

void ColorAssistantDialog::selectItem(int index) {
  itemRadioButtons[size_t(index)]->setChecked(true);
  record().current = index;
  // Copied before the sliders change, so the loop below cannot alter what is read.
  const ColorItem item = record().items[size_t(index)];
  {
    // Showing an item is no change of it.
    const QSignalBlocker red(scrColor[0]), green(scrColor[1]), blue(scrColor[2]);
    scrColor[0]->setValue(item.red);
    scrColor[1]->setValue(item.green);
    scrColor[2]->setValue(item.blue);
  }
  // The boxes are filled from the sliders after they are set, so they show the value each slider
  // actually holds, in the current base.
  for (int c = 0; c < 3; ++c) colorEdits[size_t(c)]->setText(componentText(scrColor[size_t(c)]->value(), record().base));
  showItem(index);
}

// Refreshes one item's label and its look: a text item colors its sample label, while the
// background item repaints the preview only in Color mode and otherwise just updates its label.
void ColorAssistantDialog::showItem(int index) {
  const ColorSelectRecord& r = record();
  const ColorItem& item = r.items[size_t(index)];
  itemColorLabels[size_t(index)]->setText(colorLabelText(item, r.base));
  if (index == BackgroundItem) {
    if (r.mode == BackgroundMode::Color) previewArea->setBackground(toColor(item));
  } else {
    QPalette p = sampleLabels[size_t(index)]->palette();
    p.setColor(QPalette::WindowText, toColor(item));
    sampleLabels[size_t(index)]->setPalette(p);
  }
}

// Every slider value change lands here, including those made by componentLeft and colorPicker, so
// the record, the box, the label, the sample and the tag text all follow one change.
void ColorAssistantDialog::sliderMoved(int component, int value) {
  const int index = currentItem();
  ColorItem& item = record().items[size_t(index)];
  (component == 0 ? item.red : component == 1 ? item.green : item.blue) = value;
  colorEdits[size_t(component)]->setText(componentText(value, record().base));
  showItem(index);
  bodyTagText();
}

void ColorAssistantDialog::componentLeft(int component) {
  // The parsed value goes through the slider; if it differs from the current one, sliderMoved
  // writes it into the record.
  scrColor[size_t(component)]->setValue(componentValue(colorEdits[size_t(component)]->text(), record().base));
  // A box left with the same value still shows it in full.
  colorEdits[size_t(component)]->setText(componentText(scrColor[size_t(component)]->value(), record().base));
}

// Two characters are enough for a hex component (FF) and three for a decimal one (255). All boxes
// and every item label are rewritten in the new base.
void ColorAssistantDialog::setBase(ColorBase base) {
  record().base = base;
  for (int c = 0; c < 3; ++c) {
    colorEdits[size_t(c)]->setMaxLength(base == ColorBase::Hex ? 2 : 3);
    colorEdits[size_t(c)]->setText(componentText(scrColor[size_t(c)]->value(), base));
  }
  for (int i = 0; i < ColorItemCount; ++i)
    itemColorLabels[size_t(i)]->setText(colorLabelText(record().items[size_t(i)], base));
}

// The image view and its controls are active only in Image mode. The preview background is reset
// in both modes to the background item's color, and showImage then sets or clears the tile.
void ColorAssistantDialog::setMode(BackgroundMode mode) {
  record().mode = mode;
  const bool image = mode == BackgroundMode::Image;
  imageView->setVisible(image);
  loadImageButton->setEnabled(image);
  fullPathCheckBox->setEnabled(image);
  previewArea->setBackground(toColor(record().items[BackgroundItem]));
  showImage();
  bodyTagText();
}

// The file is reloaded on every call; an empty path, Color mode or a file that fails to load
// leaves a null tile, which paintEvent skips, so only the color shows.
void ColorAssistantDialog::showImage() {
  const ColorSelectRecord& r = record();
  QPixmap tile;
  if (r.mode == BackgroundMode::Image && !r.image.isEmpty()) {
    const QImage picture = loadPicture(r.image);
    if (!picture.isNull()) tile = QPixmap::fromImage(picture);
  }
  previewArea->setTile(tile);
  imageView->setPixmap(tile);
}

// The member shares its name with the free function, so the qualified vt:: call is what reaches
// the generator instead of recursing.
void ColorAssistantDialog::bodyTagText() {
  bodyEdit->setText(vt::bodyTagText(m_program.tagStyle(), record(), fullPathCheckBox->isChecked()));
  bodyEdit->setCursorPosition(0);
}

void ColorAssistantDialog::colorPicker() {
  const ColorItem item = record().items[size_t(currentItem())];
  // Packs red in the low byte, green in the next and blue in the third, the layout chooseColor
  // takes and returns; for example red 192, green 0 and blue 255 give 0xFF00C0.
  const uint32_t initial = uint32_t(item.red) | uint32_t(item.green) << 8 | uint32_t(item.blue) << 16;
  const std::optional<uint32_t> chosen = m_program.prompter().chooseColor(initial, QString());
  // A cancelled picker leaves the item unchanged.
  if (!chosen) return;
  // Setting the sliders runs sliderMoved for each changed component, so the current item, its
  // boxes and the tag text follow the choice.
  scrColor[0]->setValue(int(*chosen & 0xFF));
  scrColor[1]->setValue(int((*chosen >> 8) & 0xFF));
  scrColor[2]->setValue(int((*chosen >> 16) & 0xFF));
}

// Only a file that loads as a picture becomes the record's image; on failure the previous image
// stays. The view always shows the new tile, the preview only in Image mode.
bool ColorAssistantDialog::setImageFile(const QString& path) {
  QString error;
  const QImage picture = loadPicture(path, &error);
  if (picture.isNull()) {
    showErrorText(m_program, QStringLiteral("Problems loading file ") + path);
    return false;
  }
  record().image = path;
  const QPixmap tile = QPixmap::fromImage(picture);
  imageView->setPixmap(tile);
  if (record().mode == BackgroundMode::Image) previewArea->setTile(tile);
  bodyTagText();
  return true;
}

void ColorAssistantDialog::loadImage() {
  FileDialogRequest request;
  request.title = QStringLiteral("Load image file");
  request.filter = QStringLiteral(
      "Web images (*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg)|*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg|"
      "(*.gif;*.jpg;*.bmp;*.pcx;*.tif;*.wpg;*.dib)|*.gif;*.jpg;*.bmp;*.pcx;*.tif;*.wpg;*.dib|GIF "
      "(*.gif)|*.gif|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*");
  // Proposing the current image: the dialog opens on it.
  request.directory = record().image.isEmpty() ? m_program.dialogDirectory : record().image;
  const QString chosen = m_program.prompter().openFile(request);
  // An empty answer means the file dialog was cancelled.
  if (chosen.isEmpty()) return;
  setImageFile(chosen);
}

// Returns whether apply may go on. While an Image-mode image is not of a background type, the user
// is asked: No keeps it and goes on, Cancel or closing the message stops, and Yes saves a GIF copy
// and switches the record to it.
bool ColorAssistantDialog::checkImageType() {
  while (record().mode == BackgroundMode::Image && !record().image.isEmpty() &&
         !isBackgroundImageType(record().image)) {
    const MsgResult answer = m_program.prompter().message(wrongImageTypeQuestion(record().image), Title,
                                                          MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (answer == MsgResult::No) return true;
    if (answer != MsgResult::Yes) return false;
    const QString target =
        saveFileDialog(m_program, QStringLiteral("Save image file in GIF format"), QStringLiteral("GIF (*.gif)|*.gif"),
                       splitPath(record().image).directory, QString(), QStringLiteral("gif"));
    if (target.isEmpty()) return false;
    QString error;
    if (!saveGifCopy(record().image, target, &error)) {
      showErrorObject(m_program, error);
      return false;
    }
    // The loop condition then tests the newly chosen file again.
    if (!setImageFile(target)) return false;
  }
  return true;
}

void ColorAssistantDialog::apply() {
  if (!checkImageType()) return;
  // Only a warning: apply still inserts the tag without an image.
  if (record().mode == BackgroundMode::Image && record().image.isEmpty())
    m_program.prompter().message(QStringLiteral("WARNING: No image file has been selected."),
                                 QStringLiteral("Veltrane Pro"), MsgIcon::Exclamation, MsgButtons::OK);
  if (!editWindowReady(m_host)) return;
  {
    PaintingOff painting(m_host);
    // A page that has its BODY start tag gets it replaced (one step to undo),
    // never a second one at the caret.
    if (const std::optional<TextSpan> body = bodyStartTagSpan(m_host.documentText()))
      m_host.selectRange(int(body->start), int(body->end));
    // The text of the edit line is inserted, not a regenerated tag, so any hand edits made there
    // are kept.
    m_host.insertTaggedText(bodyTagForInsertion(bodyEdit->text()));
  }
  m_host.focusEditControl();
  close();
}

// In a component box, Return or Enter is swallowed and moves focus to Apply, so the default button
// does not fire while the box's editingFinished still runs on focus loss. Editing keys,
// non-printing keys and Ctrl shortcuts pass through. Any other printable key is upper-cased and
// inserted only if the base accepts it, otherwise dropped; for example f in Hex becomes F.
bool ColorAssistantDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int c = 0; c < 3; ++c) {
    if (watched != colorEdits[size_t(c)] || type != QEvent::KeyPress) continue;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      applyButton->setFocus();
      return true;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || text.isEmpty() ||
        !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
      return false;
    const QChar upper = text.at(0).toUpper();
    if (componentKeyAccepted(upper, record().base)) colorEdits[size_t(c)]->insert(QString(upper));
    return true;
  }
  // A double click also arrives after a press, so the press has already selected the item before
  // the double click opens the picker or the file dialog.
  const bool press = type == QEvent::MouseButtonPress;
  const bool twice = type == QEvent::MouseButtonDblClick;
  if (!press && !twice) return AssistantDialog::eventFilter(watched, event);
  const bool colorMode = record().mode == BackgroundMode::Color;
  for (int i = 0; i < 4; ++i) {
    if (watched != sampleLabels[size_t(i)]) continue;
    selectItem(i);
    if (twice) colorPicker();
    return true;
  }
  // In Image mode a single click on the preview is consumed without selecting anything; a double
  // click loads an image.
  if (watched == previewArea) {
    if (colorMode) {
      selectItem(BackgroundItem);
      if (twice) colorPicker();
    } else if (twice) {
      loadImage();
    }
    return true;
  }
  if (watched == imageView && twice) {
    loadImage();
    return true;
  }
  return AssistantDialog::eventFilter(watched, event);
}

// The dialog is built again only when the pointer was cleared by its destruction or the dialog
// reports itself unloaded; otherwise the existing one is shown.
void showColorSelect(QPointer<ColorAssistantDialog>& slot, Program& program, AssistantHost& host) {
  if (!slot || slot->unloaded()) slot = new ColorAssistantDialog(program, host);
  slot->showDialog();
}

}  // namespace vt
