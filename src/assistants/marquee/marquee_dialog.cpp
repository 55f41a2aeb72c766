/*
 * Builds the marquee dialog, keeps its controls in step with the run's MarqueeMemory in Program
 * state, and wraps the active edit window's selection in marquee tags. The constructor lays out
 * the frames and sets a designed state. It then wires each control so that touching it ticks its
 * Include attribute box, and on each opening after the first it loads the remembered settings.
 * rememberSettings copies the controls into the memory, marqueeStartTag turns that memory into the
 * start tag, and sGetTaggedText runs both and wraps the selection. showMarqueeDialog and
 * applyMarqueeTags share one dialog through a QPointer slot.
 */
#include "assistants/marquee/marquee_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <span>

#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/spin_button.h"
#include "settings/program.h"

namespace vt {

namespace {
// The memory lives in Program state, so it outlasts any one dialog.
MarqueeMemory& memory(Program& program) { return program.state<MarqueeState>().memory; }

QCheckBox* includeBox(QWidget* parent) { return new QCheckBox(QStringLiteral("Include attribute"), parent); }

// One radio button is made per caption, stored into options in caption order, so options needs at
// least as many slots as there are captions. include receives the frame's Include attribute box.
QGroupBox* optionFrame(const QString& title, std::span<QRadioButton*> options,
                       std::initializer_list<const char*> captions, QCheckBox*& include, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(2);
  size_t i = 0;
  for (const char* caption : captions) {
    options[i] = new QRadioButton(QString::fromLatin1(caption), frame);
    layout->addWidget(options[i++]);
  }
  include = includeBox(frame);
  layout->addWidget(include);
  layout->addStretch(1);
  return frame;
}

// Stacks, in order: the number box with its spin button bounded by limits, the label if any placed
// before the box, the extra widget if any reparented into the frame, and the Include attribute
// box.
QGroupBox* boxFrame(const QString& title, const QString& label, QLineEdit*& box, SpinButton*& spin,
                    SpinLimits limits, QCheckBox*& include, QWidget* parent, QCheckBox* extra = nullptr) {
  auto* frame = new QGroupBox(title, parent);
  box = newNumberBox(frame);
  spin = new SpinButton(box, limits, frame);
  include = includeBox(frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(4);
  auto* row = SpinButton::besideBox(box, spin);
  if (!label.isEmpty()) row->insertWidget(0, new QLabel(label, frame));
  row->addStretch(1);
  layout->addLayout(row);
  if (extra) {
    extra->setParent(frame);
    layout->addWidget(extra);
  }
  layout->addWidget(include);
  layout->addStretch(1);
  return frame;
}

// Falls back to the first caption when none is checked, so the memory still gets one of the
// captions.
QString checkedCaption(std::span<QRadioButton* const> options) {
  for (QRadioButton* o : options)
    if (o->isChecked()) return o->text();
  return options.front()->text();
}

// A caption that matches no button leaves the buttons as they were.
void checkCaption(std::span<QRadioButton* const> options, const QString& caption) {
  for (QRadioButton* o : options)
    if (o->text() == caption) o->setChecked(true);
}
}  // namespace

MarqueeDialog::MarqueeDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmMarquee"), QStringLiteral("Marquee")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply marquee tags"), this);
  applyButton->setDefault(true);
  auto* heading = new QLabel(QStringLiteral("Marquee Display"), this);
  QFont big = heading->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  heading->setFont(big);
  auto* top = new QHBoxLayout;
  top->addWidget(closeButton);
  top->addStretch(1);
  top->addWidget(heading);
  top->addStretch(1);
  top->addWidget(applyButton);

  auto* scrolling = new QGroupBox(QStringLiteral("Scrolling"), this);
  auto* behavior = optionFrame(QStringLiteral("Behavior"), behaviorRadioButtons, {"Scroll", "Slide", "Alternate"},
                               includeCheckBoxes[MqBehavior], scrolling);
  // Made without a parent; boxFrame reparents it into the Loop frame.
  infiniteLoopCheckBox = new QCheckBox(QStringLiteral("Infinite"));
  auto* loop = boxFrame(QStringLiteral("Loop"), QString(), loopEdit, loopSpin, MarqueeLoopLimits,
                        includeCheckBoxes[MqLoop], scrolling, infiniteLoopCheckBox);
  auto* amount = boxFrame(QStringLiteral("Scroll Amount"), QString(), scrollAmountEdit, scrollAmountSpin,
                          MarqueeScrollLimits, includeCheckBoxes[MqScrollAmount], scrolling);
  auto* delay = boxFrame(QStringLiteral("Scroll Delay"), QString(), scrollDelayEdit, scrollDelaySpin,
                         MarqueeScrollLimits, includeCheckBoxes[MqScrollDelay], scrolling);
  auto* direction = optionFrame(QStringLiteral("Direction"), directionRadioButtons, {"Left", "Right"},
                                includeCheckBoxes[MqDirection], scrolling);
  auto* scrollingLayout = new QHBoxLayout(scrolling);
  for (QGroupBox* f : {behavior, loop, amount, delay, direction}) scrollingLayout->addWidget(f);

  auto* appearance = new QGroupBox(QStringLiteral("Layout and Appearance"), this);
  auto* height = boxFrame(QStringLiteral("Height"), QStringLiteral("Height (%):"), heightEdit, heightSpin,
                          MarqueeSizeLimits, includeCheckBoxes[MqHeight], appearance);
  auto* width = boxFrame(QStringLiteral("Width"), QStringLiteral("Width (%):"), widthEdit, widthSpin,
                         MarqueeSizeLimits, includeCheckBoxes[MqWidth], appearance);
  auto* vspace = boxFrame(QStringLiteral("Vspace"), QString(), vspaceEdit, vspaceSpin, MarqueeVspaceLimits,
                          includeCheckBoxes[MqVspace], appearance);
  auto* colorFrame = new QGroupBox(QStringLiteral("Background color"), appearance);
  colorLabel = new QLabel(colorFrame);
  // Wide enough for a six-digit code between quotes, plus a small margin.
  colorLabel->setMinimumWidth(colorLabel->fontMetrics().horizontalAdvance(QStringLiteral("\"DDDDDD\"")) + 6);
  colorSample = new QFrame(colorFrame);
  colorSample->setFrameShape(QFrame::Box);
  colorSample->setFixedSize(36, 18);
  colorSample->setAutoFillBackground(true);
  selectColorButton = new QPushButton(QStringLiteral("Select background color..."), colorFrame);
  includeCheckBoxes[MqBgColor] = includeBox(colorFrame);
  auto* colorLayout = new QGridLayout(colorFrame);
  colorLayout->addWidget(colorLabel, 0, 0);
  colorLayout->addWidget(colorSample, 0, 1, Qt::AlignLeft);
  colorLayout->addWidget(selectColorButton, 1, 0, 1, 2);
  colorLayout->addWidget(includeCheckBoxes[MqBgColor], 2, 0, 1, 2);
  colorLayout->setRowStretch(3, 1);
  auto* align = optionFrame(QStringLiteral("Alignment"), alignRadioButtons, {"Top", "Middle", "Bottom"},
                            includeCheckBoxes[MqAlign], appearance);
  auto* appearanceLayout = new QHBoxLayout(appearance);
  for (QGroupBox* f : {height, width, vspace, colorFrame, align}) appearanceLayout->addWidget(f);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(scrolling);
  layout->addWidget(appearance);
  // The dialog takes the size of its contents and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Designed state.
  behaviorRadioButtons[0]->setChecked(true);
  loopEdit->setText(QStringLiteral("5"));
  infiniteLoopCheckBox->setChecked(true);
  // Infinite starts ticked, so the count stays disabled until it is cleared.
  loopEdit->setEnabled(false);
  loopSpin->setEnabled(false);
  scrollAmountEdit->setText(QStringLiteral("5"));
  scrollDelayEdit->setText(QStringLiteral("5"));
  directionRadioButtons[0]->setChecked(true);
  heightEdit->setText(QStringLiteral("10"));
  widthEdit->setText(QStringLiteral("100"));
  vspaceEdit->setText(QStringLiteral("5"));
  showColor(QStringLiteral("\"C0C0C0\""));
  alignRadioButtons[0]->setChecked(true);

  // Touching an attribute includes it.
  auto includeOn = [this](int index) { return [this, index] { includeCheckBoxes[size_t(index)]->setChecked(true); }; };
  for (QRadioButton* o : behaviorRadioButtons) connect(o, &QRadioButton::clicked, this, includeOn(MqBehavior));
  for (QRadioButton* o : directionRadioButtons) connect(o, &QRadioButton::clicked, this, includeOn(MqDirection));
  for (QRadioButton* o : alignRadioButtons) connect(o, &QRadioButton::clicked, this, includeOn(MqAlign));
  connect(loopEdit, &QLineEdit::textChanged, this, includeOn(MqLoop));
  connect(scrollAmountEdit, &QLineEdit::textChanged, this, includeOn(MqScrollAmount));
  connect(scrollDelayEdit, &QLineEdit::textChanged, this, includeOn(MqScrollDelay));
  connect(heightEdit, &QLineEdit::textChanged, this, includeOn(MqHeight));
  connect(widthEdit, &QLineEdit::textChanged, this, includeOn(MqWidth));
  connect(vspaceEdit, &QLineEdit::textChanged, this, includeOn(MqVspace));
  // Infinite on disables the count and off enables it; either way the loop attribute becomes
  // included.
  connect(infiniteLoopCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    loopEdit->setEnabled(!on);
    loopSpin->setEnabled(!on);
    includeCheckBoxes[MqLoop]->setChecked(true);
  });
  // Leaving the height box rewrites its text within 1 to 100 as a whole number, so 150 becomes
  // 100.
  connect(heightEdit, &QLineEdit::editingFinished, this,
          [this] { heightEdit->setText(marqueeHeightOnLeave(heightEdit->text())); });
  connect(selectColorButton, &QPushButton::clicked, this, &MarqueeDialog::selectColor);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // Apply remembers the controls, wraps the selection, then closes.
  connect(applyButton, &QPushButton::clicked, this, [this] {
    sGetTaggedText();
    close();
  });

  // The designed state above was set before the connections, so it includes nothing.
  MarqueeMemory& m = memory(program);
  // The first opening keeps the designed state; later openings show what was remembered.
  if (m.openedBefore) setDisplayFromVariables();
  m.openedBefore = true;
}

