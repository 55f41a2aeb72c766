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
#include "assistants/imagemap/pic_box.h"
#include "editor/editor_state.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"

namespace vt {
namespace {

const QString ProductTitle = QStringLiteral("Veltrane Pro");
const QString UrlFileFilter = QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*");

// Where the preview's view sits.
constexpr ViewPlacement PreviewView{184, 121.5, 50, 14, 268, 215};

// A busy pointer for a scope.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

QLineEdit* numberBox() {
  auto* box = new QLineEdit;
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(56);
  return box;
}

QString numberText(qint16 value) { return value > 0 ? QString::number(value) : QString(); }

}  // namespace

ImageDialogState& ImageDialogStateOf(Program& program) { return program.state<ImageDialogState>(); }

// ---- text prompt ----

frmTextEntry::frmTextEntry(const QString& prompt, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTextEntry"));
  setWindowTitle(ProductTitle);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  p3dPrompt = new QLabel(prompt);
  p3dPrompt->setFrameShape(QFrame::Panel);
  p3dPrompt->setFrameShadow(QFrame::Sunken);
  p3dPrompt->setMargin(4);
  Text1 = new QLineEdit;
  Command1 = new QPushButton(QStringLiteral("&OK"));
  Command1->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
  auto* row = new QHBoxLayout;
  row->addWidget(Text1, 1);
  row->addWidget(Command1);
  row->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(p3dPrompt);
  layout->addLayout(row);
  setFixedWidth(482);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  adjustSize();
  CenterOnScreen(this);
  Text1->setFocus();
}

std::optional<QString> PromptForText(Program& program, const QString& prompt, QWidget* parent) {
  frmTextEntry dialog(prompt, parent);
  if (program.prompter().runModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.Text1->text();
}

QString AnchorStartTag(Program& program, QWidget* parent) {
  const auto name = PromptForText(program, QStringLiteral("Enter name for anchor: "), parent);
  if (!name) return QString();
  return AnchorStartTagText(program.tagStyle(), *name);
}

void AnchorCommand(Program& program, AssistantHost& host) {
  const QString start = AnchorStartTag(program, host.mainWindow());
  if (start.isEmpty()) return;
  const QString end = TagCase(program, QStringLiteral("</A>"));
  ReportingErrors(program, [&] {
    PaintingOff off(host);
    host.WrapSelection(start, end);
  });
  editorState(program).LastCommand = LastCommandRecord{LastCommandAnchor, QString(), start, end};
}

// ---- preview ----

frmImagePreview::frmImagePreview(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("frmImagePreview"));
  setWindowTitle(QStringLiteral("Image Preview"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(388, 291);
  picImage = new cPicBox(this);
  picImage->setCursor(Qt::ArrowCursor);
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  picImage->attach(HScroll1, VScroll1);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  const int h = cmdOK->sizeHint().height(), w = 96, y = height() - h - 12;
  cmdCancel->setGeometry(16, y, w, h);
  cmdBrowse->setGeometry((width() - w) / 2, y, w, h);
  cmdOK->setGeometry(width() - w - 16, y, w, h);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmImagePreview::browse);

  picImage->placeView(PlaceView(PreviewView, QSize(268, 215)));
  const QString file = ImageDialogStateOf(program).chosenPictureFile;
  if (QFileInfo(file).isFile() && !load(file)) m_failed = true;
  // The exact centre of the screen.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
}

bool frmImagePreview::load(const QString& file) {
  QString error;
  if (!picImage->Load(file, &error)) {
    ShowErrorObject(m_program, error);
    picImage->clearPicture();
    return false;
  }
  picImage->placeView(PlaceView(PreviewView, picImage->pictureSize()));
  return true;
}

bool frmImagePreview::run() {
  if (m_failed) {
    // Said once; the browse is abandoned as by Cancel.
    m_program.prompter().message(QStringLiteral("Problem with picture file"),
                                 QStringLiteral("Image Error"), MsgIcon::Exclamation,
                                 MsgButtons::OK);
    return false;
  }
  return m_program.prompter().runModal(*this) == QDialog::Accepted;
}

void frmImagePreview::browse() {
  const QString file = ChooseImageFile(m_program);
  if (file.isEmpty()) return;
  ImageDialogStateOf(m_program).chosenPictureFile = file;
  load(file);
}

void frmImagePreview::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    browse();
    return;
  }
  QDialog::keyPressEvent(event);
}

