/*
 * Builds the sound and video assistant dialogs, the sound test window, and the commands that open
 * them. Each dialog copies its controls into the shared MediaState through rememberSettings. When
 * the dialog is built again later in the run, setDisplayFromVariables refills the controls from
 * that state, so it reopens as it was left. Browse stores both the full picked path and the text
 * it put into the box, so Test, Preview and measuring use the real file even when the box shows
 * only a bare name. Tag text comes from soundTag and videoTag and goes to the host's active edit
 * window with painting off. Playing and measuring go through the media backend, which is loaded on
 * first use.
 */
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


namespace {

// The MediaState kept by the program; every function here reads and writes the same remembered
// fields through it, so those fields outlive any single dialog object.
MediaState& state(Program& program) { return program.state<MediaState>(); }

// The loop box takes numbers up to the 16-bit limit and not below 1.
constexpr SpinLimits LoopLimits{32767, 1};

// The file a box's text stands for: the browsed full path while the box still
// shows what Browse put there, else the text itself.
QString fileOfBox(const QString& text, const QString& browsedText, const QString& browsedPath) {
  // Example: Browse picks C:\Media\Ding.wav and puts ding.wav into the box. While the box still
  // reads ding.wav, the full path is returned. Once the user types other.wav, that text is used as
  // it stands. An empty browsed path means nothing was browsed yet, so the text is always used.
  return !browsedPath.isEmpty() && text == browsedText ? browsedPath : text;
}

QGroupBox* frame(const QString& title, QWidget* parent) { return new QGroupBox(title, parent); }

// A line edit of fixed width, 56 pixels unless told otherwise, for the short values of the loop,
// size and border fields.
QLineEdit* box(QWidget* parent, int width = 56) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(width);
  return box;
}

// Puts a right-aligned label in the given column and the field just after it. The label is the
// field's buddy, so its mnemonic focuses the field. The label takes the field's parent, so the
// field must already have one.
void addRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* field) {
  auto* l = new QLabel(label, field->parentWidget());
  l->setBuddy(field);
  grid->addWidget(l, row, column, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(field, row, column + 1, Qt::AlignLeft);
}

}  // namespace

// ---- Sound ----

