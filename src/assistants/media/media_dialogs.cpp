#include "assistants/media/media_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/collapse_button.h"
#include "assistants/common/media_tables.h"
#include "assistants/common/spin_button.h"
#include "assistants/media/media_backend.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"

namespace vt {

MediaState::~MediaState() {
  delete sound_dialog.data();
  delete video_dialog.data();
}

namespace {

MediaState& State(Program& program) { return program.state<MediaState>(); }

// The loop box takes numbers up to the 16-bit limit and not below 1.
constexpr SpinLimits LoopLimits{32767, 1};

// The file a box's text stands for: the browsed full path while the box still
// shows what Browse put there, else the text itself.
QString FileOfBox(const QString& text, const QString& browsedText, const QString& browsedPath) {
  return !browsedPath.isEmpty() && text == browsedText ? browsedPath : text;
}

QGroupBox* Frame(const QString& title, QWidget* parent) { return new QGroupBox(title, parent); }

QLineEdit* Box(QWidget* parent, int width = 56) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(width);
  return box;
}

void AddRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* field) {
  auto* l = new QLabel(label, field->parentWidget());
  l->setBuddy(field);
  grid->addWidget(l, row, column, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(field, row, column + 1, Qt::AlignLeft);
}

}  // namespace

// ---- Sound ----

frmSound::frmSound(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmSound"), QStringLiteral("Background Sound")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply sound tags"), this);
  cmdApply->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addWidget(cmdClose);
  top->addStretch(1);
  top->addWidget(cmdApply);

  auto* file = Frame(QStringLiteral("Sound file"), this);
  cmdTest = new QPushButton(QStringLiteral("&Test"), file);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), file);
  txtSoundFile = new QLineEdit(file);
  txtSoundFile->setObjectName(QStringLiteral("txtSoundFile"));
  chkLowerCase = new QCheckBox(QStringLiteral("All &lower case"), file);
  optFullPath[1] = new QRadioButton(QStringLiteral("Use file name &only"), file);
  optFullPath[0] = new QRadioButton(QStringLiteral("Use &full path"), file);
  auto* fileName = new QLabel(QStringLiteral("File name:"), file);
  fileName->setBuddy(txtSoundFile);
  auto* fileLayout = new QGridLayout(file);
  fileLayout->addWidget(cmdTest, 0, 0);
  fileLayout->addWidget(cmdBrowse, 0, 1);
  fileLayout->addWidget(fileName, 1, 0);
  fileLayout->addWidget(txtSoundFile, 2, 0, 1, 2);
  fileLayout->addWidget(chkLowerCase, 3, 0, 1, 2);
  fileLayout->addWidget(optFullPath[1], 4, 0, 1, 2);
  fileLayout->addWidget(optFullPath[0], 5, 0, 1, 2);

  auto* loop = Frame(QStringLiteral("Loop"), this);
  txtLoop = Box(loop, 48);
  txtLoop->setObjectName(QStringLiteral("txtLoop"));
  txtLoop->setAlignment(Qt::AlignCenter);
  spnLoop = new SpinButton(txtLoop, LoopLimits, loop);
  chkInfinite = new QCheckBox(QStringLiteral("&Infinite"), loop);
  chkUseLoop = new QCheckBox(QStringLiteral("I&nclude attribute"), loop);
  auto* loopLayout = new QVBoxLayout(loop);
  auto* spinRow = SpinButton::besideBox(txtLoop, spnLoop);
  spinRow->addStretch(1);
  loopLayout->addLayout(spinRow);
  loopLayout->addWidget(chkInfinite);
  loopLayout->addWidget(chkUseLoop);
  loopLayout->addStretch(1);

  auto* frames = new QHBoxLayout;
  frames->addWidget(file, 3);
  frames->addWidget(loop, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumSize(326, 193);

  // Designed state, set before the connections so that it includes nothing.
  chkLowerCase->setChecked(true);
  optFullPath[1]->setChecked(true);
  txtLoop->setText(QStringLiteral("1\r\n"));

  connect(txtLoop, &QLineEdit::textChanged, this, [this] { chkUseLoop->setChecked(true); });
  connect(spnLoop, &SpinButton::stepped, this, [this] { chkUseLoop->setChecked(true); });
  connect(spnLoop, &SpinButton::beeped, this, [this] { chkUseLoop->setChecked(true); });
  connect(chkInfinite, &QCheckBox::toggled, this, [this](bool on) {
    txtLoop->setEnabled(!on);
    spnLoop->setEnabled(!on);
    chkUseLoop->setChecked(true);
  });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSound::browse);
  connect(cmdTest, &QPushButton::clicked, this, &frmSound::test);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    ApplyTaggedText();
    close();
  });

  SoundMemory& m = State(program).sound;
  if (m.openedBefore) SetDisplayFromVariables();
  m.openedBefore = true;
}