// ---- image dialog ----

frmImageEntry::frmImageEntry(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program), m_state(ImageDialogStateOf(program)) {
  BusyPointer busy;
  setObjectName(QStringLiteral("frmImageEntry"));
  setWindowTitle(QStringLiteral("Display an inline image"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
  cmdOK = new QPushButton(QStringLiteral("&OK"));
  cmdOK->setDefault(true);

  // The upper panel: prefixes, Browse, Preview and the image URL.
  auto* prefixFrame = new QGroupBox(QStringLiteral("URL Prefixes"));
  lstURLPrefixes = new QComboBox;
  (new QVBoxLayout(prefixFrame))->addWidget(lstURLPrefixes);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."));
  chkPreview = new QCheckBox(QStringLiteral("&Preview"));
  auto* urlFrame = new QGroupBox(QStringLiteral("Image URL"));
  optFullPath[1] = new QRadioButton(QStringLiteral("Use file name only"));
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full path"));
  txtURL = new QLineEdit;
  chkIsMap = new QCheckBox(QStringLiteral("Ismap"));
  auto* urlGrid = new QGridLayout(urlFrame);
  urlGrid->addWidget(optFullPath[1], 0, 0);
  urlGrid->addWidget(optFullPath[0], 0, 1);
  urlGrid->addWidget(txtURL, 1, 0, 1, 2);
  urlGrid->addWidget(chkIsMap, 1, 2);
  auto* browseColumn = new QVBoxLayout;
  browseColumn->addWidget(cmdBrowse);
  browseColumn->addWidget(chkPreview);
  auto* upper = new QHBoxLayout;
  upper->addWidget(prefixFrame);
  upper->addLayout(browseColumn);
  auto* upperPanel = new QVBoxLayout;
  upperPanel->addLayout(upper);
  upperPanel->addWidget(urlFrame);

  // The part that folds away: the URL list and the attributes.
  auto* extra = new QWidget;
  auto* listFrame = new QGroupBox(QStringLiteral("You can select a URL for your image from the list"));
  lstURLs = new QComboBox;
  lstURLs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lstURLs->setMinimumContentsLength(16);
  cmdSaveFile = new QPushButton(QStringLiteral("&Save file..."));
  cmdLoadFile = new QPushButton(QStringLiteral("&Open file..."));
  auto* listRow = new QHBoxLayout(listFrame);
  listRow->addWidget(lstURLs, 1);
  listRow->addWidget(cmdSaveFile);
  listRow->addWidget(cmdLoadFile);

  txtUseMap = new QLineEdit;
  auto* caseFrame = new QGroupBox;
  chkConvertToLowerCase = new QCheckBox(QStringLiteral("Convert file name to lower case"));
  chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes in path name"));
  auto* caseColumn = new QVBoxLayout(caseFrame);
  caseColumn->addWidget(chkConvertToLowerCase);
  caseColumn->addWidget(chkForwardSlashes);
  caseColumn->addStretch();
  auto* sizeFrame = new QGroupBox;
  txtWidth = numberBox();
  txtHeight = numberBox();
  txtHspace = numberBox();
  txtVspace = numberBox();
  auto* sizeGrid = new QGridLayout(sizeFrame);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Width:")), 0, 0);
  sizeGrid->addWidget(txtWidth, 0, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Height:")), 0, 2);
  sizeGrid->addWidget(txtHeight, 0, 3);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Hspace:")), 1, 0);
  sizeGrid->addWidget(txtHspace, 1, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Vspace:")), 1, 2);
  sizeGrid->addWidget(txtVspace, 1, 3);
  auto* altFrame = new QGroupBox;
  TxtAltText = new QLineEdit;
  txtBorder = numberBox();
  auto* altGrid = new QGridLayout(altFrame);
  altGrid->addWidget(new QLabel(QStringLiteral("Alternate text")), 0, 0);
  altGrid->addWidget(TxtAltText, 1, 0);
  altGrid->addWidget(new QLabel(QStringLiteral("Border:")), 0, 1);
  altGrid->addWidget(txtBorder, 1, 1);
  altGrid->setRowStretch(2, 1);
  auto* alignFrame = new QGroupBox(QStringLiteral("Image alignment"));
  auto* alignGrid = new QGridLayout(alignFrame);
  auto* alignGroup = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    auto* option = new QRadioButton(QString::fromLatin1(ImageAlignments()[size_t(i)].caption));
    alignGroup->addButton(option, i);
    alignGrid->addWidget(option, i % 3, i / 3);
    optImagePosition[size_t(i)] = option;
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) m_state.pageAlignWord = QString::fromLatin1(ImageAlignments()[size_t(i)].pageWord);
    });
  }
  auto* mapRow = new QHBoxLayout;
  mapRow->addWidget(new QLabel(QStringLiteral("Use map:")));
  mapRow->addWidget(txtUseMap, 1);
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

  cmdResize = new CollapseButton(this, extra, 180);
  auto* top = new QHBoxLayout;
  top->addWidget(cmdCancel);
  top->addStretch();
  top->addWidget(cmdOK);
  top->addWidget(cmdResize);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(upperPanel);
  layout->addWidget(extra);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdOK, &QPushButton::clicked, this, &frmImageEntry::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmImageEntry::cancel);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmImageEntry::browse);
  connect(lstURLPrefixes, &QComboBox::activated, this, [this](int index) {
    txtURL->insert(lstURLPrefixes->itemText(index));
    txtURL->setFocus();
  });
  connect(lstURLs, &QComboBox::activated, this, &frmImageEntry::chooseURL);
  connect(cmdLoadFile, &QPushButton::clicked, this, &frmImageEntry::openURLFile);
  connect(cmdSaveFile, &QPushButton::clicked, this, &frmImageEntry::saveURLFile);
  connect(chkForwardSlashes, &QCheckBox::clicked, this,
          [this](bool on) { m_program.Options.UseForwardSlashes = on; });

  // First opening in the run: the defaults, folded, Preview on.
  if (!m_state.opened) {
    m_state.opened = true;
    m_state.attributes = ImageAttributes();
    m_state.preview = true;
    m_state.expanded = false;
  }
  chkPreview->setChecked(m_state.preview);
  for (const char* prefix : {"FILE:///", "HTTP://", "GOPHER://", "FTP://", "FILE://"})
    lstURLPrefixes->addItem(TagCase(m_program, QString::fromLatin1(prefix)));
  lstURLPrefixes->setCurrentIndex(0);
  fillURLs();

  // The record into the controls.
  const ImageAttributes& a = m_state.attributes;
  txtURL->setText(a.url);
  TxtAltText->setText(a.alt);
  optFullPath[a.fullPath ? 0 : 1]->setChecked(true);
  chkForwardSlashes->setChecked(a.forwardSlashes);
  m_program.Options.UseForwardSlashes = a.forwardSlashes;
  chkConvertToLowerCase->setChecked(a.lowerCase);
  optImagePosition[size_t(AlignmentIndex(a.align))]->setChecked(true);
  txtWidth->setText(numberText(a.width));
  txtHeight->setText(numberText(a.height));
  txtHspace->setText(numberText(a.hspace));
  txtVspace->setText(numberText(a.vspace));
  txtBorder->setText(BorderBoxText(a));
  chkIsMap->setChecked(a.ismap);
  txtUseMap->setText(a.mapName);
  txtURL->selectAll();

  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(!m_state.expanded);
  adjustSize();
  if (m_state.position) move(*m_state.position);
  else CenterOnScreen(this);
}

