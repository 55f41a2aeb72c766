/*
 * Builds the font, base font and horizontal rule dialogs and the commands that load, show or apply
 * them. Each dialog copies its controls into a record held by the program with rememberSettings
 * and back with setDisplayFromVariables, and tag text is built from that record, so remembering
 * must come before building. A command creates a dialog only when its QPointer slot is empty or
 * the dialog reports itself unloaded, so the font and rule commands can apply remembered settings
 * through a hidden dialog.
 */
#include "assistants/fonts/font_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/spin_button.h"
#include "assistants/fonts/step_spin.h"
#include "settings/program.h"

namespace vt {


// Settings live in this record, not in the controls, so a dialog made again after unloading
// restores them from here.
FontsState& fontsStateOf(Program& program) { return program.state<FontsState>(); }

namespace {

// A line end goes before a tag that starts a line when the caret is inside a line,
// or when its column cannot be read.
bool caretInFirstColumn(const AssistantHost& host) { return host.caretColumn() == 1; }

// Close sits left and Apply right, with the optional middle widget centred between two equal
// stretches.
QHBoxLayout* buttonRow(QPushButton* close, QWidget* middle, QPushButton* apply) {
  auto* row = new QHBoxLayout;
  row->addWidget(close);
  row->addStretch(1);
  if (middle) row->addWidget(middle);
  row->addStretch(1);
  row->addWidget(apply);
  return row;
}

// The value's lowest byte is taken as red, the next as green and the third as blue.
void setSwatch(QFrame* swatch, const QString& rrggbb) {
  const uint32_t v = colorValueFromText(rrggbb);
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)));
  swatch->setPalette(p);
}

QLineEdit* narrowBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(60);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

}  // namespace

// ---- Font ----

