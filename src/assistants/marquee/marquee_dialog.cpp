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

MarqueeState::~MarqueeState() { delete dialog.data(); }

namespace {
MarqueeMemory& Memory(Program& program) { return program.state<MarqueeState>().memory; }

QCheckBox* IncludeBox(QWidget* parent) { return new QCheckBox(QStringLiteral("Include attribute"), parent); }

QGroupBox* OptionFrame(const QString& title, std::span<QRadioButton*> options,
                       std::initializer_list<const char*> captions, QCheckBox*& include, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(2);
  size_t i = 0;
  for (const char* caption : captions) {
    options[i] = new QRadioButton(QString::fromLatin1(caption), frame);
    layout->addWidget(options[i++]);
  }
  include = IncludeBox(frame);
  layout->addWidget(include);
  layout->addStretch(1);
  return frame;
}

QGroupBox* BoxFrame(const QString& title, const QString& label, QLineEdit*& box, SpinButton*& spin,
                    SpinLimits limits, QCheckBox*& include, QWidget* parent, QCheckBox* extra = nullptr) {
  auto* frame = new QGroupBox(title, parent);
  box = NewNumberBox(frame);
  spin = new SpinButton(box, limits, frame);
  include = IncludeBox(frame);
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

QString CheckedCaption(std::span<QRadioButton* const> options) {
  for (QRadioButton* o : options)
    if (o->isChecked()) return o->text();
  return options.front()->text();
}

void CheckCaption(std::span<QRadioButton* const> options, const QString& caption) {
  for (QRadioButton* o : options)
    if (o->text() == caption) o->setChecked(true);
}
}  // namespace

frmMarquee::frmMarquee(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmMarquee"), QStringLiteral("Marquee")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply marquee tags"), this);
  cmdApply->setDefault(true);
  auto* heading = new QLabel(QStringLiteral("Marquee Display"), this);
  QFont big = heading->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  heading->setFont(big);
  auto* top = new QHBoxLayout;
  top->addWidget(cmdClose);
  top->addStretch(1);
  top->addWidget(heading);
  top->addStretch(1);
  top->addWidget(cmdApply);

  auto* scrolling = new QGroupBox(QStringLiteral("Scrolling"), this);
  auto* behavior = OptionFrame(QStringLiteral("Behavior"), optBehavior, {"Scroll", "Slide", "Alternate"},
                               chkInclude[MqBehavior], scrolling);
  chkInfiniteLoop = new QCheckBox(QStringLiteral("Infinite"));
  auto* loop = BoxFrame(QStringLiteral("Loop"), QString(), txtLoop, spnLoop, MarqueeLoopLimits,
                        chkInclude[MqLoop], scrolling, chkInfiniteLoop);
  auto* amount = BoxFrame(QStringLiteral("Scroll Amount"), QString(), txtScrollAmount, spnScrollAmount,
                          MarqueeScrollLimits, chkInclude[MqScrollAmount], scrolling);
  auto* delay = BoxFrame(QStringLiteral("Scroll Delay"), QString(), txtScrollDelay, spnScrollDelay,
                         MarqueeScrollLimits, chkInclude[MqScrollDelay], scrolling);
  auto* direction = OptionFrame(QStringLiteral("Direction"), optDirection, {"Left", "Right"},
                                chkInclude[MqDirection], scrolling);
  auto* scrollingLayout = new QHBoxLayout(scrolling);
  for (QGroupBox* f : {behavior, loop, amount, delay, direction}) scrollingLayout->addWidget(f);

  auto* appearance = new QGroupBox(QStringLiteral("Layout and Appearance"), this);
  auto* height = BoxFrame(QStringLiteral("Height"), QStringLiteral("Height (%):"), txtHeight, spnHeight,
                          MarqueeSizeLimits, chkInclude[MqHeight], appearance);
  auto* width = BoxFrame(QStringLiteral("Width"), QStringLiteral("Width (%):"), txtWidth, spnWidth,
                         MarqueeSizeLimits, chkInclude[MqWidth], appearance);
  auto* vspace = BoxFrame(QStringLiteral("Vspace"), QString(), txtVspace, spnVspace, MarqueeVspaceLimits,
                          chkInclude[MqVspace], appearance);
  auto* colorFrame = new QGroupBox(QStringLiteral("Background color"), appearance);
  lblColor = new QLabel(colorFrame);
  lblColor->setMinimumWidth(lblColor->fontMetrics().horizontalAdvance(QStringLiteral("\"DDDDDD\"")) + 6);
  Shape1 = new QFrame(colorFrame);
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setFixedSize(36, 18);
  Shape1->setAutoFillBackground(true);
  cmdSelectColor = new QPushButton(QStringLiteral("Select background color..."), colorFrame);
  chkInclude[MqBgColor] = IncludeBox(colorFrame);
  auto* colorLayout = new QGridLayout(colorFrame);
  colorLayout->addWidget(lblColor, 0, 0);
  colorLayout->addWidget(Shape1, 0, 1, Qt::AlignLeft);
  colorLayout->addWidget(cmdSelectColor, 1, 0, 1, 2);
  colorLayout->addWidget(chkInclude[MqBgColor], 2, 0, 1, 2);
  colorLayout->setRowStretch(3, 1);
  auto* align = OptionFrame(QStringLiteral("Alignment"), optAlign, {"Top", "Middle", "Bottom"},
                            chkInclude[MqAlign], appearance);
  auto* appearanceLayout = new QHBoxLayout(appearance);
  for (QGroupBox* f : {height, width, vspace, colorFrame, align}) appearanceLayout->addWidget(f);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(scrolling);
  layout->addWidget(appearance);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Designed state.
  optBehavior[0]->setChecked(true);
  txtLoop->setText(QStringLiteral("5"));
  chkInfiniteLoop->setChecked(true);
  txtLoop->setEnabled(false);
  spnLoop->setEnabled(false);
  txtScrollAmount->setText(QStringLiteral("5"));
  txtScrollDelay->setText(QStringLiteral("5"));
  optDirection[0]->setChecked(true);
  txtHeight->setText(QStringLiteral("10"));
  txtWidth->setText(QStringLiteral("100"));
  txtVspace->setText(QStringLiteral("5"));
  showColor(QStringLiteral("\"C0C0C0\""));
  optAlign[0]->setChecked(true);

  // Touching an attribute includes it.
  auto includeOn = [this](int index) { return [this, index] { chkInclude[size_t(index)]->setChecked(true); }; };
  for (QRadioButton* o : optBehavior) connect(o, &QRadioButton::clicked, this, includeOn(MqBehavior));
  for (QRadioButton* o : optDirection) connect(o, &QRadioButton::clicked, this, includeOn(MqDirection));
  for (QRadioButton* o : optAlign) connect(o, &QRadioButton::clicked, this, includeOn(MqAlign));
  connect(txtLoop, &QLineEdit::textChanged, this, includeOn(MqLoop));
  connect(txtScrollAmount, &QLineEdit::textChanged, this, includeOn(MqScrollAmount));
  connect(txtScrollDelay, &QLineEdit::textChanged, this, includeOn(MqScrollDelay));
  connect(txtHeight, &QLineEdit::textChanged, this, includeOn(MqHeight));
  connect(txtWidth, &QLineEdit::textChanged, this, includeOn(MqWidth));
  connect(txtVspace, &QLineEdit::textChanged, this, includeOn(MqVspace));
  connect(chkInfiniteLoop, &QCheckBox::toggled, this, [this](bool on) {
    txtLoop->setEnabled(!on);
    spnLoop->setEnabled(!on);
    chkInclude[MqLoop]->setChecked(true);
  });
  connect(txtHeight, &QLineEdit::editingFinished, this,
          [this] { txtHeight->setText(MarqueeHeightOnLeave(txtHeight->text())); });
  connect(cmdSelectColor, &QPushButton::clicked, this, &frmMarquee::selectColor);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    sGetTaggedText();
    close();
  });

  // The designed state above was set before the connections, so it includes nothing.
  MarqueeMemory& m = Memory(program);
  if (m.openedBefore) SetDisplayFromVariables();
  m.openedBefore = true;
}

