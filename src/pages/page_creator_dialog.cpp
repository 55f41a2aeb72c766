#include "pages/page_creator_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "assistants/image/image_dialogs.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/text_codec.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"

namespace vt {
namespace {

const QString Caption = QStringLiteral("Veltrane Pro - WWW Page Creator");

class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// The start template stays out of the page creator's windows and comes back
// however the building ends.
class StartTemplateOff {
 public:
  explicit StartTemplateOff(Program& program)
      : m_program(program), m_saved(program.Options.InsertStartTemplate) {
    program.Options.InsertStartTemplate = false;
  }
  ~StartTemplateOff() { m_program.Options.InsertStartTemplate = m_saved; }
  StartTemplateOff(const StartTemplateOff&) = delete;
  StartTemplateOff& operator=(const StartTemplateOff&) = delete;

 private:
  Program& m_program;
  bool m_saved;
};

// Opens a window and puts the text in; false when no window could be opened.
bool PageIntoNewWindow(Program& program, PageWindows& windows, const QString& text) {
  if (!windows.newDocument || !windows.newDocument()) {
    ShowErrorText(program, QStringLiteral("Unable to open a new edit window"));
    return false;
  }
  PaintingOff off(windows.host);
  windows.host.InsertTaggedText(text);
  return true;
}

}  // namespace

PageCreatorState& PageCreatorStateOf(Program& program) { return program.state<PageCreatorState>(); }

void BuildBrowserPage(Program& program, PageWindows& windows, bool append) {
  PageCreatorState& s = PageCreatorStateOf(program);
  const PageEntries& e = s.entries;
  StartTemplateOff templateOff(program);
  BusyPointer busy;
  ReportingErrors(program, [&] {
    const bool appending = append && !s.lastPage.isEmpty();
    if (appending) {
      s.pageBeforeAppend = s.lastPage;
      s.undoAvailable = true;
    } else {
      s.lastPage.clear();
      s.undoAvailable = false;
    }
    QString lines;
    const QString urlFile = e.urlFileName.trimmed();
    if (!urlFile.isEmpty()) {
      const QStringList links = URLEntriesToLinks(ReadURLFile(urlFile));
      if (links.isEmpty())
        program.prompter().message(urlFile + QStringLiteral(" could not be converted to HTML."),
                                   QStringLiteral("VELTRANE"), MsgIcon::Exclamation, MsgButtons::OK);
      else
        lines = LinkLinesText(program, links, e.doubleSpace);
    }
    const QString list = PageListText(lines, e.listStyle, [&](const QString& t, const QString& kind) {
      // A list made here can be repeated as the list commands are.
      editorState(program).LastCommand =
          LastCommandRecord{kind.toUpper() == QLatin1String("UL") ? 6 : 5, QString(), QString(), QString()};
      return ListItemsText(program.tagStyle(), t, kind);
    });
    const ImageDialogState& image = ImageDialogStateOf(program);
    const PageImageChoice choice{image.altResult, image.pageAlignWord};
    const QString text = appending ? AppendedPageText(program, s.lastPage, e, choice, list)
                                   : NewPageText(program, e, choice, list);
    if (!PageIntoNewWindow(program, windows, text)) return;
    s.lastPage = text;
    if (!appending) s.pageBeforeAppend = text;
  });
}

frmAutoPageCreate::frmAutoPageCreate(Program& program, PageWindows windows, QWidget* parent)
    : QDialog(parent),
      m_program(program),
      m_windows(std::move(windows)),
      m_state(PageCreatorStateOf(program)),
      m_caption(Caption) {
  setObjectName(QStringLiteral("frmAutoPageCreate"));
  setWindowTitle(Caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  txtTitle = new QLineEdit;
  cmdImage = new QPushButton(QStringLiteral("I&mage..."));
  txtImageFile = new QLineEdit;
  txtHeading1 = new QLineEdit;
  txtSubHead = new QLineEdit;
  txtDescriptiveText = new QPlainTextEdit;
  txtDescriptiveText->setTabChangesFocus(true);
  txtDescriptiveText->setFixedHeight(6 * fontMetrics().lineSpacing());
  chkSeparator[0] = new QCheckBox(QStringLiteral("Horizontal L&ine"));
  chkSeparator[1] = new QCheckBox(QStringLiteral("Horizontal Li&ne"));
  chkSeparator[2] = new QCheckBox(QStringLiteral("Horizontal Lin&e"));
  cmdLoadFromTextFile = new QPushButton(QStringLiteral("Use &text from File ..."));
  cmdSelectURLFile = new QPushButton(QStringLiteral("&Select URL File..."));
  txtURLFileName = new QLineEdit;
  cmdBuildURLFile = new QPushButton(QStringLiteral("Create &URL File..."));
  optUnnumbered = new QRadioButton(QStringLiteral("&Unnumbered List"));
  optNumbered = new QRadioButton(QStringLiteral("&Numbered List"));
  chkUseSpaces = new QCheckBox(QStringLiteral("&Double Space"));
  chkAppendPage = new QCheckBox(QStringLiteral("&Append to previous page"));
  cmdUndoLastAppend = new QPushButton(QStringLiteral("&Undo Last Append"));
  cmdCreatePage = new QPushButton(QStringLiteral("Create &Browser Page"));
  cmdCreatePage->setDefault(true);
  cmdExit = new QPushButton(QStringLiteral("&Close"));
  p3DStatus = new QLabel;
  p3DStatus->setFrameShape(QFrame::Panel);
  p3DStatus->setFrameShadow(QFrame::Sunken);
  p3DStatus->setMinimumHeight(fontMetrics().lineSpacing() + 8);

  auto* entries = new QGridLayout;
  int row = 0;
  auto label = [](const char* text) { return new QLabel(QString::fromLatin1(text)); };
  entries->addWidget(label("HTML Document Title:"), row, 0);
  entries->addWidget(txtTitle, row++, 1, 1, 2);
  entries->addWidget(cmdImage, row, 0);
  entries->addWidget(txtImageFile, row++, 1, 1, 2);
  entries->addWidget(label("Main Heading:"), row, 0);
  entries->addWidget(txtHeading1, row, 1);
  entries->addWidget(chkSeparator[0], row++, 2);
  entries->addWidget(label("Subheading:"), row, 0);
  entries->addWidget(txtSubHead, row, 1);
  entries->addWidget(chkSeparator[1], row++, 2);
  entries->addWidget(label("Descriptive Text:"), row, 0, Qt::AlignTop);
  entries->addWidget(txtDescriptiveText, row, 1, 2, 1);
  entries->addWidget(chkSeparator[2], row++, 2, Qt::AlignTop);
  entries->addWidget(cmdLoadFromTextFile, row++, 2, Qt::AlignBottom);
  entries->addWidget(label("URL File:"), row, 0);
  entries->addWidget(txtURLFileName, row, 1);
  entries->addWidget(cmdSelectURLFile, row++, 2);
  entries->addWidget(cmdBuildURLFile, row++, 2);
  entries->setColumnStretch(1, 1);
  entries->setColumnMinimumWidth(1, 300);

  auto* listFrame = new QGroupBox(QStringLiteral("URL list"));
  auto* listRow = new QHBoxLayout(listFrame);
  listRow->addWidget(optUnnumbered);
  listRow->addWidget(optNumbered);
  listRow->addWidget(chkUseSpaces);
  listRow->addStretch();
  auto* appendRow = new QHBoxLayout;
  appendRow->addWidget(chkAppendPage);
  appendRow->addStretch();
  appendRow->addWidget(cmdUndoLastAppend);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCreatePage);
  buttons->addStretch();
  buttons->addWidget(cmdExit);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(entries);
  layout->addWidget(listFrame);
  layout->addLayout(appendRow);
  layout->addLayout(buttons);
  layout->addWidget(p3DStatus);

  // A selected list style is cleared by clicking it again: neither gives plain lines.
  for (QRadioButton* option : {optUnnumbered, optNumbered}) {
    option->setAutoExclusive(false);
    connect(option, &QRadioButton::clicked, this, [this, option](bool on) {
      if (on) (option == optUnnumbered ? optNumbered : optUnnumbered)->setChecked(false);
    });
  }

  hint(txtTitle, "Enter title of HTML document");
  hint(cmdImage, "Insert an image");
  hint(txtImageFile, "Insert an image");
  hint(txtHeading1, "Enter main heading of HTML document");
  for (QCheckBox* c : chkSeparator) hint(c, "Insert a separator line after the text");
  hint(txtSubHead, "Enter subheading or descriptive title of HTML document");
  hint(txtDescriptiveText, "Enter plain text to be displayed with the URL list.");
  hint(cmdLoadFromTextFile, "Load text from a file into the 'Descriptive Text' box");
  hint(cmdSelectURLFile, "Select name of file containing URLs to be displayed");
  hint(txtURLFileName, "Enter or change name of file containing URLs to be displayed");
  hint(cmdBuildURLFile, "Open module that permits editing and creating URL files");
  hint(optUnnumbered, "Format URL links as an indented (unnumbered) list");
  hint(optNumbered, "Format URL links as an indented numbered list");
  hint(chkUseSpaces, "Insert a blank line between listed URL links");
  hint(chkAppendPage,
       "Create and, in a new text window, append the HTML text for this page to the previous page");
  hint(cmdUndoLastAppend,
       "Remove last appended section, recreate page and load the HTML text into a new text edit window");
  hint(cmdCreatePage, "Create and load the HTML text for the page into a text edit window");
  hint(cmdExit, "Close this form and return to edit mode");

  connect(cmdCreatePage, &QPushButton::clicked, this, &frmAutoPageCreate::createPage);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdUndoLastAppend, &QPushButton::clicked, this, &frmAutoPageCreate::undoLastAppend);
  connect(cmdLoadFromTextFile, &QPushButton::clicked, this, &frmAutoPageCreate::loadTextFile);
  connect(cmdSelectURLFile, &QPushButton::clicked, this, &frmAutoPageCreate::selectURLFile);
  connect(cmdImage, &QPushButton::clicked, this, &frmAutoPageCreate::chooseImage);
  connect(cmdBuildURLFile, &QPushButton::clicked, this, [this] {
    if (!m_state.openURLManager) return;
    // The file handed over goes into the box once this dialog is active again.
    m_handedURLFile = m_state.openURLManager();
    if (isActiveWindow() && !m_handedURLFile.isEmpty())
      txtURLFileName->setText(std::exchange(m_handedURLFile, QString()));
  });
  cmdBuildURLFile->setEnabled(bool(m_state.openURLManager));