FontTagDialog::FontTagDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmFonts"), QStringLiteral("Font Attributes")) {
  // Defaults are set before any signal is connected, so the starting size 3 does not tick its
  // include box.
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply font tags"), this);
  applyButton->setDefault(true);
  auto* heading = new QLabel(QStringLiteral("Select Font Attributes"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  auto* faceFrame = new QGroupBox(QStringLiteral("FACE"), this);
  faceCombo = new QComboBox(faceFrame);
  faceCombo->setEditable(true);
  faceCombo->setInsertPolicy(QComboBox::NoInsert);
  faceCombo->setMinimumWidth(200);
  includeFaceCheckBox = new QCheckBox(QStringLiteral("Include attribute"), faceFrame);
  auto* faceLayout = new QVBoxLayout(faceFrame);
  faceLayout->addWidget(faceCombo);
  faceLayout->addWidget(includeFaceCheckBox);

  auto* colorFrame = new QGroupBox(QStringLiteral("COLOR"), this);
  colorLabel = new QLabel(QStringLiteral("000000"), colorFrame);
  colorLabel->setMinimumWidth(colorLabel->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDD")) + 6);
  colorSample = new QFrame(colorFrame);
  colorSample->setFrameShape(QFrame::Box);
  colorSample->setFixedSize(36, 18);
  colorSample->setAutoFillBackground(true);
  selectColorButton = new QPushButton(QStringLiteral("Select color..."), colorFrame);
  includeColorCheckBox = new QCheckBox(QStringLiteral("Include attribute"), colorFrame);
  auto* colorLayout = new QGridLayout(colorFrame);
  colorLayout->addWidget(colorLabel, 0, 0);
  colorLayout->addWidget(colorSample, 0, 1);
  colorLayout->addWidget(selectColorButton, 1, 0, 1, 2);
  colorLayout->addWidget(includeColorCheckBox, 2, 0, 1, 2);

  auto* sizeFrame = new QGroupBox(QStringLiteral("SIZE"), this);
  fontPlusCheckBox = new QCheckBox(QStringLiteral("+"), sizeFrame);
  fontMinusCheckBox = new QCheckBox(QStringLiteral("-"), sizeFrame);
  fontSizeShownEdit = narrowBox(sizeFrame);
  // The box is read-only and takes no focus, so only the spin or a restore changes its number; the
  // signs live in the two check boxes.
  fontSizeShownEdit->setReadOnly(true);
  fontSizeShownEdit->setFocusPolicy(Qt::NoFocus);
  fontSizeShownEdit->setText(QStringLiteral("3"));
  fontSizeSpin = new SpinButton(fontSizeShownEdit, SpinLimits{7, 1}, sizeFrame);
  includeSizeCheckBox = new QCheckBox(QStringLiteral("Include attribute"), sizeFrame);
  auto* sizeLayout = new QGridLayout(sizeFrame);
  sizeLayout->addWidget(fontPlusCheckBox, 0, 0);
  sizeLayout->addWidget(fontMinusCheckBox, 1, 0);
  // The box and spin span both sign rows, to the right of the plus and minus boxes.
  sizeLayout->addLayout(SpinButton::besideBox(fontSizeShownEdit, fontSizeSpin), 0, 1, 2, 1);
  sizeLayout->addWidget(includeSizeCheckBox, 2, 0, 1, 2);

  auto* frames = new QHBoxLayout;
  frames->addWidget(faceFrame, 2);
  frames->addWidget(colorFrame, 1);
  frames->addWidget(sizeFrame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttonRow(closeButton, heading, applyButton));
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // Wrapping the selection also stores the controls in memory; then the dialog closes.
  connect(applyButton, &QPushButton::clicked, this, [this] {
    sGetTaggedText();
    close();
  });
  connect(selectColorButton, &QPushButton::clicked, this, &FontTagDialog::selectColor);
  // textActivated and textEdited fire only on user actions, so setEditText in fillFaces and in
  // restoring does not tick the face box.
  connect(faceCombo, &QComboBox::textActivated, this, [this] { includeFaceCheckBox->setChecked(true); });
  connect(faceCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { includeFaceCheckBox->setChecked(true); });
  // Checking plus while minus is ticked unticks minus, whose own toggle ticks the include box
  // again.
  connect(fontPlusCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on) fontMinusCheckBox->setChecked(false);
    includeSizeCheckBox->setChecked(true);
  });
  connect(fontMinusCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on) fontPlusCheckBox->setChecked(false);
    includeSizeCheckBox->setChecked(true);
  });
  // textChanged also fires on setText, so each spin step and each restored size ticks the include
  // box.
  connect(fontSizeShownEdit, &QLineEdit::textChanged, this, [this] { includeSizeCheckBox->setChecked(true); });
  showColor(QStringLiteral("000000"));

  // Filling the list unchecks FACE again; restoring sets the include boxes last.
  fillFaces();
  // Only a later loading restores memory; the flag is set after the check, so the first
  // construction keeps the defaults.
  FontMemory& m = fontsStateOf(program).font;
  if (m.openedBefore) setDisplayFromVariables();
  m.openedBefore = true;
}

void FontTagDialog::fillFaces() {
  // Printer fonts are preferred; with none, every family the font database knows is offered.
  QStringList fonts = m_program.printerFonts;
  if (fonts.isEmpty()) fonts = QFontDatabase::families();
  faceCombo->addItems(fonts);
  // No entry is selected and the edit text is emptied, so a new dialog starts with no face.
  faceCombo->setCurrentIndex(-1);
  faceCombo->setEditText(QString());
  includeFaceCheckBox->setChecked(false);
}

void FontTagDialog::showColor(const QString& rrggbb) {
  colorLabel->setText(rrggbb);
  setSwatch(colorSample, rrggbb);
}

void FontTagDialog::selectColor() {
  const std::optional<uint32_t> chosen =
      m_program.prompter().chooseColor(colorValueFromText(colorLabel->text()), QString());
  if (!chosen) return;  // Cancel changes nothing
  showColor(colorTextFromValue(*chosen));
  // Only a chosen colour ticks the include box; cancelling returned above.
  includeColorCheckBox->setChecked(true);
}