SoundDialog::SoundDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmSound"), QStringLiteral("Background Sound")) {
  // Only a title bar with a close button; the customize hint drops the other title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply sound tags"), this);
  // Enter anywhere in the dialog presses Apply.
  applyButton->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addWidget(closeButton);
  top->addStretch(1);
  top->addWidget(applyButton);

  auto* file = frame(QStringLiteral("Sound file"), this);
  testButton = new QPushButton(QStringLiteral("&Test"), file);
  browseButton = new QPushButton(QStringLiteral("&Browse..."), file);
  soundFileEdit = new QLineEdit(file);
  soundFileEdit->setObjectName(QStringLiteral("soundFileEdit"));
  lowerCaseCheckBox = new QCheckBox(QStringLiteral("All &lower case"), file);
  // Index 1 is "file name only" and index 0 is "full path", as in the header; browse reads index 1
  // when it builds the box text.
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("Use file name &only"), file);
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use &full path"), file);
  auto* fileName = new QLabel(QStringLiteral("File name:"), file);
  fileName->setBuddy(soundFileEdit);
  auto* fileLayout = new QGridLayout(file);
  fileLayout->addWidget(testButton, 0, 0);
  fileLayout->addWidget(browseButton, 0, 1);
  fileLayout->addWidget(fileName, 1, 0);
  fileLayout->addWidget(soundFileEdit, 2, 0, 1, 2);
  fileLayout->addWidget(lowerCaseCheckBox, 3, 0, 1, 2);
  fileLayout->addWidget(fullPathRadioButtons[1], 4, 0, 1, 2);
  fileLayout->addWidget(fullPathRadioButtons[0], 5, 0, 1, 2);

  auto* loop = frame(QStringLiteral("Loop"), this);
  // Narrower than the 56-pixel default of box.
  loopEdit = box(loop, 48);
  loopEdit->setObjectName(QStringLiteral("loopEdit"));
  loopEdit->setAlignment(Qt::AlignCenter);
  loopSpin = new SpinButton(loopEdit, LoopLimits, loop);
  infiniteCheckBox = new QCheckBox(QStringLiteral("&Infinite"), loop);
  useLoopCheckBox = new QCheckBox(QStringLiteral("I&nclude attribute"), loop);
  auto* loopLayout = new QVBoxLayout(loop);
  auto* spinRow = SpinButton::besideBox(loopEdit, loopSpin);
  spinRow->addStretch(1);
  loopLayout->addLayout(spinRow);
  loopLayout->addWidget(infiniteCheckBox);
  loopLayout->addWidget(useLoopCheckBox);
  loopLayout->addStretch(1);

  auto* frames = new QHBoxLayout;
  frames->addWidget(file, 3);
  frames->addWidget(loop, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(frames);
  // SetFixedSize makes the dialog exactly the size its layout asks for, so the user cannot resize
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumSize(326, 193);

  // Designed state, set before the connections so that it includes nothing.
  lowerCaseCheckBox->setChecked(true);
  fullPathRadioButtons[1]->setChecked(true);
  loopEdit->setText(QStringLiteral("1\r\n"));

  // Any change of the loop count ticks "Include attribute", so that editing the loop also puts it
  // into the tag. The count can change by typing or through the spin button's stepped and beeped
  // signals.
  connect(loopEdit, &QLineEdit::textChanged, this, [this] { useLoopCheckBox->setChecked(true); });
  connect(loopSpin, &SpinButton::stepped, this, [this] { useLoopCheckBox->setChecked(true); });
  connect(loopSpin, &SpinButton::beeped, this, [this] { useLoopCheckBox->setChecked(true); });
  // Infinite greys out the count and its spin button, because soundTag writes INFINITE in place of
  // the number. It also ticks Include.
  connect(infiniteCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    loopEdit->setEnabled(!on);
    loopSpin->setEnabled(!on);
    useLoopCheckBox->setChecked(true);
  });
  connect(browseButton, &QPushButton::clicked, this, &SoundDialog::browse);
  connect(testButton, &QPushButton::clicked, this, &SoundDialog::test);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // Apply inserts the tag and then closes. When there is no edit window, applyTaggedText does
  // nothing, but the dialog still closes.
  connect(applyButton, &QPushButton::clicked, this, [this] {
    applyTaggedText();
    close();
  });

  // The first build in a run keeps the designed state set above. Later builds, after the dialog
  // was unloaded, restore the remembered fields. openedBefore is set only after the check, so the
  // first build never restores.
  SoundMemory& m = state(program).sound;
  if (m.openedBefore) setDisplayFromVariables();
  m.openedBefore = true;
}

void SoundDialog::setDisplayFromVariables() {
  const SoundMemory m = state(m_program).sound;
  // Shown as they were left: the boxes' own reactions (ticking "Include") stay quiet.
  const QSignalBlocker a(loopEdit), b(infiniteCheckBox);
  loopEdit->setText(m.loopText);
  soundFileEdit->setText(m.soundFile);
  useLoopCheckBox->setChecked(m.includeLoop);
  // The enabled state is set by hand here, because the blocked Infinite box does not run its
  // toggled handler.
  infiniteCheckBox->setChecked(m.infinite);
  loopEdit->setEnabled(!m.infinite);
  loopSpin->setEnabled(!m.infinite);
}

// Copies the controls into the shared memory. soundTag builds the tag from that memory, not from
// the widgets, so this must run before any tag is built.
void SoundDialog::rememberSettings() {
  SoundMemory& m = state(m_program).sound;
  m.loopText = loopEdit->text();
  m.soundFile = soundFileEdit->text();
  m.includeLoop = useLoopCheckBox->isChecked();
  m.infinite = infiniteCheckBox->isChecked();
}

// Focus goes to the file box each time the dialog is shown, after the base class has done its show
// handling.
void SoundDialog::showEvent(QShowEvent* event) {
  AssistantDialog::showEvent(event);
  soundFileEdit->setFocus();
}

// Without an active edit window, nothing is stored or inserted. Otherwise the controls are saved
// first, because the tag is built from the saved memory. Focus then returns to the editor.
void SoundDialog::applyTaggedText() {
  if (!m_host.hasActiveEditWindow()) return;
  rememberSettings();
  const QString tag = soundTag(m_program.tagStyle(), state(m_program).sound);
  {
    // The inner block ends the PaintingOff guard before focusEditControl runs.
    PaintingOff painting(m_host);
    m_host.insertTaggedText(tag);
  }
  m_host.focusEditControl();
}

