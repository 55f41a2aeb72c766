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

FontsState::~FontsState() {
  delete fontDialog.data();
  delete baseFontDialog.data();
  delete ruleDialog.data();
}

FontsState& FontsStateOf(Program& program) { return program.state<FontsState>(); }

namespace {

// A line end goes before a tag that starts a line when the caret is inside a line,
// or when its column cannot be read.
bool CaretInFirstColumn(Program& program) {
  const FontsState& s = FontsStateOf(program);
  return s.caretColumn && s.caretColumn() == 1;
}

QHBoxLayout* ButtonRow(QPushButton* close, QWidget* middle, QPushButton* apply) {
  auto* row = new QHBoxLayout;
  row->addWidget(close);
  row->addStretch(1);
  if (middle) row->addWidget(middle);
  row->addStretch(1);
  row->addWidget(apply);
  return row;
}

void SetSwatch(QFrame* swatch, const QString& rrggbb) {
  const uint32_t v = ColorValueFromText(rrggbb);
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)));
  swatch->setPalette(p);
}

QLineEdit* NarrowBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(60);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

}  // namespace

// ---- Font ----

frmFonts::frmFonts(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmFonts"), QStringLiteral("Font Attributes")) {
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply font tags"), this);
  cmdApply->setDefault(true);
  auto* heading = new QLabel(QStringLiteral("Select Font Attributes"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  auto* faceFrame = new QGroupBox(QStringLiteral("FACE"), this);
  List1 = new QComboBox(faceFrame);
  List1->setEditable(true);
  List1->setInsertPolicy(QComboBox::NoInsert);
  List1->setMinimumWidth(200);
  chkIncludeFace = new QCheckBox(QStringLiteral("Include attribute"), faceFrame);
  auto* faceLayout = new QVBoxLayout(faceFrame);
  faceLayout->addWidget(List1);
  faceLayout->addWidget(chkIncludeFace);

  auto* colorFrame = new QGroupBox(QStringLiteral("COLOR"), this);
  lblColor = new QLabel(QStringLiteral("000000"), colorFrame);
  lblColor->setMinimumWidth(lblColor->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDD")) + 6);
  Shape1 = new QFrame(colorFrame);
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setFixedSize(36, 18);
  Shape1->setAutoFillBackground(true);
  cmdSelectColor = new QPushButton(QStringLiteral("Select color..."), colorFrame);
  chkIncludeColor = new QCheckBox(QStringLiteral("Include attribute"), colorFrame);
  auto* colorLayout = new QGridLayout(colorFrame);
  colorLayout->addWidget(lblColor, 0, 0);
  colorLayout->addWidget(Shape1, 0, 1);
  colorLayout->addWidget(cmdSelectColor, 1, 0, 1, 2);
  colorLayout->addWidget(chkIncludeColor, 2, 0, 1, 2);

  auto* sizeFrame = new QGroupBox(QStringLiteral("SIZE"), this);
  chkFontPlus = new QCheckBox(QStringLiteral("+"), sizeFrame);
  chkFontMinus = new QCheckBox(QStringLiteral("-"), sizeFrame);
  lblFontSize = NarrowBox(sizeFrame);
  lblFontSize->setReadOnly(true);
  lblFontSize->setFocusPolicy(Qt::NoFocus);
  lblFontSize->setText(QStringLiteral("3"));
  spnFontSize = new SpinButton(lblFontSize, SpinLimits{7, 1}, sizeFrame);
  chkIncludeSize = new QCheckBox(QStringLiteral("Include attribute"), sizeFrame);
  auto* sizeLayout = new QGridLayout(sizeFrame);
  sizeLayout->addWidget(chkFontPlus, 0, 0);
  sizeLayout->addWidget(chkFontMinus, 1, 0);
  sizeLayout->addLayout(SpinButton::besideBox(lblFontSize, spnFontSize), 0, 1, 2, 1);
  sizeLayout->addWidget(chkIncludeSize, 2, 0, 1, 2);

  auto* frames = new QHBoxLayout;
  frames->addWidget(faceFrame, 2);
  frames->addWidget(colorFrame, 1);
  frames->addWidget(sizeFrame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(ButtonRow(cmdClose, heading, cmdApply));
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    sGetTaggedText();
    close();
  });
  connect(cmdSelectColor, &QPushButton::clicked, this, &frmFonts::selectColor);
  connect(List1, &QComboBox::textActivated, this, [this] { chkIncludeFace->setChecked(true); });
  connect(List1->lineEdit(), &QLineEdit::textEdited, this, [this] { chkIncludeFace->setChecked(true); });
  connect(chkFontPlus, &QCheckBox::toggled, this, [this](bool on) {
    if (on) chkFontMinus->setChecked(false);
    chkIncludeSize->setChecked(true);
  });
  connect(chkFontMinus, &QCheckBox::toggled, this, [this](bool on) {
    if (on) chkFontPlus->setChecked(false);
    chkIncludeSize->setChecked(true);
  });
  connect(lblFontSize, &QLineEdit::textChanged, this, [this] { chkIncludeSize->setChecked(true); });
  showColor(QStringLiteral("000000"));

  // Filling the list unchecks FACE again; restoring sets the include boxes last.
  fillFaces();
  FontMemory& m = FontsStateOf(program).font;
  if (m.openedBefore) SetDisplayFromVariables();
  m.openedBefore = true;
}

void frmFonts::fillFaces() {
  QStringList fonts = m_program.PrinterFonts;
  if (fonts.isEmpty()) fonts = QFontDatabase::families();
  List1->addItems(fonts);
  List1->setCurrentIndex(-1);
  List1->setEditText(QString());
  chkIncludeFace->setChecked(false);
}

void frmFonts::showColor(const QString& rrggbb) {
  lblColor->setText(rrggbb);
  SetSwatch(Shape1, rrggbb);
}

void frmFonts::selectColor() {
  const std::optional<uint32_t> chosen =
      m_program.prompter().chooseColor(ColorValueFromText(lblColor->text()), QString());
  if (!chosen) return;  // Cancel changes nothing
  showColor(ColorTextFromValue(*chosen));
  chkIncludeColor->setChecked(true);
}

void frmFonts::SetDisplayFromVariables() {
  const FontMemory& m = FontsStateOf(m_program).font;
  List1->setEditText(m.face);
  showColor(m.color);
  QString number = m.size;
  const bool minus = number.startsWith(QLatin1Char('-'));
  const bool plus = number.startsWith(QLatin1Char('+'));
  if (minus || plus) number.remove(0, 1);
  lblFontSize->setText(number);
  chkFontMinus->setChecked(minus);
  chkFontPlus->setChecked(plus);
  chkIncludeFace->setChecked(m.includeFace);
  chkIncludeColor->setChecked(m.includeColor);
  chkIncludeSize->setChecked(m.includeSize);
}

void frmFonts::RememberSettings() {
  FontMemory& m = FontsStateOf(m_program).font;
  m.face = List1->currentText();
  m.color = lblColor->text();
  m.size = FontSizeText(lblFontSize->text(), chkFontMinus->isChecked(), chkFontPlus->isChecked());
  m.includeFace = chkIncludeFace->isChecked();
  m.includeColor = chkIncludeColor->isChecked();
  m.includeSize = chkIncludeSize->isChecked();
}

QString frmFonts::sGetFontStartTag() {
  RememberSettings();
  return FontStartTag(m_program.tagStyle(), FontsStateOf(m_program).font);
}

void frmFonts::sGetTaggedText() {
  if (!m_host.hasActiveEditWindow()) return;
  const QString start = sGetFontStartTag();
  {
    PaintingOff painting(m_host);
    m_host.WrapSelection(start, FontEndTag(m_program.tagStyle()));
  }
  m_host.focusEditControl();
}

// ---- Base font ----

frmBaseFont::frmBaseFont(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmBaseFont"), QStringLiteral("Base Font")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);
  auto* frame = new QGroupBox(QStringLiteral("Size"), this);
  txtFontSize = NarrowBox(frame);
  txtFontSize->setText(QStringLiteral("3"));
  spnFontSize = new StepSpin(
      txtFontSize,
      [](const QString& text, bool up) -> std::optional<QString> {
        bool beep = false;
        const QString shown = BaseFontSizeStep(text, up, &beep);
        if (beep) return std::nullopt;
        return shown;
      },
      frame);
  // A refused step still shows the box's number as a number.
  connect(spnFontSize, &StepSpin::beeped, this,
          [this] { txtFontSize->setText(QString::number(ReadNumber(txtFontSize->text()))); });
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addStretch(1);
  frameLayout->addWidget(txtFontSize);
  frameLayout->addWidget(spnFontSize);
  frameLayout->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(ButtonRow(cmdClose, nullptr, cmdApply));
  layout->addWidget(frame);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    RememberSettings();
    apply();
    close();
  });
  SetDisplayFromVariables();
}