void FontTagDialog::setDisplayFromVariables() {
  const FontMemory& m = fontsStateOf(m_program).font;
  faceCombo->setEditText(m.face);
  showColor(m.color);
  // A leading sign is split off: "+2" shows 2 with plus ticked, "-1" shows 1 with minus ticked,
  // and "4" shows 4 with neither.
  QString number = m.size;
  const bool minus = number.startsWith(QLatin1Char('-'));
  const bool plus = number.startsWith(QLatin1Char('+'));
  if (minus || plus) number.remove(0, 1);
  fontSizeShownEdit->setText(number);
  fontMinusCheckBox->setChecked(minus);
  fontPlusCheckBox->setChecked(plus);
  includeFaceCheckBox->setChecked(m.includeFace);
  includeColorCheckBox->setChecked(m.includeColor);
  includeSizeCheckBox->setChecked(m.includeSize);
}

void FontTagDialog::rememberSettings() {
  FontMemory& m = fontsStateOf(m_program).font;
  // An editable combo's currentText is its edit text, so a typed face not in the list is stored as
  // typed.
  m.face = faceCombo->currentText();
  m.color = colorLabel->text();
  m.size = fontSizeText(fontSizeShownEdit->text(), fontMinusCheckBox->isChecked(), fontPlusCheckBox->isChecked());
  m.includeFace = includeFaceCheckBox->isChecked();
  m.includeColor = includeColorCheckBox->isChecked();
  m.includeSize = includeSizeCheckBox->isChecked();
}

QString FontTagDialog::sGetFontStartTag() {
  // The tag is built from memory, not the controls, so the controls are remembered first.
  rememberSettings();
  return fontStartTag(m_program.tagStyle(), fontsStateOf(m_program).font);
}

void FontTagDialog::sGetTaggedText() {
  // With no active edit window nothing is remembered or inserted.
  if (!m_host.hasActiveEditWindow()) return;
  const QString start = sGetFontStartTag();
  {
    // The painting guard ends with this block, before focus returns to the edit control.
    PaintingOff painting(m_host);
    m_host.wrapSelection(start, fontEndTag(m_program.tagStyle()));
  }
  m_host.focusEditControl();
}

// ---- Base font ----

BaseFontDialog::BaseFontDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmBaseFont"), QStringLiteral("Base Font")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);
  auto* frame = new QGroupBox(QStringLiteral("Size"), this);
  fontSizeEdit = narrowBox(frame);
  fontSizeEdit->setText(QStringLiteral("3"));
  // baseFontSizeStep signals a refused step through its beep flag; the lambda turns that into an
  // empty optional.
  fontSizeSpin = new StepSpin(
      fontSizeEdit,
      [](const QString& text, bool up) -> std::optional<QString> {
        bool beep = false;
        const QString shown = baseFontSizeStep(text, up, &beep);
        if (beep) return std::nullopt;
        return shown;
      },
      frame);
  // A refused step still shows the box's number as a number.
  connect(fontSizeSpin, &StepSpin::beeped, this,
          [this] { fontSizeEdit->setText(QString::number(readNumber(fontSizeEdit->text()))); });
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addStretch(1);
  frameLayout->addWidget(fontSizeEdit);
  frameLayout->addWidget(fontSizeSpin);
  frameLayout->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttonRow(closeButton, nullptr, applyButton));
  layout->addWidget(frame);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // apply builds the tag from the stored size, so remembering must come first.
  connect(applyButton, &QPushButton::clicked, this, [this] {
    rememberSettings();
    apply();
    close();
  });
  // Unlike the other two dialogs, this one restores memory on every loading, replacing the 3 just
  // set.
  setDisplayFromVariables();
}

bool BaseFontDialog::event(QEvent* e) {
  // Each activation puts focus on Apply, so focus does not stay on the size box.
  if (e->type() == QEvent::WindowActivate) applyButton->setFocus();
  return AssistantDialog::event(e);
}