void MarqueeDialog::showColor(const QString& label) {
  colorLabel->setText(label);
  // The label's hexadecimal digits become a value whose low byte is taken as red, the next as
  // green and the third as blue.
  const uint32_t v = colorValueFromText(marqueeColorDigits(label));
  QPalette p = colorSample->palette();
  p.setColor(QPalette::Window, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)));
  colorSample->setPalette(p);
}

void MarqueeDialog::selectColor() {
  // The chooser starts from the colour shown now; a chosen colour replaces the label text and
  // includes the attribute.
  const std::optional<uint32_t> chosen =
      m_program.prompter().chooseColor(colorValueFromText(marqueeColorDigits(colorLabel->text())), QString());
  if (!chosen) return;  // Cancel changes nothing
  showColor(colorTextFromValue(*chosen));
  includeCheckBoxes[MqBgColor]->setChecked(true);
}

void MarqueeDialog::setDisplayFromVariables() {
  const MarqueeMemory m = memory(m_program);
  checkCaption(behaviorRadioButtons, m.behavior);
  // With INFINITE the count box keeps its last text; any other loop value is put in the box.
  const bool infinite = m.loop == QLatin1String("INFINITE");
  infiniteLoopCheckBox->setChecked(infinite);
  if (!infinite) loopEdit->setText(m.loop);
  scrollAmountEdit->setText(m.scrollAmount);
  scrollDelayEdit->setText(m.scrollDelay);
  // Right is checked first, so any direction other than LEFT shows as Right.
  directionRadioButtons[1]->setChecked(true);
  if (m.direction == QLatin1String("LEFT")) directionRadioButtons[0]->setChecked(true);
  heightEdit->setText(m.height);
  widthEdit->setText(m.width);
  vspaceEdit->setText(m.vspace);
  showColor(m.color);
  checkCaption(alignRadioButtons, m.align);
  // This loop must come last. Setting the texts and the Infinite box above ticks Include attribute
  // boxes through the connections, and this loop restores the remembered ones.
  for (size_t i = 0; i < includeCheckBoxes.size(); ++i) includeCheckBoxes[i]->setChecked(m.include[i]);
}