bool frmBaseFont::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) cmdApply->setFocus();
  return AssistantDialog::event(e);
}

void frmBaseFont::SetDisplayFromVariables() { txtFontSize->setText(FontsStateOf(m_program).baseFont.size); }
void frmBaseFont::RememberSettings() { FontsStateOf(m_program).baseFont.size = txtFontSize->text(); }

void frmBaseFont::apply() {
  if (!m_host.hasActiveEditWindow()) return;
  const QString text =
      BaseFontTagText(m_program.tagStyle(), FontsStateOf(m_program).baseFont.size,
                      CaretInFirstColumn(m_program));
  {
    PaintingOff painting(m_host);
    m_host.InsertTaggedText(text);
  }
  m_host.focusEditControl();
}

// ---- Rule ----

frmHrule::frmHrule(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmHrule"), QStringLiteral("Horizontal Rule")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);
  auto* sizeFrame = new QGroupBox(QStringLiteral("Size"), this);
  txtRuleSize = NarrowBox(sizeFrame);
  txtRuleSize->setText(QStringLiteral("1"));
  spnRuleSize = new StepSpin(txtRuleSize, RuleSizeStep, sizeFrame);
  auto* sizeLayout = new QHBoxLayout(sizeFrame);
  sizeLayout->addWidget(txtRuleSize);
  sizeLayout->addWidget(spnRuleSize);
  sizeLayout->addStretch(1);
  auto* widthFrame = new QGroupBox(QStringLiteral("Width"), this);
  txtRuleWidth = NarrowBox(widthFrame);
  txtRuleWidth->setText(QStringLiteral("100%"));
  spnRuleWidth = new StepSpin(txtRuleWidth, RuleWidthStep, widthFrame);
  auto* widthLayout = new QHBoxLayout(widthFrame);
  widthLayout->addWidget(txtRuleWidth);
  widthLayout->addWidget(spnRuleWidth);
  widthLayout->addStretch(1);
  auto* alignFrame = new QGroupBox(QStringLiteral("Align"), this);
  optAlign[1] = new QRadioButton(QStringLiteral("Left"), alignFrame);
  optAlign[0] = new QRadioButton(QStringLiteral("Center"), alignFrame);
  optAlign[2] = new QRadioButton(QStringLiteral("Right"), alignFrame);
  optAlign[0]->setChecked(true);
  auto* alignLayout = new QVBoxLayout(alignFrame);
  for (int i : {1, 0, 2}) alignLayout->addWidget(optAlign[i]);
  chkNoShade = new QCheckBox(QStringLiteral("No shade"), this);

  auto* boxes = new QVBoxLayout;
  boxes->addWidget(sizeFrame);
  boxes->addWidget(widthFrame);
  auto* right = new QVBoxLayout;
  right->addWidget(alignFrame);
  right->addWidget(chkNoShade);
  auto* frames = new QHBoxLayout;
  frames->addLayout(boxes);
  frames->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(ButtonRow(cmdClose, nullptr, cmdApply));
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    RememberSettings();
    ApplyTaggedText();
    close();
  });
  RuleMemory& m = program.state<RuleMemory>();
  if (m.openedBefore) SetDisplayFromVariables();
  m.openedBefore = true;
}