void SoundDialog::browse() {
  const QString path = openFileDialog(
      m_program, QStringLiteral("Select a sound file"),
      QStringLiteral("Sound Files (*.wav;*.mid;*.mp3)|*.wav;*.mid;*.mp3|All Files (*.*)|*.*"));
  // A cancelled file dialog gives an empty path, which leaves the box and the remembered browse
  // unchanged.
  if (path.isEmpty()) return;
  // The box text follows the "file name only" and "lower case" choices and the program-wide
  // forward-slash option. Example: C:\Snd\Ding.WAV with file name only and lower case ticked gives
  // ding.wav.
  const QString text = browsedFileText(path, fullPathRadioButtons[1]->isChecked(), m_program.options.useForwardSlashes,
                                       lowerCaseCheckBox->isChecked());
  MediaState& s = state(m_program);
  // Both values are kept so that fileOfBox can map this exact box text back to the full path
  // later.
  s.soundBrowsedPath = path;
  s.soundBrowsedText = text;
  soundFileEdit->setText(text);
}

void SoundDialog::test() {
  const QString text = soundFileEdit->text();
  // An empty box does nothing. Only names that pass soundFileTestable open the test window; any
  // other name gets a message instead.
  if (text.isEmpty()) return;
  if (!soundFileTestable(text)) {
    m_program.prompter().message(QStringLiteral("File type must be .wav (wave) or .mid (midi)"),
                                 QString::fromLatin1(BoxTitle), MsgIcon::None, MsgButtons::OK);
    return;
  }
  const MediaState& s = state(m_program);
  // The test window plays the full browsed path while the box still shows the browsed text, and
  // otherwise the box text as typed. The window is owned by this dialog, and the guarded tester
  // pointer turns null once the window deletes itself on close.
  tester = new SoundTestDialog(m_program, fileOfBox(text, s.soundBrowsedText, s.soundBrowsedPath), this);
  tester->deviceType = soundDeviceType(text);
  // Application modal, so the editor and this dialog cannot be used until the test window is
  // closed.
  tester->setWindowModality(Qt::ApplicationModal);
  centerOnScreen(tester);
  // start runs after show, so the window is already on screen when playback is requested.
  tester->show();
  tester->start();
}