void BaseFontDialog::setDisplayFromVariables() { fontSizeEdit->setText(fontsStateOf(m_program).baseFont.size); }
void BaseFontDialog::rememberSettings() { fontsStateOf(m_program).baseFont.size = fontSizeEdit->text(); }

void BaseFontDialog::apply() {
  if (!m_host.hasActiveEditWindow()) return;
  // The stored size is used, not the box's text.
  const QString text =
      baseFontTagText(m_program.tagStyle(), fontsStateOf(m_program).baseFont.size,
                      caretInFirstColumn(m_host));
  {
    PaintingOff painting(m_host);
    m_host.insertTaggedText(text);
  }
  m_host.focusEditControl();
}

// ---- Rule ----

HorizontalRuleDialog::HorizontalRuleDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmHrule"), QStringLiteral("Horizontal Rule")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);
  auto* sizeFrame = new QGroupBox(QStringLiteral("Size"), this);
  ruleSizeEdit = narrowBox(sizeFrame);
  ruleSizeEdit->setText(QStringLiteral("1"));
  ruleSizeSpin = new StepSpin(ruleSizeEdit, ruleSizeStep, sizeFrame);
  auto* sizeLayout = new QHBoxLayout(sizeFrame);
  sizeLayout->addWidget(ruleSizeEdit);
  sizeLayout->addWidget(ruleSizeSpin);
  sizeLayout->addStretch(1);
  auto* widthFrame = new QGroupBox(QStringLiteral("Width"), this);
  ruleWidthEdit = narrowBox(widthFrame);
  ruleWidthEdit->setText(QStringLiteral("100%"));
  ruleWidthSpin = new StepSpin(ruleWidthEdit, ruleWidthStep, widthFrame);
  auto* widthLayout = new QHBoxLayout(widthFrame);
  widthLayout->addWidget(ruleWidthEdit);
  widthLayout->addWidget(ruleWidthSpin);
  widthLayout->addStretch(1);
  auto* alignFrame = new QGroupBox(QStringLiteral("Align"), this);
  // Buttons are created and laid out left, centre, right, while the array index is the value
  // memory stores.
  alignRadioButtons[1] = new QRadioButton(QStringLiteral("Left"), alignFrame);
  alignRadioButtons[0] = new QRadioButton(QStringLiteral("Center"), alignFrame);
  alignRadioButtons[2] = new QRadioButton(QStringLiteral("Right"), alignFrame);
  alignRadioButtons[0]->setChecked(true);
  auto* alignLayout = new QVBoxLayout(alignFrame);
  for (int i : {1, 0, 2}) alignLayout->addWidget(alignRadioButtons[i]);
  noShadeCheckBox = new QCheckBox(QStringLiteral("No shade"), this);

  auto* boxes = new QVBoxLayout;
  boxes->addWidget(sizeFrame);
  boxes->addWidget(widthFrame);
  auto* right = new QVBoxLayout;
  right->addWidget(alignFrame);
  right->addWidget(noShadeCheckBox);
  auto* frames = new QHBoxLayout;
  frames->addLayout(boxes);
  frames->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttonRow(closeButton, nullptr, applyButton));
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(applyButton, &QPushButton::clicked, this, [this] {
    rememberSettings();
    applyTaggedText();
    close();
  });
  // As in the font dialog, memory is restored only from the second loading on.
  RuleMemory& m = program.state<RuleMemory>();
  if (m.openedBefore) setDisplayFromVariables();
  m.openedBefore = true;
}

bool HorizontalRuleDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) applyButton->setFocus();
  return AssistantDialog::event(e);
}

void HorizontalRuleDialog::setDisplayFromVariables() {
  const RuleMemory& m = m_program.state<RuleMemory>();
  ruleSizeEdit->setText(m.size);
  ruleWidthEdit->setText(m.width);
  // qBound turns an out-of-range stored value into a valid button: -1 selects centre and 5 selects
  // right.
  alignRadioButtons[qBound(0, m.alignment, 2)]->setChecked(true);
  noShadeCheckBox->setChecked(m.noShade);
}