  // The entries of the last opening, from the second opening on.
  if (m_state.shownBefore) {
    const PageEntries& e = m_state.entries;
    txtTitle->setText(e.title);
    txtImageFile->setText(e.imageFile);
    txtHeading1->setText(e.heading1);
    txtSubHead->setText(e.subHead);
    txtDescriptiveText->setPlainText(e.descriptiveText);
    txtURLFileName->setText(e.urlFileName);
    for (int i = 0; i < 3; ++i) chkSeparator[size_t(i)]->setChecked(e.separators[size_t(i)]);
    optUnnumbered->setChecked(e.listStyle == PageListStyle::Unnumbered);
    optNumbered->setChecked(e.listStyle == PageListStyle::Numbered);
    chkUseSpaces->setChecked(e.doubleSpace);
  } else {
    optUnnumbered->setChecked(true);
  }
  m_state.shownBefore = true;
  chkAppendPage->setChecked(false);
  cmdUndoLastAppend->setEnabled(m_state.undoAvailable);
  installEventFilter(this);
  adjustSize();
  CenterOnScreen(this);
}

frmAutoPageCreate::~frmAutoPageCreate() { m_state.open = false; }

void frmAutoPageCreate::hint(QWidget* control, const char* text) {
  control->setProperty("vtStatusHint", QString::fromLatin1(text));
  control->installEventFilter(this);
}