SoundTestDialog::SoundTestDialog(Program& program, const QString& file, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint), m_file(file) {
  setObjectName(QStringLiteral("SoundTestDialog"));
  // Deleted when closed; the sound player is parented to this window and goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  // Makes an icon-only tool button with the style's standard media icon and a tooltip.
  auto tool = [this](QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
  };
  prevButton = tool(QStyle::SP_MediaSkipBackward, QStringLiteral("Prev"));
  playButton = tool(QStyle::SP_MediaPlay, QStringLiteral("Play"));
  stopButton = tool(QStyle::SP_MediaStop, QStringLiteral("Stop"));
  closeButton = new QPushButton(QStringLiteral("Close"), this);
  auto* control = new QHBoxLayout;
  control->setSpacing(1);
  control->addWidget(prevButton);
  control->addWidget(playButton);
  control->addWidget(stopButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(control);
  layout->addWidget(closeButton);
  setMinimumSize(104, 86);

  QString error;
  // The first call loads the module, so a wait cursor is shown only around the loading, not around
  // building the window.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MediaBackend* backend = loadMediaBackend(&error);
  QApplication::restoreOverrideCursor();
  // Without a backend, the loader's error text is shown and soundPlayer stays null. Every button
  // handler, start and closeEvent check for null, so the window still opens and only Close has an
  // effect.
  if (backend) {
    soundPlayer = backend->createSoundPlayer(this);
  } else {
    showErrorText(program, error);
  }
  connect(prevButton, &QToolButton::clicked, this, [this] { if (soundPlayer) soundPlayer->command(QStringLiteral("Prev")); });
  connect(playButton, &QToolButton::clicked, this, &SoundTestDialog::start);
  connect(stopButton, &QToolButton::clicked, this, [this] { if (soundPlayer) soundPlayer->command(QStringLiteral("Stop")); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void SoundTestDialog::start() {
  // Each call sets the file again before sending Prev, Open and Play, so the Play button repeats
  // the same steps as the first start.
  if (!soundPlayer) return;
  soundPlayer->setFileName(m_file);
  for (const char* c : {"Prev", "Open", "Play"}) soundPlayer->command(QString::fromLatin1(c));
}

void SoundTestDialog::closeEvent(QCloseEvent* event) {
  // Tells the player to close before the window goes away; with WA_DeleteOnClose, the window and
  // its player are then deleted.
  if (soundPlayer) soundPlayer->command(QStringLiteral("Close"));
  QDialog::closeEvent(event);
}

// ---- Video ----

VideoDialog::VideoDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmVideo"), QStringLiteral("Video Clip")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  // Enter presses OK.
  okButton->setDefault(true);
  previewButton = new QPushButton(QStringLiteral("&Preview"), this);

  // The upper part (prefixes, Browse and URL) always stays visible; lower holds everything that
  // folds away.
  auto* upper = new QWidget(this);
  urlPrefixesCombo = new QComboBox(upper);
  urlPrefixesCombo->setObjectName(QStringLiteral("urlPrefixesCombo"));
  urlPrefixesCombo->setMinimumWidth(110);
  auto* prefixes = frame(QStringLiteral("URL Prefixes"), upper);
  (new QVBoxLayout(prefixes))->addWidget(urlPrefixesCombo);
  browseButton = new QPushButton(QStringLiteral("&Browse..."), upper);
  auto* urlFrame = frame(QStringLiteral("Video Clip URL"), upper);
  // Same index rule as in the sound dialog: 1 is file name only and 0 is full path.
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("Use file name only"), urlFrame);
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full path"), urlFrame);
  urlEdit = new QLineEdit(urlFrame);
  urlEdit->setObjectName(QStringLiteral("urlEdit"));
  urlEdit->setMinimumWidth(260);
  auto* urlLayout = new QGridLayout(urlFrame);
  urlLayout->addWidget(fullPathRadioButtons[1], 0, 0);
  urlLayout->addWidget(fullPathRadioButtons[0], 0, 1);
  urlLayout->addWidget(urlEdit, 1, 0, 1, 2);
  auto* upperLayout = new QHBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  auto* prefixColumn = new QVBoxLayout;
  prefixColumn->addWidget(prefixes);
  prefixColumn->addWidget(browseButton);
  prefixColumn->addStretch(1);
  upperLayout->addLayout(prefixColumn);
  upperLayout->addWidget(urlFrame, 1);

  // Everything below folds away with the arrow button.
  auto* lower = new QWidget(this);
  auto* options = frame(QStringLiteral("Video Options"), lower);
  showControlsCheckBox = new QCheckBox(QStringLiteral("Show controls?"), options);
  pageOpenCheckBox = new QCheckBox(QStringLiteral("Page opened"), options);
  mouseOverCheckBox = new QCheckBox(QStringLiteral("Mouse over top"), options);
  loopCountEdit = box(options);
  infiniteCheckBox = new QCheckBox(QStringLiteral("Infinite"), options);
  loopDelayEdit = box(options);
  auto* optionsLayout = new QGridLayout(options);
  optionsLayout->addWidget(showControlsCheckBox, 0, 0);
  optionsLayout->addWidget(new QLabel(QStringLiteral("Start when:"), options), 0, 1, Qt::AlignRight);
  optionsLayout->addWidget(pageOpenCheckBox, 0, 2);
  optionsLayout->addWidget(mouseOverCheckBox, 1, 2);
  addRow(optionsLayout, 2, 0, QStringLiteral("Loop count:"), loopCountEdit);
  optionsLayout->addWidget(infiniteCheckBox, 2, 2);
  addRow(optionsLayout, 3, 0, QStringLiteral("Loop delay:"), loopDelayEdit);
  optionsLayout->setColumnStretch(3, 1);

  pnlAdvanced = new QWidget(lower);
  pnlAdvanced->setObjectName(QStringLiteral("pnlAdvanced"));
  auto* names = frame(QString(), pnlAdvanced);
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral("Convert file name to lower case"), names);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes in path name"), names);
  auto* namesLayout = new QVBoxLayout(names);
  namesLayout->addWidget(convertToLowerCaseCheckBox);
  namesLayout->addWidget(forwardSlashesCheckBox);
  auto* sizes = frame(QString(), pnlAdvanced);
  widthEdit = box(sizes);
  heightEdit = box(sizes);
  hspaceEdit = box(sizes);
  vspaceEdit = box(sizes);
  auto* sizesLayout = new QGridLayout(sizes);
  addRow(sizesLayout, 0, 0, QStringLiteral("Width:"), widthEdit);
  addRow(sizesLayout, 0, 2, QStringLiteral("Height:"), heightEdit);
  addRow(sizesLayout, 1, 0, QStringLiteral("Hspace:"), hspaceEdit);
  addRow(sizesLayout, 1, 2, QStringLiteral("Vspace:"), vspaceEdit);
  auto* alt = frame(QString(), pnlAdvanced);
  altTextEdit = new QLineEdit(alt);
  borderEdit = box(alt);
  auto* altLayout = new QGridLayout(alt);
  altLayout->addWidget(new QLabel(QStringLiteral("Alternate text"), alt), 0, 0);
  altLayout->addWidget(altTextEdit, 1, 0, 1, 3);
  addRow(altLayout, 2, 0, QStringLiteral("Border:"), borderEdit);
  altLayout->setColumnStretch(2, 1);
  auto* alignment = frame(QStringLiteral("Video clip alignment"), pnlAdvanced);
  auto* alignLayout = new QGridLayout(alignment);
  auto* alignGroup = new QButtonGroup(alignment);
  // Makes one radio button per alignment, with its index as the group id. The buttons fill a grid
  // three rows deep, column by column, so index 4 sits at row 1, column 1. Captions come from
  // AlignmentTable, which must have at least the array's nine entries.
  for (size_t i = 0; i < clipAlignmentRadioButtons.size(); ++i) {
    clipAlignmentRadioButtons[i] = new QRadioButton(QString::fromLatin1(AlignmentTable[i].caption), alignment);
    alignGroup->addButton(clipAlignmentRadioButtons[i], int(i));
    alignLayout->addWidget(clipAlignmentRadioButtons[i], int(i % 3), int(i / 3));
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
  resizeButton = new CollapseButton(this, lower, 0, this);
  resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  auto* top = new QHBoxLayout;
  top->addWidget(closeButton);
  top->addStretch(1);
  top->addWidget(okButton);
  top->addWidget(resizeButton);
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(previewButton);
  previewRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(previewRow);
  layout->addWidget(upper);
  layout->addWidget(lower);
  layout->addStretch(1);

  // Designed state.
  fullPathRadioButtons[0]->setChecked(true);
  convertToLowerCaseCheckBox->setChecked(true);
  forwardSlashesCheckBox->setChecked(true);
  loopCountEdit->setText(QStringLiteral("1"));
  loopDelayEdit->setText(QStringLiteral("0"));
  // The prefix list depends on the program's tag style. No item is left current, so picking any
  // item, even the first, fires activated.
  for (const QString& p : urlPrefixes(program.tagStyle())) urlPrefixesCombo->addItem(p);
  urlPrefixesCombo->setCurrentIndex(-1);

  // Gives insertAtCaret the box text, the selection start (or the caret) and the selection length,
  // together with the chosen prefix. It shows the result and places the caret as returned, then
  // clears the combo again so the same prefix can be picked twice in a row.
  connect(urlPrefixesCombo, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    const int start = urlEdit->hasSelectedText() ? urlEdit->selectionStart() : urlEdit->cursorPosition();
    const int length = urlEdit->hasSelectedText() ? int(urlEdit->selectedText().size()) : 0;
    const PrefixedText r = insertAtCaret(urlEdit->text(), start, length, urlPrefixesCombo->itemText(index));
    urlEdit->setText(r.text);
    urlEdit->setCursorPosition(r.caret);
    urlPrefixesCombo->setCurrentIndex(-1);
    urlEdit->setFocus();
  });
  // Infinite is stored as a loop count of -1, which videoTag writes as LOOPCOUNT=INFINITE.
  // Unticking resets the count to 1, which videoTag leaves out.
  connect(infiniteCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    loopCountEdit->setText(on ? QStringLiteral("-1") : QStringLiteral("1"));
    loopCountEdit->setEnabled(!on);
  });
  connect(browseButton, &QPushButton::clicked, this, &VideoDialog::browse);
  connect(previewButton, &QPushButton::clicked, this, &VideoDialog::preview);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(okButton, &QPushButton::clicked, this, [this] {
    insertTag();
    close();
  });
  // The fold state is remembered as soon as it changes, not only when settings are saved.
  connect(resizeButton, &CollapseButton::collapsedChanged, this,
          [this](bool collapsed) { state(m_program).video.expanded = !collapsed; });

  VideoMemory& m = state(program).video;
  if (m.openedBefore) setDisplayFromVariables();
  // Read before openedBefore is set, so the first opening in a run always starts folded.
  const bool expanded = m.openedBefore && m.expanded;
  m.openedBefore = true;
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(!expanded);
}