void MarqueeDialog::rememberSettings() {
  MarqueeMemory& m = memory(m_program);
  // Each box is stored as its leading number rewritten: " 12px" becomes "12", and a box with no
  // number becomes "0".
  auto number = [](QLineEdit* box) { return marqueeNumberText(marqueeLeadingNumber(box->text())).trimmed(); };
  m.behavior = checkedCaption(behaviorRadioButtons);
  m.loop = infiniteLoopCheckBox->isChecked() ? QStringLiteral("INFINITE") : number(loopEdit);
  m.scrollAmount = number(scrollAmountEdit);
  m.scrollDelay = number(scrollDelayEdit);
  m.direction = directionRadioButtons[0]->isChecked() ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
  m.height = number(heightEdit);
  m.width = number(widthEdit);
  m.vspace = number(vspaceEdit);
  // The colour is kept as its label text, quotes included.
  m.color = colorLabel->text().trimmed();
  m.align = checkedCaption(alignRadioButtons);
  for (size_t i = 0; i < includeCheckBoxes.size(); ++i) m.include[i] = includeCheckBoxes[i]->isChecked();
}

QString MarqueeDialog::sGetMarqueeStartTag() {
  rememberSettings();
  return marqueeStartTag(m_program.tagStyle(), memory(m_program));
}