void frmMarquee::showColor(const QString& label) {
  lblColor->setText(label);
  const uint32_t v = ColorValueFromText(MarqueeColorDigits(label));
  QPalette p = Shape1->palette();
  p.setColor(QPalette::Window, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)));
  Shape1->setPalette(p);
}

void frmMarquee::selectColor() {
  const std::optional<uint32_t> chosen =
      m_program.prompter().chooseColor(ColorValueFromText(MarqueeColorDigits(lblColor->text())), QString());
  if (!chosen) return;  // Cancel changes nothing
  showColor(ColorTextFromValue(*chosen));
  chkInclude[MqBgColor]->setChecked(true);
}

void frmMarquee::SetDisplayFromVariables() {
  const MarqueeMemory m = Memory(m_program);
  CheckCaption(optBehavior, m.behavior);
  const bool infinite = m.loop == QLatin1String("INFINITE");
  chkInfiniteLoop->setChecked(infinite);
  if (!infinite) txtLoop->setText(m.loop);
  txtScrollAmount->setText(m.scrollAmount);
  txtScrollDelay->setText(m.scrollDelay);
  optDirection[1]->setChecked(true);
  if (m.direction == QLatin1String("LEFT")) optDirection[0]->setChecked(true);
  txtHeight->setText(m.height);
  txtWidth->setText(m.width);
  txtVspace->setText(m.vspace);
  showColor(m.color);
  CheckCaption(optAlign, m.align);
  for (size_t i = 0; i < chkInclude.size(); ++i) chkInclude[i]->setChecked(m.include[i]);
}