QString frmAutoPageCreate::statusText() const { return p3DStatus->text(); }

bool frmAutoPageCreate::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    if (watched == this) p3DStatus->clear();
    else p3DStatus->setText(watched->property("vtStatusHint").toString());
  }
  return QDialog::eventFilter(watched, e);
}

bool frmAutoPageCreate::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    m_state.open = true;
    txtTitle->setFocus();
    if (!m_handedURLFile.isEmpty()) txtURLFileName->setText(std::exchange(m_handedURLFile, QString()));
  }
  return QDialog::event(e);
}

void frmAutoPageCreate::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) {
    if (isMinimized()) {
      m_caption = windowTitle();
      setWindowTitle(QStringLiteral("Auto Page Create"));
    } else {
      setWindowTitle(m_caption);
    }
  }
  QDialog::changeEvent(e);
}

void frmAutoPageCreate::done(int result) {
  rememberEntries();
  m_state.open = false;
  QDialog::done(result);
}

PageEntries frmAutoPageCreate::entries() const {
  PageEntries e;
  e.title = txtTitle->text();
  e.imageFile = txtImageFile->text();
  e.heading1 = txtHeading1->text();
  e.subHead = txtSubHead->text();
  e.descriptiveText = txtDescriptiveText->toPlainText();
  e.urlFileName = txtURLFileName->text();
  for (int i = 0; i < 3; ++i) e.separators[size_t(i)] = chkSeparator[size_t(i)]->isChecked();
  e.listStyle = optUnnumbered->isChecked() ? PageListStyle::Unnumbered
                : optNumbered->isChecked() ? PageListStyle::Numbered
                                           : PageListStyle::Plain;
  e.doubleSpace = chkUseSpaces->isChecked();
  return e;
}