void VideoDialog::setDisplayFromVariables() {
  const VideoMemory m = state(m_program).video;
  // A remembered fullPath of true selects index 0, and false selects index 1.
  fullPathRadioButtons[m.fullPath ? 0 : 1]->setChecked(true);
  convertToLowerCaseCheckBox->setChecked(m.lowerCase);
  forwardSlashesCheckBox->setChecked(m.forwardSlashes);
  showControlsCheckBox->setChecked(m.showControls);
  pageOpenCheckBox->setChecked(m.startOnOpen);
  mouseOverCheckBox->setChecked(m.startOnMouseOver);
  urlEdit->setText(m.url);
  {
    // Blocked so that the toggled handler does not overwrite the remembered count with -1 or 1;
    // the count and its enabled state are set just below.
    const QSignalBlocker quiet(infiniteCheckBox);
    infiniteCheckBox->setChecked(m.loopCount == QLatin1String("-1"));
  }
  loopCountEdit->setText(m.loopCount);
  loopCountEdit->setEnabled(m.loopCount != QLatin1String("-1"));
  loopDelayEdit->setText(m.loopDelay);
  widthEdit->setText(m.width);
  heightEdit->setText(m.height);
  hspaceEdit->setText(m.hspace);
  vspaceEdit->setText(m.vspace);
  altTextEdit->setText(m.altText);
  borderEdit->setText(m.border);
  // Only indexes 1 to 8 are restored. An index of 0 means no alignment and leaves the buttons as
  // they are.
  if (m.alignment >= 0 && size_t(m.alignment) < clipAlignmentRadioButtons.size() && m.alignment > 0)
    clipAlignmentRadioButtons[size_t(m.alignment)]->setChecked(true);
}