void MarqueeDialog::sGetTaggedText() {
  // Without an active edit window nothing is remembered or wrapped.
  if (!m_host.hasActiveEditWindow()) return;
  const QString start = sGetMarqueeStartTag();
  {
    // The PaintingOff guard covers only the wrap and ends before focus returns to the edit
    // control.
    PaintingOff painting(m_host);
    m_host.wrapSelection(start, marqueeEndTag(m_program.tagStyle()));
  }
  m_host.focusEditControl();
}

namespace {
MarqueeDialog& loaded(QPointer<MarqueeDialog>& slot, Program& program, AssistantHost& host) {
  // A new dialog is made when the slot is empty, which includes after the old dialog was deleted,
  // or when the old dialog reports itself unloaded.
  if (!slot || slot->unloaded()) slot = new MarqueeDialog(program, host);
  return *slot;
}
}  // namespace

void showMarqueeDialog(QPointer<MarqueeDialog>& slot, Program& program, AssistantHost& host) {
  MarqueeDialog& d = loaded(slot, program, host);
  d.setWindowModality(Qt::ApplicationModal);
  d.showDialog();
}

void applyMarqueeTags(QPointer<MarqueeDialog>& slot, Program& program, AssistantHost& host) {
  // Checked here too, so no dialog is built when there is nothing to wrap.
  if (!host.hasActiveEditWindow()) return;
  loaded(slot, program, host).sGetTaggedText();
}

}  // namespace vt