bool frmImageEntry::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtURL->setFocus();
  return QDialog::event(e);
}

void frmImageEntry::fillURLs() {
  lstURLs->clear();
  const QStringList& urls = m_program.state<SharedURLList>().urls;
  lstURLs->addItems(urls);
  if (!urls.isEmpty()) lstURLs->setCurrentIndex(0);
}

void frmImageEntry::chooseURL(int index) {
  if (index < 0) return;
  QString url = lstURLs->itemText(index);
  if (m_program.Options.UseForwardSlashes) url = ForwardSlashesOnly(url);
  txtURL->setText(url);
  txtURL->setFocus();
  txtURL->end(false);
}

void frmImageEntry::openURLFile() {
  const QString path = OpenFileDialog(m_program, QStringLiteral("Select an image URL File"), UrlFileFilter);
  if (path.isEmpty()) return;
  ReadSharedURLFile(m_program, path);
  fillURLs();
  if (lstURLs->count() > 0) chooseURL(0);
}

void frmImageEntry::saveURLFile() {
  const QString path =
      SaveFileDialog(m_program, QStringLiteral("Enter Name For Saved URL File"), UrlFileFilter);
  if (!path.isEmpty()) SaveSharedURLFile(m_program, path);
}

void frmImageEntry::browse() {
  QString file = ChooseImageFile(m_program);
  if (file.isEmpty()) return;
  if (chkPreview->isChecked()) {
    m_state.chosenPictureFile = file;
    frmImagePreview preview(m_program, this);
    if (!preview.run()) return;
    file = m_state.chosenPictureFile;
  }
  ImageReferenceOptions options;
  options.fileNameOnly = optFullPath[1]->isChecked();
  options.lowerCase = chkConvertToLowerCase->isChecked();
  options.forwardSlashes = m_program.Options.UseForwardSlashes;
  txtURL->setText(ImageFileReference(file, options));
  // The size from the file's header; a file that cannot be read leaves the boxes.
  const QSize size = PictureFileSize(file);
  if (size.isValid()) {
    txtWidth->setText(QString::number(size.width()));
    txtHeight->setText(QString::number(size.height()));
  }
}