void VideoDialog::rememberSettings() {
  VideoMemory& m = state(m_program).video;
  m.fullPath = fullPathRadioButtons[0]->isChecked();
  m.lowerCase = convertToLowerCaseCheckBox->isChecked();
  m.forwardSlashes = forwardSlashesCheckBox->isChecked();
  m.showControls = showControlsCheckBox->isChecked();
  m.startOnOpen = pageOpenCheckBox->isChecked();
  m.startOnMouseOver = mouseOverCheckBox->isChecked();
  m.url = urlEdit->text();
  m.loopCount = loopCountEdit->text();
  m.loopDelay = loopDelayEdit->text();
  m.width = widthEdit->text();
  m.height = heightEdit->text();
  m.hspace = hspaceEdit->text();
  m.vspace = vspaceEdit->text();
  m.altText = altTextEdit->text();
  m.border = borderEdit->text();
  // Alignment 0 means none, so index 0 is never stored. The first checked button from index 1 up
  // wins, and if none is checked the value stays 0.
  m.alignment = 0;
  for (size_t i = 1; i < clipAlignmentRadioButtons.size(); ++i)
    if (clipAlignmentRadioButtons[i]->isChecked()) {
      m.alignment = qint16(i);
      break;
    }
  m.expanded = !resizeButton->collapsed();
}

void VideoDialog::insertTag() {
  // Settings are stored before the edit-window check, so OK keeps the fields even when there is
  // nowhere to insert them.
  rememberSettings();
  if (!m_host.hasActiveEditWindow()) return;
  const QString tag = videoTag(m_program.tagStyle(), state(m_program).video);
  {
    PaintingOff painting(m_host);
    m_host.insertTaggedText(tag);
  }
}