void frmMarquee::RememberSettings() {
  MarqueeMemory& m = Memory(m_program);
  auto number = [](QLineEdit* box) { return MarqueeNumberText(MarqueeLeadingNumber(box->text())).trimmed(); };
  m.behavior = CheckedCaption(optBehavior);
  m.loop = chkInfiniteLoop->isChecked() ? QStringLiteral("INFINITE") : number(txtLoop);
  m.scrollAmount = number(txtScrollAmount);
  m.scrollDelay = number(txtScrollDelay);
  m.direction = optDirection[0]->isChecked() ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
  m.height = number(txtHeight);
  m.width = number(txtWidth);
  m.vspace = number(txtVspace);
  m.color = lblColor->text().trimmed();
  m.align = CheckedCaption(optAlign);
  for (size_t i = 0; i < chkInclude.size(); ++i) m.include[i] = chkInclude[i]->isChecked();
}

QString frmMarquee::sGetMarqueeStartTag() {
  RememberSettings();
  return MarqueeStartTag(m_program.tagStyle(), Memory(m_program));
}

void frmMarquee::sGetTaggedText() {
  if (!m_host.hasActiveEditWindow()) return;
  const QString start = sGetMarqueeStartTag();
  {
    PaintingOff painting(m_host);
    m_host.WrapSelection(start, MarqueeEndTag(m_program.tagStyle()));
  }
  m_host.focusEditControl();
}

namespace {
frmMarquee& Loaded(Program& program, AssistantHost& host) {
  QPointer<frmMarquee>& slot = program.state<MarqueeState>().dialog;
  if (!slot || slot->unloaded()) slot = new frmMarquee(program, host);
  return *slot;
}
}  // namespace

void ShowMarqueeDialog(Program& program, AssistantHost& host) {
  frmMarquee& d = Loaded(program, host);
  d.setWindowModality(Qt::ApplicationModal);
  d.showDialog();
}

void ApplyMarqueeTags(Program& program, AssistantHost& host) {
  if (!host.hasActiveEditWindow()) return;
  Loaded(program, host).sGetTaggedText();
}

}  // namespace vt