void frmImageEntry::ok() {
  ImageAttributes& a = m_state.attributes;
  a.url = txtURL->text().trimmed();
  a.alt = TxtAltText->text();
  a.fullPath = optFullPath[0]->isChecked();
  a.forwardSlashes = chkForwardSlashes->isChecked();
  a.lowerCase = chkConvertToLowerCase->isChecked();
  a.align = QStringLiteral("BOTTOM");
  for (int i = 0; i < 9; ++i) {
    if (optImagePosition[size_t(i)]->isChecked()) {
      a.align = AlignmentKeyword(m_program.tagStyle(), i);
      break;
    }
  }
  a.width = ReadNumber(txtWidth->text());
  a.height = ReadNumber(txtHeight->text());
  a.hspace = ReadNumber(txtHspace->text());
  a.vspace = ReadNumber(txtVspace->text());
  ReadBorderBox(txtBorder->text(), a);
  a.ismap = chkIsMap->isChecked();
  a.mapName = txtUseMap->text();
  m_state.urlResult = txtURL->text();
  m_state.altResult = TxtAltText->text();
  if (!txtURL->text().isEmpty()) m_program.state<SharedURLList>().urls.append(txtURL->text());
  m_state.preview = chkPreview->isChecked();
  close(false);
}

void frmImageEntry::cancel() {
  m_state.urlResult = QStringLiteral("TEXT CANCELLED");
  close(true);
}

void frmImageEntry::reject() { cancel(); }

void frmImageEntry::close(bool cancelled) {
  m_state.cancelled = cancelled;
  m_state.position = pos();
  m_state.expanded = !cmdResize->collapsed();
  if (cancelled) QDialog::reject();
  else QDialog::accept();
}

QString ImageTag(Program& program, QWidget* parent) {
  frmImageEntry dialog(program, parent);
  program.prompter().runModal(dialog);
  const ImageDialogState& state = ImageDialogStateOf(program);
  if (state.cancelled) return QString();
  return ImageTagText(program.tagStyle(), state.attributes);
}

void ImageCommand(Program& program, AssistantHost& host) {
  const QString tag = ImageTag(program, host.mainWindow());
  if (tag.isEmpty()) return;
  ReportingErrors(program, [&] {
    PaintingOff off(host);
    host.InsertTaggedText(tag);
  });
  editorState(program).LastCommand = LastCommandRecord{LastCommandImage, tag, QString(), QString()};
}

std::optional<QString> ChooseImageForPage(Program& program, QWidget* parent) {
  frmImageEntry dialog(program, parent);
  program.prompter().runModal(dialog);
  const ImageDialogState& state = ImageDialogStateOf(program);
  if (state.cancelled || state.urlResult.isEmpty()) return std::nullopt;
  return state.urlResult;
}

}  // namespace vt