void frmSound::SetDisplayFromVariables() {
  const SoundMemory m = State(m_program).sound;
  // Shown as they were left: the boxes' own reactions (ticking "Include") stay quiet.
  const QSignalBlocker a(txtLoop), b(chkInfinite);
  txtLoop->setText(m.loopText);
  txtSoundFile->setText(m.soundFile);
  chkUseLoop->setChecked(m.includeLoop);
  chkInfinite->setChecked(m.infinite);
  txtLoop->setEnabled(!m.infinite);
  spnLoop->setEnabled(!m.infinite);
}

void frmSound::RememberSettings() {
  SoundMemory& m = State(m_program).sound;
  m.loopText = txtLoop->text();
  m.soundFile = txtSoundFile->text();
  m.includeLoop = chkUseLoop->isChecked();
  m.infinite = chkInfinite->isChecked();
}

void frmSound::showEvent(QShowEvent* event) {
  AssistantDialog::showEvent(event);
  txtSoundFile->setFocus();
}

void frmSound::ApplyTaggedText() {
  if (!m_host.hasActiveEditWindow()) return;
  RememberSettings();
  const QString tag = SoundTag(m_program.tagStyle(), State(m_program).sound);
  {
    PaintingOff painting(m_host);
    m_host.InsertTaggedText(tag);
  }
  m_host.focusEditControl();
}