bool frmAutoPageCreate::appendChecked() const { return chkAppendPage->isChecked(); }

void frmAutoPageCreate::rememberEntries() { m_state.entries = entries(); }

void frmAutoPageCreate::createPage() {
  const QString path = txtURLFileName->text().trimmed();
  if (!path.isEmpty() && !QFileInfo(path).isFile()) {
    m_program.prompter().message(QStringLiteral("Cannot find URL file \"") + path + QStringLiteral("\"."),
                                 windowTitle(), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  accept();
}

void frmAutoPageCreate::undoLastAppend() {
  if (!m_state.undoAvailable) return;
  ReportingErrors(m_program, [&] {
    m_state.lastPage = m_state.pageBeforeAppend;
    // The restored page is a whole page: no start template around it.
    StartTemplateOff templateOff(m_program);
    PageIntoNewWindow(m_program, m_windows, m_state.lastPage);
  });
  m_state.undoAvailable = false;
  cmdUndoLastAppend->setEnabled(false);
}

void frmAutoPageCreate::loadTextFile() {
  const QString path = OpenFileDialog(m_program, QStringLiteral("Select Text File"),
                                      QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  if (!info.isFile()) {
    ShowErrorObject(m_program, QStringLiteral("\"") + path + QStringLiteral("\" is not a file."));
    return;
  }
  if (info.size() > MaxDescriptiveTextBytes) {
    m_program.prompter().message(QStringLiteral("Sorry...File is too large. Unable to load."),
                                 QStringLiteral("Veltrane Pro"), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  QString text, error;
  if (!readTextFile(path, &text, nullptr, &error)) {
    ShowErrorObject(m_program, error);
    return;
  }
  txtDescriptiveText->setPlainText(DescriptiveTextFromFile(text).replace(QStringLiteral("\r\n"),
                                                                         QStringLiteral("\n")));
}

void frmAutoPageCreate::selectURLFile() {
  const QString path = OpenFileDialog(
      m_program, QStringLiteral("Select an Veltrane URL file"),
      QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
  if (!path.isEmpty()) txtURLFileName->setText(path);
}

void frmAutoPageCreate::chooseImage() {
  if (const auto url = ChooseImageForPage(m_program, this)) txtImageFile->setText(*url);
}

void AutoPageCreateCommand(Program& program, PageWindows windows) {
  bool create = false, append = false;
  {
    frmAutoPageCreate dialog(program, windows, windows.host.mainWindow());
    if (program.prompter().runModal(dialog) == QDialog::Accepted) {
      create = true;
      append = dialog.appendChecked();
    }
  }
  if (create) BuildBrowserPage(program, windows, append);
}

}  // namespace vt