bool frmHrule::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) cmdApply->setFocus();
  return AssistantDialog::event(e);
}

void frmHrule::SetDisplayFromVariables() {
  const RuleMemory& m = m_program.state<RuleMemory>();
  txtRuleSize->setText(m.size);
  txtRuleWidth->setText(m.width);
  optAlign[qBound(0, m.alignment, 2)]->setChecked(true);
  chkNoShade->setChecked(m.noShade);
}

void frmHrule::RememberSettings() {
  RuleMemory& m = m_program.state<RuleMemory>();
  m.size = txtRuleSize->text().trimmed();
  m.width = txtRuleWidth->text().trimmed();
  m.alignment = optAlign[1]->isChecked() ? 1 : optAlign[2]->isChecked() ? 2 : 0;
  m.noShade = chkNoShade->isChecked();
}

void frmHrule::ApplyTaggedText() {
  SetDisplayFromVariables();
  if (!m_host.hasActiveEditWindow()) return;
  const QString text = RuleTagText(m_program.tagStyle(), m_program.state<RuleMemory>(),
                                   CaretInFirstColumn(m_program));
  {
    PaintingOff painting(m_host);
    m_host.InsertTaggedText(text);
  }
  m_host.focusEditControl();
}

// ---- Commands ----

namespace {
template <class Dialog>
Dialog& Loaded(Program& program, AssistantHost& host, QPointer<Dialog>& slot) {
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}

void ShowModal(AssistantDialog& dialog, bool modal) {
  dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  dialog.showDialog();
}
}  // namespace

// The font dialog is a tool window of the main window, entered in its register
// once per loading.
frmFonts& LoadFontDialog(Program& program, AssistantHost& host) {
  QPointer<frmFonts>& slot = FontsStateOf(program).fontDialog;
  const bool loaded = slot && !slot->unloaded();
  frmFonts& d = Loaded(program, host, slot);
  if (!loaded) host.registerToolWindow(&d);
  return d;
}

void ShowFontDialog(Program& program, AssistantHost& host) { LoadFontDialog(program, host).showDialog(); }

void ApplyFontTags(Program& program, AssistantHost& host) {
  if (!host.hasActiveEditWindow()) return;
  // The hidden dialog stays loaded, so its controls keep their values.
  LoadFontDialog(program, host).sGetTaggedText();
}

void ShowBaseFontDialog(Program& program, AssistantHost& host) {
  frmBaseFont& d = Loaded(program, host, FontsStateOf(program).baseFontDialog);
  QObject::connect(&d, &AssistantDialog::unloading, &d, [&host] { host.focusEditControl(); },
                   Qt::UniqueConnection);
  ShowModal(d, true);
}

void ShowRuleDialog(Program& program, AssistantHost& host, bool modal) {
  frmHrule& d = Loaded(program, host, FontsStateOf(program).ruleDialog);
  ShowModal(d, modal);
}

void ApplyRuleTags(Program& program, AssistantHost& host) {
  if (!host.hasActiveEditWindow()) return;
  Loaded(program, host, FontsStateOf(program).ruleDialog).ApplyTaggedText();
}

}  // namespace vt