void HorizontalRuleDialog::rememberSettings() {
  RuleMemory& m = m_program.state<RuleMemory>();
  // Values are stored trimmed, so " 50% " is kept as "50%".
  m.size = ruleSizeEdit->text().trimmed();
  m.width = ruleWidthEdit->text().trimmed();
  // Centre is stored (0) whenever neither left nor right is checked.
  m.alignment = alignRadioButtons[1]->isChecked() ? 1 : alignRadioButtons[2]->isChecked() ? 2 : 0;
  m.noShade = noShadeCheckBox->isChecked();
}

void HorizontalRuleDialog::applyTaggedText() {
  // Showing memory first keeps the controls matching what is inserted, since the palette's left
  // button calls this on a dialog that may never have been shown.
  setDisplayFromVariables();
  if (!m_host.hasActiveEditWindow()) return;
  // The rule is built from memory, so callers wanting the controls used must remember them first,
  // as Apply does.
  const QString text = ruleTagText(m_program.tagStyle(), m_program.state<RuleMemory>(),
                                   caretInFirstColumn(m_host));
  {
    PaintingOff painting(m_host);
    m_host.insertTaggedText(text);
  }
  m_host.focusEditControl();
}

// ---- Commands ----

namespace {
template <class Dialog>
Dialog& loaded(Program& program, AssistantHost& host, QPointer<Dialog>& slot) {
  // A new dialog is made when the slot is empty, also when the QPointer was nulled by the dialog's
  // destruction, or when the dialog reports itself unloaded.
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}

void showModal(AssistantDialog& dialog, bool modal) {
  // Modality is set before the dialog is shown, since Qt ignores a modality change on a window
  // that is already visible.
  dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  dialog.showDialog();
}
}  // namespace

// The font dialog is a tool window of the main window, entered in its register
// once per loading.
FontTagDialog& loadFontDialog(QPointer<FontTagDialog>& slot, Program& program, AssistantHost& host) {
  // Read before loaded() may replace the slot's dialog, so only a new dialog is registered as a
  // tool window.
  const bool wasLoaded = slot && !slot->unloaded();
  FontTagDialog& d = loaded(program, host, slot);
  if (!wasLoaded) host.registerToolWindow(&d);
  return d;
}

void showFontDialog(QPointer<FontTagDialog>& dialog, Program& program, AssistantHost& host) {
  loadFontDialog(dialog, program, host).showDialog();
}

void applyFontTags(QPointer<FontTagDialog>& dialog, Program& program, AssistantHost& host) {
  // Returning here means no dialog is created when there is nowhere to apply tags.
  if (!host.hasActiveEditWindow()) return;
  // The hidden dialog stays loaded, so its controls keep their values.
  loadFontDialog(dialog, program, host).sGetTaggedText();
}

void showBaseFontDialog(QPointer<BaseFontDialog>& dialog, Program& program, AssistantHost& host) {
  BaseFontDialog& d = loaded(program, host, dialog);
  // When the dialog unloads, focus goes back to the edit control.
  QObject::connect(&d, &AssistantDialog::unloading, &d, [&host] { host.focusEditControl(); },
                   Qt::UniqueConnection);
  showModal(d, true);
}

// The menu command passes true and the palette's right button passes false.
void showRuleDialog(QPointer<HorizontalRuleDialog>& dialog, Program& program, AssistantHost& host, bool modal) {
  HorizontalRuleDialog& d = loaded(program, host, dialog);
  showModal(d, modal);
}

void applyRuleTags(QPointer<HorizontalRuleDialog>& dialog, Program& program, AssistantHost& host) {
  // Without an edit window nothing is loaded; otherwise the remembered rule goes in through a
  // dialog that need not be shown.
  if (!host.hasActiveEditWindow()) return;
  loaded(program, host, dialog).applyTaggedText();
}

}  // namespace vt
