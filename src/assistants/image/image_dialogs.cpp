/*
 * Runs the inline-image assistant and its helpers: a one-line text prompt used for anchor names, a
 * preview window for a picked picture, and the image dialog whose values become an IMG tag. All
 * three read and write the ImageDialogState the Program keeps for the run, so the values, the
 * folded state and the window position carry over between openings. ImageDialog::browse may open
 * the preview, which can replace chosenPictureFile. ok and cancel record the outcome through
 * close, and imageTag, imageCommand and chooseImageForPage then read that state rather than the
 * dialog's return code.
 */
#include "assistants/image/image_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/collapse_button.h"
#include "assistants/imagemap/picture_view.h"
#include "editor/editor_state.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"

namespace vt {
namespace {

// Window title of the text prompt.
const QString ProductTitle = QStringLiteral("Veltrane Pro");
const QString UrlFileFilter = QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*");

// Where the preview's view sits.
constexpr ViewPlacement PreviewView{184, 121.5, 50, 14, 268, 215};

// A busy pointer for a scope.
class BusyPointer {
 public:
  // Holds the wait cursor for the lifetime of the object. The destructor restores it on any exit
  // from the scope, including an exception.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

QLineEdit* numberBox() {
  auto* box = new QLineEdit;
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(56);
  return box;
}

// Zero or a negative value shows as an empty box.
QString numberText(qint16 value) { return value > 0 ? QString::number(value) : QString(); }

}  // namespace

// One state object per Program, shared by every opening of the image dialog and the preview.
ImageDialogState& imageDialogStateOf(Program& program) { return program.state<ImageDialogState>(); }

// ---- text prompt ----

TextEntryDialog::TextEntryDialog(const QString& prompt, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TextEntryDialog"));
  setWindowTitle(ProductTitle);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  promptLabel = new QLabel(prompt);
  promptLabel->setFrameShape(QFrame::Panel);
  promptLabel->setFrameShadow(QFrame::Sunken);
  promptLabel->setMargin(4);
  textEdit = new QLineEdit;
  okButton = new QPushButton(QStringLiteral("&OK"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"));
  auto* row = new QHBoxLayout;
  row->addWidget(textEdit, 1);
  row->addWidget(okButton);
  row->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(promptLabel);
  layout->addLayout(row);
  // The width is fixed before adjustSize, so centring uses the final size.
  setFixedWidth(482);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  adjustSize();
  centerOnScreen(this);
  textEdit->setFocus();
}

std::optional<QString> promptForText(Program& program, const QString& prompt, QWidget* parent) {
  TextEntryDialog dialog(prompt, parent);
  // Cancel gives nullopt. An accepted empty box gives an empty string, which callers can tell
  // apart from a cancel.
  if (program.prompter().runModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textEdit->text();
}

QString anchorStartTag(Program& program, QWidget* parent) {
  const auto name = promptForText(program, QStringLiteral("Enter name for anchor: "), parent);
  // Only a cancelled prompt returns empty here. An accepted empty name still goes to
  // anchorStartTagText.
  if (!name) return QString();
  return anchorStartTagText(program.tagStyle(), *name);
}

void anchorCommand(Program& program, AssistantHost& host) {
  const QString start = anchorStartTag(program, host.mainWindow());
  // An empty start tag means nothing is wrapped and the last command is left unchanged.
  if (start.isEmpty()) return;
  // The closing tag follows the program's tag case.
  const QString end = tagCase(program, QStringLiteral("</A>"));
  reportingErrors(program, [&] {
    // Painting is off only while the selection is wrapped, and any error raised inside goes to
    // reportingErrors.
    PaintingOff off(host);
    host.wrapSelection(start, end);
  });
  editorState(program).lastCommand = LastCommandRecord{LastCommandAnchor, QString(), start, end};
}

// ---- preview ----

ImagePreviewDialog::ImagePreviewDialog(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("ImagePreviewDialog"));
  setWindowTitle(QStringLiteral("Image Preview"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The buttons are placed from this fixed size: with 96-pixel buttons, Cancel sits at x 16,
  // Browse at (388-96)/2 = 146 and OK at 388-96-16 = 276, each 12 pixels above the bottom edge.
  setFixedSize(388, 291);
  imageView = new PictureView(this);
  imageView->setCursor(Qt::ArrowCursor);
  horizontalBar = new QScrollBar(Qt::Horizontal, this);
  verticalBar = new QScrollBar(Qt::Vertical, this);
  imageView->attach(horizontalBar, verticalBar);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  browseButton = new QPushButton(QStringLiteral("&Browse..."), this);
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  const int h = okButton->sizeHint().height(), w = 96, y = height() - h - 12;
  cancelButton->setGeometry(16, y, w, h);
  browseButton->setGeometry((width() - w) / 2, y, w, h);
  okButton->setGeometry(width() - w - 16, y, w, h);
  // Enter takes the picture: OK is the default and has the focus as the
  // preview opens (Cancel, first in the tab order, had it).
  okButton->setDefault(true);
  okButton->setFocus();
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(browseButton, &QPushButton::clicked, this, &ImagePreviewDialog::browse);

  // Places the view for the nominal 268 by 215 size before any picture is loaded. load places it
  // again for the real picture size.
  imageView->placeView(placeView(PreviewView, QSize(268, 215)));
  const QString file = imageDialogStateOf(program).chosenPictureFile;
  // A path that is not a file leaves the preview empty without an error. A file that fails to load
  // has already shown its error, and it sets m_failed so that run does not open the window.
  if (QFileInfo(file).isFile() && !load(file)) m_failed = true;
  // The exact centre of the screen.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
}

bool ImagePreviewDialog::load(const QString& file) {
  QString error;
  if (!imageView->load(file, &error)) {
    showErrorObject(m_program, error);
    // The failed picture is cleared so the previous one is not left on show.
    imageView->clearPicture();
    return false;
  }
  imageView->placeView(placeView(PreviewView, imageView->pictureSize()));
  return true;
}

bool ImagePreviewDialog::run() {
  // run returns false without showing the window, and the caller keeps its fields unchanged.
  if (m_failed) {
    // Said once; the browse is abandoned as by Cancel.
    m_program.prompter().message(QStringLiteral("Problem with picture file"),
                                 QStringLiteral("Image Error"), MsgIcon::Exclamation,
                                 MsgButtons::OK);
    return false;
  }
  return m_program.prompter().runModal(*this) == QDialog::Accepted;
}

void ImagePreviewDialog::browse() {
  const QString file = chooseImageFile(m_program);
  if (file.isEmpty()) return;
  // The state takes the new file before it is loaded, even if the load fails. ImageDialog::browse
  // reads the file back from the state after OK.
  imageDialogStateOf(m_program).chosenPictureFile = file;
  load(file);
}

void ImagePreviewDialog::keyPressEvent(QKeyEvent* event) {
  // Escape opens Browse instead of closing the window; only Cancel or the window's close reject
  // it.
  if (event->key() == Qt::Key_Escape) {
    browse();
    return;
  }
  QDialog::keyPressEvent(event);
}

// ---- image dialog ----

ImageDialog::ImageDialog(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program), m_state(imageDialogStateOf(program)) {
  // The wait cursor covers the whole construction, including filling the URL list.
  BusyPointer busy;
  setObjectName(QStringLiteral("ImageDialog"));
  setWindowTitle(QStringLiteral("Display an inline image"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  cancelButton = new QPushButton(QStringLiteral("&Cancel"));
  okButton = new QPushButton(QStringLiteral("&OK"));
  okButton->setDefault(true);

  // The upper panel: prefixes, Browse, Preview and the image URL.
  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefixes"));
  urlPrefixesCombo = new QComboBox;
  (new QVBoxLayout(prefixFrame))->addWidget(urlPrefixesCombo);
  browseButton = new QPushButton(QStringLiteral("&Browse..."));
  previewCheckBox = new QCheckBox(QStringLiteral("&Preview"));
  auto* urlFrame = new QGroupBox(QStringLiteral("Image URL"));
  // Index 1 is "file name only" and index 0 is "full path". The two buttons share a parent box, so
  // checking one clears the other.
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("Use file name only"));
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full path"));
  urlEdit = new QLineEdit;
  isMapCheckBox = new QCheckBox(QStringLiteral("Ismap"));
  auto* urlGrid = new QGridLayout(urlFrame);
  urlGrid->addWidget(fullPathRadioButtons[1], 0, 0);
  urlGrid->addWidget(fullPathRadioButtons[0], 0, 1);
  urlGrid->addWidget(urlEdit, 1, 0, 1, 2);
  urlGrid->addWidget(isMapCheckBox, 1, 2);
  auto* browseColumn = new QVBoxLayout;
  browseColumn->addWidget(browseButton);
  browseColumn->addWidget(previewCheckBox);
  auto* upper = new QHBoxLayout;
  upper->addWidget(prefixFrame);
  upper->addLayout(browseColumn);
  auto* upperPanel = new QVBoxLayout;
  upperPanel->addLayout(upper);
  upperPanel->addWidget(urlFrame);

  // The part that folds away: the URL list and the attributes.
  auto* extra = new QWidget;
  auto* listFrame = new QGroupBox(QStringLiteral("You can select a URL for your image from the list"));
  urlsCombo = new QComboBox;
  urlsCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  urlsCombo->setMinimumContentsLength(16);
  saveFileButton = new QPushButton(QStringLiteral("&Save file..."));
  loadFileButton = new QPushButton(QStringLiteral("&Open file..."));
  auto* listRow = new QHBoxLayout(listFrame);
  listRow->addWidget(urlsCombo, 1);
  listRow->addWidget(saveFileButton);
  listRow->addWidget(loadFileButton);

  useMapEdit = new QLineEdit;
  auto* caseFrame = new QGroupBox;
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral("Convert file name to lower case"));
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes in path name"));
  auto* caseColumn = new QVBoxLayout(caseFrame);
  caseColumn->addWidget(convertToLowerCaseCheckBox);
  caseColumn->addWidget(forwardSlashesCheckBox);
  caseColumn->addStretch();
  auto* sizeFrame = new QGroupBox;
  widthEdit = numberBox();
  heightEdit = numberBox();
  hspaceEdit = numberBox();
  vspaceEdit = numberBox();
  auto* sizeGrid = new QGridLayout(sizeFrame);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Width:")), 0, 0);
  sizeGrid->addWidget(widthEdit, 0, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Height:")), 0, 2);
  sizeGrid->addWidget(heightEdit, 0, 3);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Hspace:")), 1, 0);
  sizeGrid->addWidget(hspaceEdit, 1, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Vspace:")), 1, 2);
  sizeGrid->addWidget(vspaceEdit, 1, 3);
  auto* altFrame = new QGroupBox;
  altTextEdit = new QLineEdit;
  borderEdit = numberBox();
  auto* altGrid = new QGridLayout(altFrame);
  altGrid->addWidget(new QLabel(QStringLiteral("Alternate text")), 0, 0);
  altGrid->addWidget(altTextEdit, 1, 0);
  altGrid->addWidget(new QLabel(QStringLiteral("Border:")), 0, 1);
  altGrid->addWidget(borderEdit, 1, 1);
  altGrid->setRowStretch(2, 1);
  auto* alignFrame = new QGroupBox(QStringLiteral("Image alignment"));
  auto* alignGrid = new QGridLayout(alignFrame);
  auto* alignGroup = new QButtonGroup(this);
  // Nine alignments sit in a 3 by 3 grid, filled column by column: i%3 is the row and i/3 the
  // column. A toggle stores the alignment's page word in the state at once, not only on OK.
  for (int i = 0; i < 9; ++i) {
    auto* option = new QRadioButton(QString::fromLatin1(imageAlignments()[size_t(i)].caption));
    alignGroup->addButton(option, i);
    alignGrid->addWidget(option, i % 3, i / 3);
    imagePositionRadioButtons[size_t(i)] = option;
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) m_state.pageAlignWord = QString::fromLatin1(imageAlignments()[size_t(i)].pageWord);
    });
  }
  auto* mapRow = new QHBoxLayout;
  mapRow->addWidget(new QLabel(QStringLiteral("Use map:")));
  mapRow->addWidget(useMapEdit, 1);
  auto* attributes = new QGridLayout;
  attributes->addLayout(mapRow, 0, 0, 1, 2);
  attributes->addWidget(caseFrame, 1, 0);
  attributes->addWidget(sizeFrame, 1, 1);
  attributes->addWidget(altFrame, 2, 0);
  attributes->addWidget(alignFrame, 2, 1);
  auto* extraLayout = new QVBoxLayout(extra);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addWidget(listFrame);
  extraLayout->addLayout(attributes);

  // Folds or unfolds the extra part, which holds the URL list and the attributes.
  resizeButton = new CollapseButton(this, extra, 180);
  auto* top = new QHBoxLayout;
  top->addWidget(cancelButton);
  top->addStretch();
  top->addWidget(okButton);
  top->addWidget(resizeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(upperPanel);
  layout->addWidget(extra);
  // With a fixed-size constraint, the dialog shrinks and grows to its contents as the extra part
  // folds.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(okButton, &QPushButton::clicked, this, &ImageDialog::ok);
  connect(cancelButton, &QPushButton::clicked, this, &ImageDialog::cancel);
  connect(browseButton, &QPushButton::clicked, this, &ImageDialog::browse);
  // The chosen prefix is inserted at the cursor rather than replacing the URL.
  connect(urlPrefixesCombo, &QComboBox::activated, this, [this](int index) {
    urlEdit->insert(urlPrefixesCombo->itemText(index));
    urlEdit->setFocus();
  });
  connect(urlsCombo, &QComboBox::activated, this, &ImageDialog::chooseURL);
  connect(loadFileButton, &QPushButton::clicked, this, &ImageDialog::openURLFile);
  connect(saveFileButton, &QPushButton::clicked, this, &ImageDialog::saveURLFile);
  // The program-wide forward-slash option follows this box at once, and chooseURL and browse read
  // that option.
  connect(forwardSlashesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { m_program.options.useForwardSlashes = on; });

  // First opening in the run: the defaults, folded, Preview on.
  if (!m_state.opened) {
    m_state.opened = true;
    m_state.attributes = ImageAttributes();
    m_state.preview = true;
    m_state.expanded = false;
  }
  previewCheckBox->setChecked(m_state.preview);
  for (const char* prefix : {"FILE:///", "HTTP://", "GOPHER://", "FTP://", "FILE://"})
    urlPrefixesCombo->addItem(tagCase(m_program, QString::fromLatin1(prefix)));
  urlPrefixesCombo->setCurrentIndex(0);
  fillURLs();

  // The record into the controls.
  const ImageAttributes& a = m_state.attributes;
  urlEdit->setText(a.url);
  altTextEdit->setText(a.alt);
  fullPathRadioButtons[a.fullPath ? 0 : 1]->setChecked(true);
  forwardSlashesCheckBox->setChecked(a.forwardSlashes);
  // Keeps the program option in step with the box as the dialog opens.
  m_program.options.useForwardSlashes = a.forwardSlashes;
  convertToLowerCaseCheckBox->setChecked(a.lowerCase);
  // alignmentIndex maps the stored alignment to the radio button to check.
  imagePositionRadioButtons[size_t(alignmentIndex(a.align))]->setChecked(true);
  widthEdit->setText(numberText(a.width));
  heightEdit->setText(numberText(a.height));
  hspaceEdit->setText(numberText(a.hspace));
  vspaceEdit->setText(numberText(a.vspace));
  borderEdit->setText(borderBoxText(a));
  isMapCheckBox->setChecked(a.ismap);
  useMapEdit->setText(a.mapName);
  urlEdit->selectAll();

  // The full size is remembered while the extra part is still shown, before the dialog folds to
  // the state kept from the last close.
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(!m_state.expanded);
  adjustSize();
  // Reopens where the dialog last closed; a first opening is centred on the screen.
  if (m_state.position) move(*m_state.position);
  else centerOnScreen(this);
}

bool ImageDialog::event(QEvent* e) {
  // Every activation, including a return from the preview or a file dialog, puts the focus in the
  // URL box.
  if (e->type() == QEvent::WindowActivate) urlEdit->setFocus();
  return QDialog::event(e);
}

void ImageDialog::fillURLs() {
  // The combo box shows the shared URL list. Its first entry is selected but not copied into the
  // URL box.
  urlsCombo->clear();
  const QStringList& urls = m_program.state<SharedURLList>().urls;
  urlsCombo->addItems(urls);
  if (!urls.isEmpty()) urlsCombo->setCurrentIndex(0);
}

void ImageDialog::chooseURL(int index) {
  // A negative index means no entry was chosen, so nothing changes.
  if (index < 0) return;
  QString url = urlsCombo->itemText(index);
  if (m_program.options.useForwardSlashes) url = forwardSlashesOnly(url);
  urlEdit->setText(url);
  urlEdit->setFocus();
  urlEdit->end(false);
}

void ImageDialog::openURLFile() {
  const QString path = openFileDialog(m_program, QStringLiteral("Select an image URL File"), UrlFileFilter);
  if (path.isEmpty()) return;
  readSharedURLFile(m_program, path);
  fillURLs();
  // After a file is read, its first URL goes straight into the URL box.
  if (urlsCombo->count() > 0) chooseURL(0);
}

void ImageDialog::saveURLFile() {
  const QString path =
      saveFileDialog(m_program, QStringLiteral("Enter Name For Saved URL File"), UrlFileFilter);
  if (!path.isEmpty()) saveSharedURLFile(m_program, path);
}

void ImageDialog::browse() {
  QString file = chooseImageFile(m_program);
  if (file.isEmpty()) return;
  // With Preview on, the file passes through the state so that the preview's own Browse can
  // replace it. A cancelled or failed preview leaves every box unchanged.
  if (previewCheckBox->isChecked()) {
    m_state.chosenPictureFile = file;
    ImagePreviewDialog preview(m_program, this);
    if (!preview.run()) return;
    file = m_state.chosenPictureFile;
  }
  ImageReferenceOptions options;
  // The options come from the controls, except forward slashes, which come from the program option
  // the checkbox keeps in step.
  options.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  options.lowerCase = convertToLowerCaseCheckBox->isChecked();
  options.forwardSlashes = m_program.options.useForwardSlashes;
  urlEdit->setText(imageFileReference(file, options));
  // The size from the file's header; a file that cannot be read leaves the boxes.
  const QSize size = pictureFileSize(file);
  // An unreadable header gives an invalid size, and the width and height boxes keep their values.
  if (size.isValid()) {
    widthEdit->setText(QString::number(size.width()));
    heightEdit->setText(QString::number(size.height()));
  }
}

void ImageDialog::ok() {
  ImageAttributes& a = m_state.attributes;
  a.url = urlEdit->text().trimmed();
  a.alt = altTextEdit->text();
  a.fullPath = fullPathRadioButtons[0]->isChecked();
  a.forwardSlashes = forwardSlashesCheckBox->isChecked();
  a.lowerCase = convertToLowerCaseCheckBox->isChecked();
  // BOTTOM is used when no alignment is checked. Otherwise alignmentKeyword gives the word for the
  // checked index.
  a.align = QStringLiteral("BOTTOM");
  for (int i = 0; i < 9; ++i) {
    if (imagePositionRadioButtons[size_t(i)]->isChecked()) {
      a.align = alignmentKeyword(m_program.tagStyle(), i);
      break;
    }
  }
  // readNumber turns each box's text into the stored value; numberText writes values of 0 or less
  // back as empty boxes.
  a.width = readNumber(widthEdit->text());
  a.height = readNumber(heightEdit->text());
  a.hspace = readNumber(hspaceEdit->text());
  a.vspace = readNumber(vspaceEdit->text());
  readBorderBox(borderEdit->text(), a);
  a.ismap = isMapCheckBox->isChecked();
  a.mapName = useMapEdit->text();
  // urlResult keeps the URL box text as typed, while a.url keeps it trimmed.
  m_state.urlResult = urlEdit->text();
  m_state.altResult = altTextEdit->text();
  // Each OK with a URL appends it to the shared list, so later openings list it.
  if (!urlEdit->text().isEmpty()) m_program.state<SharedURLList>().urls.append(urlEdit->text());
  m_state.preview = previewCheckBox->isChecked();
  close(false);
}

void ImageDialog::cancel() {
  // The marker text is set alongside cancelled. chooseImageForPage and imageTag check cancelled
  // first, so the marker is never returned.
  m_state.urlResult = QStringLiteral("TEXT CANCELLED");
  close(true);
}

// Escape and the window's close button go through cancel, so the state is marked as cancelled and
// the position is kept.
void ImageDialog::reject() { cancel(); }

// Stores the position and the folded state for the next opening before the dialog ends with accept
// or reject.
void ImageDialog::close(bool cancelled) {
  m_state.cancelled = cancelled;
  m_state.position = pos();
  m_state.expanded = !resizeButton->collapsed();
  if (cancelled) QDialog::reject();
  else QDialog::accept();
}

QString imageTag(Program& program, QWidget* parent) {
  ImageDialog dialog(program, parent);
  // The dialog's result code is ignored; the state's cancelled flag set by close decides the
  // outcome.
  program.prompter().runModal(dialog);
  const ImageDialogState& state = imageDialogStateOf(program);
  // Cancel gives an empty tag, which imageCommand treats as nothing to insert.
  if (state.cancelled) return QString();
  return imageTagText(program.tagStyle(), state.attributes);
}

void imageCommand(Program& program, AssistantHost& host) {
  const QString tag = imageTag(program, host.mainWindow());
  if (tag.isEmpty()) return;
  reportingErrors(program, [&] {
    PaintingOff off(host);
    host.insertTaggedText(tag);
  });
  // The tag just inserted is kept in the editor state as the last command.
  editorState(program).lastCommand = LastCommandRecord{LastCommandImage, tag, QString(), QString()};
}

std::optional<QString> chooseImageForPage(Program& program, QWidget* parent) {
  ImageDialog dialog(program, parent);
  program.prompter().runModal(dialog);
  const ImageDialogState& state = imageDialogStateOf(program);
  // Returns nullopt for a cancel and also for an OK with an empty URL box.
  if (state.cancelled || state.urlResult.isEmpty()) return std::nullopt;
  return state.urlResult;
}

}  // namespace vt