void VideoDialog::browse() {
  const QString path = pickVideoFile(m_program);
  if (path.isEmpty()) return;
  // The box text follows the dialog's "file name only" and lower-case choices; the slash choice
  // comes from the program options.
  const QString text = browsedFileText(path, fullPathRadioButtons[1]->isChecked(), m_program.options.useForwardSlashes,
                                       convertToLowerCaseCheckBox->isChecked());
  MediaState& s = state(m_program);
  s.videoBrowsedPath = path;
  s.videoBrowsedText = text;
  urlEdit->setText(text);
  // The size of the chosen file itself (the box may hold its bare name); the
  // boxes stay as they are when it cannot be told.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QSize size;
  // A missing module just leaves size empty. No error is shown, because no error string is passed
  // to the loader.
  if (MediaBackend* backend = loadMediaBackend()) size = backend->measureVideo(path, VideoMeasureTimeoutMs);
  QApplication::restoreOverrideCursor();
  // An empty size (width or height of 0 or less) keeps the width and height the user had entered.
  if (!size.isEmpty()) {
    widthEdit->setText(QString::number(size.width()));
    heightEdit->setText(QString::number(size.height()));
  }
}

void VideoDialog::preview() {
  const QString text = urlEdit->text();
  // A box holding only spaces counts as empty.
  if (text.trimmed().isEmpty()) {
    m_program.prompter().message(QStringLiteral("You haven't specified a video clip to preview yet"),
                                 QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  const MediaState& s = state(m_program);
  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MediaBackend* backend = loadMediaBackend(&error);
  // Previews the full browsed path while the box still shows the browsed text. A missing module is
  // reported as error code 1, and the loader's own message is not shown.
  const int code = backend ? backend->previewVideo(fileOfBox(text, s.videoBrowsedText, s.videoBrowsedPath), this,
                                                   VideoMeasureTimeoutMs)
                           : 1;
  QApplication::restoreOverrideCursor();
  // Any nonzero code is reported together with the box text, not the resolved path.
  if (code != 0)
    m_program.prompter().message(
        QStringLiteral("Error ") + QString::number(code) + QStringLiteral(" occurred when previewing ") + text,
        QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
}

void VideoDialog::changeEvent(QEvent* event) {
  AssistantDialog::changeEvent(event);
  // Because this dialog is not modal, focus returns to the URL box whenever it becomes the active
  // window again, for example after working in the editor.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) urlEdit->setFocus();
}

void VideoDialog::showEvent(QShowEvent* event) {
  AssistantDialog::showEvent(event);
  urlEdit->setFocus();
}

// ---- Commands ----

namespace {
// Reuses the kept dialog unless it has been deleted (the QPointer is null) or reports itself
// unloaded. In either case a fresh dialog is built, and its constructor restores the remembered
// fields.
SoundDialog& loadedSound(QPointer<SoundDialog>& slot, Program& program, AssistantHost& host) {
  if (!slot || slot->unloaded()) slot = new SoundDialog(program, host);
  return *slot;
}
}  // namespace

// Shown application-modal.
void showSoundDialog(QPointer<SoundDialog>& dialog, Program& program, AssistantHost& host) {
  SoundDialog& d = loadedSound(dialog, program, host);
  d.setWindowModality(Qt::ApplicationModal);
  d.showDialog();
}

// Inserts a sound tag from the remembered settings without showing the dialog; a freshly built
// dialog restores them in its constructor.
void applySoundTags(QPointer<SoundDialog>& dialog, Program& program, AssistantHost& host) {
  if (!host.hasActiveEditWindow()) return;
  // A guarded pointer, so the check after applying can tell whether the dialog was deleted in
  // between.
  QPointer<SoundDialog> d = &loadedSound(dialog, program, host);
  d->applyTaggedText();
  // Unloaded again unless the dialog is on the screen.
  if (d && !d->isVisible()) d->close();
}

// Same reuse rule as loadedSound, but the video dialog is shown without modality.
void showVideoDialog(QPointer<VideoDialog>& slot, Program& program, AssistantHost& host) {
  if (!slot || slot->unloaded()) slot = new VideoDialog(program, host);
  slot->showDialog();
}

}  // namespace vt