void frmSound::browse() {
  const QString path = OpenFileDialog(
      m_program, QStringLiteral("Select a sound file"),
      QStringLiteral("Sound Files (*.wav;*.mid;*.mp3)|*.wav;*.mid;*.mp3|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  const QString text = BrowsedFileText(path, optFullPath[1]->isChecked(), m_program.Options.UseForwardSlashes,
                                       chkLowerCase->isChecked());
  MediaState& s = State(m_program);
  s.soundBrowsedPath = path;
  s.soundBrowsedText = text;
  txtSoundFile->setText(text);
}

void frmSound::test() {
  const QString text = txtSoundFile->text();
  if (text.isEmpty()) return;
  if (!SoundFileTestable(text)) {
    m_program.prompter().message(QStringLiteral("File type must be .wav (wave) or .mid (midi)"),
                                 QString::fromLatin1(BoxTitle), MsgIcon::None, MsgButtons::OK);
    return;
  }
  const MediaState& s = State(m_program);
  tester = new frmSoundTest(m_program, FileOfBox(text, s.soundBrowsedText, s.soundBrowsedPath), this);
  tester->deviceType = SoundDeviceType(text);
  tester->setWindowModality(Qt::ApplicationModal);
  CenterOnScreen(tester);
  tester->show();
  tester->start();
}

frmSoundTest::frmSoundTest(Program& program, const QString& file, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint), m_file(file) {
  setObjectName(QStringLiteral("frmSoundTest"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto tool = [this](QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
  };
  cmdPrev = tool(QStyle::SP_MediaSkipBackward, QStringLiteral("Prev"));
  cmdPlay = tool(QStyle::SP_MediaPlay, QStringLiteral("Play"));
  cmdStop = tool(QStyle::SP_MediaStop, QStringLiteral("Stop"));
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  auto* control = new QHBoxLayout;
  control->setSpacing(1);
  control->addWidget(cmdPrev);
  control->addWidget(cmdPlay);
  control->addWidget(cmdStop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(control);
  layout->addWidget(cmdClose);
  setMinimumSize(104, 86);

  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MediaBackend* backend = LoadMediaBackend(&error);
  QApplication::restoreOverrideCursor();
  if (backend) {
    mmcTester = backend->createSoundPlayer(this);
  } else {
    ShowErrorText(program, error);
  }
  connect(cmdPrev, &QToolButton::clicked, this, [this] { if (mmcTester) mmcTester->command(QStringLiteral("Prev")); });
  connect(cmdPlay, &QToolButton::clicked, this, &frmSoundTest::start);
  connect(cmdStop, &QToolButton::clicked, this, [this] { if (mmcTester) mmcTester->command(QStringLiteral("Stop")); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmSoundTest::start() {
  if (!mmcTester) return;
  mmcTester->setFileName(m_file);
  for (const char* c : {"Prev", "Open", "Play"}) mmcTester->command(QString::fromLatin1(c));
}

void frmSoundTest::closeEvent(QCloseEvent* event) {
  if (mmcTester) mmcTester->command(QStringLiteral("Close"));
  QDialog::closeEvent(event);
}

// ---- Video ----

frmVideo::frmVideo(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmVideo"), QStringLiteral("Video Clip")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setDefault(true);
  cmdPreview = new QPushButton(QStringLiteral("&Preview"), this);

  auto* upper = new QWidget(this);
  lstURLPrefixes = new QComboBox(upper);
  lstURLPrefixes->setObjectName(QStringLiteral("lstURLPrefixes"));
  lstURLPrefixes->setMinimumWidth(110);
  auto* prefixes = Frame(QStringLiteral("URL Prefixes"), upper);
  (new QVBoxLayout(prefixes))->addWidget(lstURLPrefixes);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), upper);
  auto* urlFrame = Frame(QStringLiteral("Video Clip URL"), upper);
  optFullPath[1] = new QRadioButton(QStringLiteral("Use file name only"), urlFrame);
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full path"), urlFrame);
  txtURL = new QLineEdit(urlFrame);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  txtURL->setMinimumWidth(260);
  auto* urlLayout = new QGridLayout(urlFrame);
  urlLayout->addWidget(optFullPath[1], 0, 0);
  urlLayout->addWidget(optFullPath[0], 0, 1);
  urlLayout->addWidget(txtURL, 1, 0, 1, 2);
  auto* upperLayout = new QHBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  auto* prefixColumn = new QVBoxLayout;
  prefixColumn->addWidget(prefixes);
  prefixColumn->addWidget(cmdBrowse);
  prefixColumn->addStretch(1);
  upperLayout->addLayout(prefixColumn);
  upperLayout->addWidget(urlFrame, 1);

  // Everything below folds away with the arrow button.
  auto* lower = new QWidget(this);
  auto* options = Frame(QStringLiteral("Video Options"), lower);
  chkShowControls = new QCheckBox(QStringLiteral("Show controls?"), options);
  chkPageOpen = new QCheckBox(QStringLiteral("Page opened"), options);
  chkMouseOver = new QCheckBox(QStringLiteral("Mouse over top"), options);
  txtLoopCount = Box(options);
  chkInfinite = new QCheckBox(QStringLiteral("Infinite"), options);
  txtLoopDelay = Box(options);
  auto* optionsLayout = new QGridLayout(options);
  optionsLayout->addWidget(chkShowControls, 0, 0);
  optionsLayout->addWidget(new QLabel(QStringLiteral("Start when:"), options), 0, 1, Qt::AlignRight);
  optionsLayout->addWidget(chkPageOpen, 0, 2);
  optionsLayout->addWidget(chkMouseOver, 1, 2);
  AddRow(optionsLayout, 2, 0, QStringLiteral("Loop count:"), txtLoopCount);
  optionsLayout->addWidget(chkInfinite, 2, 2);
  AddRow(optionsLayout, 3, 0, QStringLiteral("Loop delay:"), txtLoopDelay);
  optionsLayout->setColumnStretch(3, 1);

  pnlAdvanced = new QWidget(lower);
  pnlAdvanced->setObjectName(QStringLiteral("pnlAdvanced"));
  auto* names = Frame(QString(), pnlAdvanced);
  chkConvertToLowerCase = new QCheckBox(QStringLiteral("Convert file name to lower case"), names);
  chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes in path name"), names);
  auto* namesLayout = new QVBoxLayout(names);
  namesLayout->addWidget(chkConvertToLowerCase);
  namesLayout->addWidget(chkForwardSlashes);
  auto* sizes = Frame(QString(), pnlAdvanced);
  txtWidth = Box(sizes);
  txtHeight = Box(sizes);
  txtHspace = Box(sizes);
  txtVspace = Box(sizes);
  auto* sizesLayout = new QGridLayout(sizes);
  AddRow(sizesLayout, 0, 0, QStringLiteral("Width:"), txtWidth);
  AddRow(sizesLayout, 0, 2, QStringLiteral("Height:"), txtHeight);
  AddRow(sizesLayout, 1, 0, QStringLiteral("Hspace:"), txtHspace);
  AddRow(sizesLayout, 1, 2, QStringLiteral("Vspace:"), txtVspace);
  auto* alt = Frame(QString(), pnlAdvanced);
  TxtAltText = new QLineEdit(alt);
  txtBorder = Box(alt);
  auto* altLayout = new QGridLayout(alt);
  altLayout->addWidget(new QLabel(QStringLiteral("Alternate text"), alt), 0, 0);
  altLayout->addWidget(TxtAltText, 1, 0, 1, 3);
  AddRow(altLayout, 2, 0, QStringLiteral("Border:"), txtBorder);
  altLayout->setColumnStretch(2, 1);
  auto* alignment = Frame(QStringLiteral("Video clip alignment"), pnlAdvanced);
  auto* alignLayout = new QGridLayout(alignment);
  auto* alignGroup = new QButtonGroup(alignment);
  for (size_t i = 0; i < optClipAlignment.size(); ++i) {
    optClipAlignment[i] = new QRadioButton(QString::fromLatin1(AlignmentTable[i].caption), alignment);
    alignGroup->addButton(optClipAlignment[i], int(i));
    alignLayout->addWidget(optClipAlignment[i], int(i % 3), int(i / 3));
  }
  auto* advancedLayout = new QGridLayout(pnlAdvanced);
  advancedLayout->setContentsMargins(0, 0, 0, 0);
  advancedLayout->addWidget(names, 0, 0);
  advancedLayout->addWidget(sizes, 0, 1);
  advancedLayout->addWidget(alt, 1, 0);
  advancedLayout->addWidget(alignment, 1, 1);
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  lowerLayout->addWidget(options);
  lowerLayout->addWidget(pnlAdvanced);

  // Folded, the dialog is as tall as its upper part needs.
  cmdResize = new CollapseButton(this, lower, 0, this);
  cmdResize->setObjectName(QStringLiteral("cmdResize"));
  auto* top = new QHBoxLayout;
  top->addWidget(cmdClose);
  top->addStretch(1);
  top->addWidget(cmdOK);
  top->addWidget(cmdResize);
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(cmdPreview);
  previewRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(previewRow);
  layout->addWidget(upper);
  layout->addWidget(lower);
  layout->addStretch(1);

  // Designed state.
  optFullPath[0]->setChecked(true);
  chkConvertToLowerCase->setChecked(true);
  chkForwardSlashes->setChecked(true);
  txtLoopCount->setText(QStringLiteral("1"));
  txtLoopDelay->setText(QStringLiteral("0"));
  for (const QString& p : UrlPrefixes(program.tagStyle())) lstURLPrefixes->addItem(p);
  lstURLPrefixes->setCurrentIndex(-1);

  connect(lstURLPrefixes, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    const int start = txtURL->hasSelectedText() ? txtURL->selectionStart() : txtURL->cursorPosition();
    const int length = txtURL->hasSelectedText() ? int(txtURL->selectedText().size()) : 0;
    const PrefixedText r = InsertAtCaret(txtURL->text(), start, length, lstURLPrefixes->itemText(index));
    txtURL->setText(r.text);
    txtURL->setCursorPosition(r.caret);
    lstURLPrefixes->setCurrentIndex(-1);
    txtURL->setFocus();
  });
  connect(chkInfinite, &QCheckBox::toggled, this, [this](bool on) {
    txtLoopCount->setText(on ? QStringLiteral("-1") : QStringLiteral("1"));
    txtLoopCount->setEnabled(!on);
  });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmVideo::browse);
  connect(cmdPreview, &QPushButton::clicked, this, &frmVideo::preview);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    insertTag();
    close();
  });
  connect(cmdResize, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { State(m_program).video.expanded = !collapsed; });

  VideoMemory& m = State(program).video;
  if (m.openedBefore) SetDisplayFromVariables();
  const bool expanded = m.openedBefore && m.expanded;
  m.openedBefore = true;
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(!expanded);
}

void frmVideo::SetDisplayFromVariables() {
  const VideoMemory m = State(m_program).video;
  optFullPath[m.fullPath ? 0 : 1]->setChecked(true);
  chkConvertToLowerCase->setChecked(m.lowerCase);
  chkForwardSlashes->setChecked(m.forwardSlashes);
  chkShowControls->setChecked(m.showControls);
  chkPageOpen->setChecked(m.startOnOpen);
  chkMouseOver->setChecked(m.startOnMouseOver);
  txtURL->setText(m.url);
  {
    const QSignalBlocker quiet(chkInfinite);
    chkInfinite->setChecked(m.loopCount == QLatin1String("-1"));
  }
  txtLoopCount->setText(m.loopCount);
  txtLoopCount->setEnabled(m.loopCount != QLatin1String("-1"));
  txtLoopDelay->setText(m.loopDelay);
  txtWidth->setText(m.width);
  txtHeight->setText(m.height);
  txtHspace->setText(m.hspace);
  txtVspace->setText(m.vspace);
  TxtAltText->setText(m.altText);
  txtBorder->setText(m.border);
  if (m.alignment >= 0 && size_t(m.alignment) < optClipAlignment.size() && m.alignment > 0)
    optClipAlignment[size_t(m.alignment)]->setChecked(true);
}

void frmVideo::RememberSettings() {
  VideoMemory& m = State(m_program).video;
  m.fullPath = optFullPath[0]->isChecked();
  m.lowerCase = chkConvertToLowerCase->isChecked();
  m.forwardSlashes = chkForwardSlashes->isChecked();
  m.showControls = chkShowControls->isChecked();
  m.startOnOpen = chkPageOpen->isChecked();
  m.startOnMouseOver = chkMouseOver->isChecked();
  m.url = txtURL->text();
  m.loopCount = txtLoopCount->text();
  m.loopDelay = txtLoopDelay->text();
  m.width = txtWidth->text();
  m.height = txtHeight->text();
  m.hspace = txtHspace->text();
  m.vspace = txtVspace->text();
  m.altText = TxtAltText->text();
  m.border = txtBorder->text();
  m.alignment = 0;
  for (size_t i = 1; i < optClipAlignment.size(); ++i)
    if (optClipAlignment[i]->isChecked()) {
      m.alignment = qint16(i);
      break;
    }
  m.expanded = !cmdResize->collapsed();
}

void frmVideo::insertTag() {
  RememberSettings();
  if (!m_host.hasActiveEditWindow()) return;
  const QString tag = VideoTag(m_program.tagStyle(), State(m_program).video);
  {
    PaintingOff painting(m_host);
    m_host.InsertTaggedText(tag);
  }
}

void frmVideo::browse() {
  const QString path = PickVideoFile(m_program);
  if (path.isEmpty()) return;
  const QString text = BrowsedFileText(path, optFullPath[1]->isChecked(), m_program.Options.UseForwardSlashes,
                                       chkConvertToLowerCase->isChecked());
  MediaState& s = State(m_program);
  s.videoBrowsedPath = path;
  s.videoBrowsedText = text;
  txtURL->setText(text);
  // The size of the chosen file itself (the box may hold its bare name); the
  // boxes stay as they are when it cannot be told.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QSize size;
  if (MediaBackend* backend = LoadMediaBackend()) size = backend->measureVideo(path, VideoMeasureTimeoutMs);
  QApplication::restoreOverrideCursor();
  if (!size.isEmpty()) {
    txtWidth->setText(QString::number(size.width()));
    txtHeight->setText(QString::number(size.height()));
  }
}

void frmVideo::preview() {
  const QString text = txtURL->text();
  if (text.trimmed().isEmpty()) {
    m_program.prompter().message(QStringLiteral("You haven't specified a video clip to preview yet"),
                                 QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  const MediaState& s = State(m_program);
  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MediaBackend* backend = LoadMediaBackend(&error);
  const int code = backend ? backend->previewVideo(FileOfBox(text, s.videoBrowsedText, s.videoBrowsedPath), this,
                                                   VideoMeasureTimeoutMs)
                           : 1;
  QApplication::restoreOverrideCursor();
  if (code != 0)
    m_program.prompter().message(
        QStringLiteral("Error ") + QString::number(code) + QStringLiteral(" occurred when previewing ") + text,
        QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
}

void frmVideo::changeEvent(QEvent* event) {
  AssistantDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtURL->setFocus();
}

void frmVideo::showEvent(QShowEvent* event) {
  AssistantDialog::showEvent(event);
  txtURL->setFocus();
}

// ---- Commands ----

namespace {
frmSound& LoadedSound(Program& program, AssistantHost& host) {
  QPointer<frmSound>& slot = State(program).sound_dialog;
  if (!slot || slot->unloaded()) slot = new frmSound(program, host);
  return *slot;
}
}  // namespace

void ShowSoundDialog(Program& program, AssistantHost& host) {
  frmSound& d = LoadedSound(program, host);
  d.setWindowModality(Qt::ApplicationModal);
  d.showDialog();
}

void ApplySoundTags(Program& program, AssistantHost& host) {
  if (!host.hasActiveEditWindow()) return;
  QPointer<frmSound> d = &LoadedSound(program, host);
  d->ApplyTaggedText();
  // Unloaded again unless the dialog is on the screen.
  if (d && !d->isVisible()) d->close();
}

void ShowVideoDialog(Program& program, AssistantHost& host) {
  QPointer<frmVideo>& slot = State(program).video_dialog;
  if (!slot || slot->unloaded()) slot = new frmVideo(program, host);
  slot->showDialog();
}

}  // namespace vt
