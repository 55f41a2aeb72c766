/*
 * Runs the WWW page creator: a modal dialog that collects the page entries, then a build that puts
 * the page text into a new edit window. The dialog refills itself from the program-wide
 * PageCreatorState and writes its entries back there in done(), on Close as well as on Create.
 * autoPageCreateCommand destroys the dialog before it calls buildBrowserPage, which reads those
 * stored entries. The state's lastPage and pageBeforeAppend let an append be taken back once
 * through undoLastAppend. Both paths that open windows turn the start-template option off for as
 * long as they run.
 */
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

// Shows the wait cursor for its lifetime; the destructor restores it on every way out of the
// scope, an exception included.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// The start template stays out of the page creator's windows and comes back
// however the building ends.
class StartTemplateOff {
 public:
  // Saves the option and clears it; the destructor puts the saved value back. Copying is deleted
  // so that the value is restored exactly once.
  explicit StartTemplateOff(Program& program)
      : m_program(program), m_saved(program.options.insertStartTemplate) {
    program.options.insertStartTemplate = false;
  }
  ~StartTemplateOff() { m_program.options.insertStartTemplate = m_saved; }
  StartTemplateOff(const StartTemplateOff&) = delete;
  StartTemplateOff& operator=(const StartTemplateOff&) = delete;

 private:
  Program& m_program;
  bool m_saved;
};

// Opens a window and puts the text in; false when no window could be opened.
bool pageIntoNewWindow(Program& program, PageWindows& windows, const QString& text) {
  // An unset newDocument function and one that returns false are both reported as no window.
  if (!windows.newDocument || !windows.newDocument()) {
    showErrorText(program, QStringLiteral("Unable to open a new edit window"));
    return false;
  }
  PaintingOff off(windows.host);
  windows.host.insertTaggedText(text);
  return true;
}

}  // namespace

// The state belongs to the program, so it outlives each dialog and carries entries and pages from
// one opening to the next.
PageCreatorState& pageCreatorStateOf(Program& program) { return program.state<PageCreatorState>(); }

void buildBrowserPage(Program& program, PageWindows& windows, bool append) {
  PageCreatorState& s = pageCreatorStateOf(program);
  const PageEntries& e = s.entries;
  StartTemplateOff templateOff(program);
  BusyPointer busy;
  reportingErrors(program, [&] {
    // With no page made before, a checked Append box still gives a new page. An append keeps the
    // page as it was so undo can return to it; a new page clears the last page and disables undo.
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
      // A URL file that yields no links is reported, and the page is still built, just without a
      // list.
      const QStringList links = urlEntriesToLinks(readURLFile(urlFile));
      if (links.isEmpty())
        program.prompter().message(urlFile + QStringLiteral(" could not be converted to HTML."),
                                   QStringLiteral("VELTRANE"), MsgIcon::Exclamation, MsgButtons::OK);
      else
        lines = linkLinesText(program, links, e.doubleSpace);
    }
    // The builder runs only when there are link lines; it records the list kind as the editor's
    // last command before building the items in the program's tag style.
    const QString list = pageListText(lines, e.listStyle, [&](const QString& t, const QString& kind) {
      // A list made here can be repeated as the list commands are.
      editorState(program).lastCommand =
          LastCommandRecord{kind.toUpper() == QLatin1String("UL") ? 6 : 5, QString(), QString(), QString()};
      return listItemsText(program.tagStyle(), t, kind);
    });
    // The ALT text and alignment are those last chosen in the image dialog, not entries of this
    // dialog.
    const ImageDialogState& image = imageDialogStateOf(program);
    const PageImageChoice choice{image.altResult, image.pageAlignWord};
    const QString text = appending ? appendedPageText(program, s.lastPage, e, choice, list)
                                   : newPageText(program, e, choice, list);
    // When no window opens, lastPage and pageBeforeAppend keep their earlier values.
    if (!pageIntoNewWindow(program, windows, text)) return;
    s.lastPage = text;
    // After a new page, an undo of a later append returns to this page.
    if (!appending) s.pageBeforeAppend = text;
  });
}

PageCreatorDialog::PageCreatorDialog(Program& program, PageWindows windows, QWidget* parent)
    : QDialog(parent),
      m_program(program),
      m_windows(std::move(windows)),
      m_state(pageCreatorStateOf(program)),
      m_caption(Caption) {
  setObjectName(QStringLiteral("PageCreatorDialog"));
  setWindowTitle(Caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  titleEdit = new QLineEdit;
  imageButton = new QPushButton(QStringLiteral("I&mage..."));
  imageFileEdit = new QLineEdit;
  heading1Edit = new QLineEdit;
  subHeadEdit = new QLineEdit;
  descriptiveTextEdit = new QPlainTextEdit;
  descriptiveTextEdit->setTabChangesFocus(true);
  // The text box is fixed at six text lines high.
  descriptiveTextEdit->setFixedHeight(6 * fontMetrics().lineSpacing());
  // The three boxes differ only in their mnemonic letter; their index matches
  // PageEntries::separators.
  separatorCheckBoxes[0] = new QCheckBox(QStringLiteral("Horizontal L&ine"));
  separatorCheckBoxes[1] = new QCheckBox(QStringLiteral("Horizontal Li&ne"));
  separatorCheckBoxes[2] = new QCheckBox(QStringLiteral("Horizontal Lin&e"));
  loadFromTextFileButton = new QPushButton(QStringLiteral("Use &text from File ..."));
  selectURLFileButton = new QPushButton(QStringLiteral("&Select URL File..."));
  urlFileNameEdit = new QLineEdit;
  buildURLFileButton = new QPushButton(QStringLiteral("Create &URL File..."));
  unnumberedRadioButton = new QRadioButton(QStringLiteral("&Unnumbered List"));
  numberedRadioButton = new QRadioButton(QStringLiteral("&Numbered List"));
  useSpacesCheckBox = new QCheckBox(QStringLiteral("&Double Space"));
  appendPageCheckBox = new QCheckBox(QStringLiteral("&Append to previous page"));
  undoLastAppendButton = new QPushButton(QStringLiteral("&Undo Last Append"));
  createPageButton = new QPushButton(QStringLiteral("Create &Browser Page"));
  createPageButton->setDefault(true);
  exitButton = new QPushButton(QStringLiteral("&Close"));
  p3DStatus = new QLabel;
  p3DStatus->setFrameShape(QFrame::Panel);
  p3DStatus->setFrameShadow(QFrame::Sunken);
  p3DStatus->setMinimumHeight(fontMetrics().lineSpacing() + 8);

  // Column 0 holds labels, column 1 the entries (stretching, at least 300 pixels), column 2 the
  // check boxes and buttons. The descriptive text spans two rows, so the load button sits under
  // the third separator box.
  auto* entries = new QGridLayout;
  int row = 0;
  auto label = [](const char* text) { return new QLabel(QString::fromLatin1(text)); };
  entries->addWidget(label("HTML Document Title:"), row, 0);
  entries->addWidget(titleEdit, row++, 1, 1, 2);
  entries->addWidget(imageButton, row, 0);
  entries->addWidget(imageFileEdit, row++, 1, 1, 2);
  entries->addWidget(label("Main Heading:"), row, 0);
  entries->addWidget(heading1Edit, row, 1);
  entries->addWidget(separatorCheckBoxes[0], row++, 2);
  entries->addWidget(label("Subheading:"), row, 0);
  entries->addWidget(subHeadEdit, row, 1);
  entries->addWidget(separatorCheckBoxes[1], row++, 2);
  entries->addWidget(label("Descriptive Text:"), row, 0, Qt::AlignTop);
  entries->addWidget(descriptiveTextEdit, row, 1, 2, 1);
  entries->addWidget(separatorCheckBoxes[2], row++, 2, Qt::AlignTop);
  entries->addWidget(loadFromTextFileButton, row++, 2, Qt::AlignBottom);
  entries->addWidget(label("URL File:"), row, 0);
  entries->addWidget(urlFileNameEdit, row, 1);
  entries->addWidget(selectURLFileButton, row++, 2);
  entries->addWidget(buildURLFileButton, row++, 2);
  entries->setColumnStretch(1, 1);
  entries->setColumnMinimumWidth(1, 300);

  auto* listFrame = new QGroupBox(QStringLiteral("URL list"));
  auto* listRow = new QHBoxLayout(listFrame);
  listRow->addWidget(unnumberedRadioButton);
  listRow->addWidget(numberedRadioButton);
  listRow->addWidget(useSpacesCheckBox);
  listRow->addStretch();
  auto* appendRow = new QHBoxLayout;
  appendRow->addWidget(appendPageCheckBox);
  appendRow->addStretch();
  appendRow->addWidget(undoLastAppendButton);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(createPageButton);
  buttons->addStretch();
  buttons->addWidget(exitButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(entries);
  layout->addWidget(listFrame);
  layout->addLayout(appendRow);
  layout->addLayout(buttons);
  layout->addWidget(p3DStatus);

  // A selected list style is cleared by clicking it again: neither gives plain lines.
  for (QRadioButton* option : {unnumberedRadioButton, numberedRadioButton}) {
    // Not auto-exclusive, so both can be unchecked, which entries() reads as plain link lines.
    option->setAutoExclusive(false);
    connect(option, &QRadioButton::clicked, this, [this, option](bool on) {
      // Checking one unchecks the other; clicking the checked one leaves it off, and then neither
      // is checked.
      if (on) (option == unnumberedRadioButton ? numberedRadioButton : unnumberedRadioButton)->setChecked(false);
    });
  }

  hint(titleEdit, "Enter title of HTML document");
  hint(imageButton, "Insert an image");
  hint(imageFileEdit, "Insert an image");
  hint(heading1Edit, "Enter main heading of HTML document");
  for (QCheckBox* c : separatorCheckBoxes) hint(c, "Insert a separator line after the text");
  hint(subHeadEdit, "Enter subheading or descriptive title of HTML document");
  hint(descriptiveTextEdit, "Enter plain text to be displayed with the URL list.");
  hint(loadFromTextFileButton, "Load text from a file into the 'Descriptive Text' box");
  hint(selectURLFileButton, "Select name of file containing URLs to be displayed");
  hint(urlFileNameEdit, "Enter or change name of file containing URLs to be displayed");
  hint(buildURLFileButton, "Open module that permits editing and creating URL files");
  hint(unnumberedRadioButton, "Format URL links as an indented (unnumbered) list");
  hint(numberedRadioButton, "Format URL links as an indented numbered list");
  hint(useSpacesCheckBox, "Insert a blank line between listed URL links");
  hint(appendPageCheckBox,
       "Create and, in a new text window, append the HTML text for this page to the previous page");
  hint(undoLastAppendButton,
       "Remove last appended section, recreate page and load the HTML text into a new text edit window");
  hint(createPageButton, "Create and load the HTML text for the page into a text edit window");
  hint(exitButton, "Close this form and return to edit mode");

  connect(createPageButton, &QPushButton::clicked, this, &PageCreatorDialog::createPage);
  connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(undoLastAppendButton, &QPushButton::clicked, this, &PageCreatorDialog::undoLastAppend);
  connect(loadFromTextFileButton, &QPushButton::clicked, this, &PageCreatorDialog::loadTextFile);
  connect(selectURLFileButton, &QPushButton::clicked, this, &PageCreatorDialog::selectURLFile);
  connect(imageButton, &QPushButton::clicked, this, &PageCreatorDialog::chooseImage);
  // The URL manager returns the file it handed over. When this dialog is not active at that
  // moment, the name waits in m_handedURLFile until event() sees the window activate again.
  connect(buildURLFileButton, &QPushButton::clicked, this, [this] {
    if (!m_state.openURLManager) return;
    // The file handed over goes into the box once this dialog is active again.
    m_handedURLFile = m_state.openURLManager();
    if (isActiveWindow() && !m_handedURLFile.isEmpty())
      urlFileNameEdit->setText(std::exchange(m_handedURLFile, QString()));
  });
  // Without a URL manager the button is disabled, so the handler above never runs with an unset
  // function.
  buildURLFileButton->setEnabled(bool(m_state.openURLManager));

  // The entries of the last opening, from the second opening on.
  if (m_state.shownBefore) {
    const PageEntries& e = m_state.entries;
    titleEdit->setText(e.title);
    imageFileEdit->setText(e.imageFile);
    heading1Edit->setText(e.heading1);
    subHeadEdit->setText(e.subHead);
    descriptiveTextEdit->setPlainText(e.descriptiveText);
    urlFileNameEdit->setText(e.urlFileName);
    for (int i = 0; i < 3; ++i) separatorCheckBoxes[size_t(i)]->setChecked(e.separators[size_t(i)]);
    unnumberedRadioButton->setChecked(e.listStyle == PageListStyle::Unnumbered);
    numberedRadioButton->setChecked(e.listStyle == PageListStyle::Numbered);
    useSpacesCheckBox->setChecked(e.doubleSpace);
  } else {
    unnumberedRadioButton->setChecked(true);
  }
  m_state.shownBefore = true;
  // The Append box is never restored; each opening starts with a new page.
  appendPageCheckBox->setChecked(false);
  // Undo is offered only while the last build was an append not yet undone.
  undoLastAppendButton->setEnabled(m_state.undoAvailable);
  // The dialog watches itself so that the pointer entering its own area clears the status line.
  installEventFilter(this);
  adjustSize();
  centerOnScreen(this);
}

PageCreatorDialog::~PageCreatorDialog() { m_state.open = false; }

// Stores the hint on the control and watches it; eventFilter shows the hint when the pointer
// enters that control.
void PageCreatorDialog::hint(QWidget* control, const char* text) {
  control->setProperty("vtStatusHint", QString::fromLatin1(text));
  control->installEventFilter(this);
}

QString PageCreatorDialog::statusText() const { return p3DStatus->text(); }

// Only Enter events are looked at, and they are always passed on, never consumed.
bool PageCreatorDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    if (watched == this) p3DStatus->clear();
    else p3DStatus->setText(watched->property("vtStatusHint").toString());
  }
  return QDialog::eventFilter(watched, e);
}

// Each activation focuses the title and fills in a URL file handed over while the dialog was
// inactive.
bool PageCreatorDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    m_state.open = true;
    titleEdit->setFocus();
    if (!m_handedURLFile.isEmpty()) urlFileNameEdit->setText(std::exchange(m_handedURLFile, QString()));
  }
  return QDialog::event(e);
}

// While minimized the window carries a short title; the title from before minimizing comes back on
// restore.
void PageCreatorDialog::changeEvent(QEvent* e) {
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

// done() runs for accept and reject alike, so entries are kept even when the dialog is closed
// without creating a page.
void PageCreatorDialog::done(int result) {
  rememberEntries();
  m_state.open = false;
  QDialog::done(result);
}

// A list style comes from the radio buttons: neither checked gives Plain.
PageEntries PageCreatorDialog::entries() const {
  PageEntries e;
  e.title = titleEdit->text();
  e.imageFile = imageFileEdit->text();
  e.heading1 = heading1Edit->text();
  e.subHead = subHeadEdit->text();
  e.descriptiveText = descriptiveTextEdit->toPlainText();
  e.urlFileName = urlFileNameEdit->text();
  for (int i = 0; i < 3; ++i) e.separators[size_t(i)] = separatorCheckBoxes[size_t(i)]->isChecked();
  e.listStyle = unnumberedRadioButton->isChecked() ? PageListStyle::Unnumbered
                : numberedRadioButton->isChecked() ? PageListStyle::Numbered
                                           : PageListStyle::Plain;
  e.doubleSpace = useSpacesCheckBox->isChecked();
  return e;
}

bool PageCreatorDialog::appendChecked() const { return appendPageCheckBox->isChecked(); }

void PageCreatorDialog::rememberEntries() { m_state.entries = entries(); }

// A named URL file must exist before the dialog closes; an empty name is accepted and gives a page
// without a list.
void PageCreatorDialog::createPage() {
  const QString path = urlFileNameEdit->text().trimmed();
  if (!path.isEmpty() && !QFileInfo(path).isFile()) {
    m_program.prompter().message(QStringLiteral("Cannot find URL file \"") + path + QStringLiteral("\"."),
                                 windowTitle(), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  accept();
}

// Puts back the page from before the last append and shows it in a new window. Undo is then
// disabled, also when that window could not be opened, so one append is undone at most once.
void PageCreatorDialog::undoLastAppend() {
  if (!m_state.undoAvailable) return;
  reportingErrors(m_program, [&] {
    m_state.lastPage = m_state.pageBeforeAppend;
    // The restored page is a whole page: no start template around it.
    StartTemplateOff templateOff(m_program);
    pageIntoNewWindow(m_program, m_windows, m_state.lastPage);
  });
  m_state.undoAvailable = false;
  undoLastAppendButton->setEnabled(false);
}

void PageCreatorDialog::loadTextFile() {
  const QString path = openFileDialog(m_program, QStringLiteral("Select Text File"),
                                      QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  if (!info.isFile()) {
    showErrorObject(m_program, QStringLiteral("\"") + path + QStringLiteral("\" is not a file."));
    return;
  }
  // Files above MaxDescriptiveTextBytes are refused before any reading.
  if (info.size() > MaxDescriptiveTextBytes) {
    m_program.prompter().message(QStringLiteral("Sorry...File is too large. Unable to load."),
                                 QStringLiteral("Veltrane Pro"), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  QString text, error;
  if (!readTextFile(path, &text, nullptr, &error)) {
    showErrorObject(m_program, error);
    return;
  }
  // The text is normalised to CR LF lines and then back to LF for the text box, so lone CRs become
  // line breaks and the text ends with a line end.
  descriptiveTextEdit->setPlainText(descriptiveTextFromFile(text).replace(QStringLiteral("\r\n"),
                                                                         QStringLiteral("\n")));
}

void PageCreatorDialog::selectURLFile() {
  const QString path = openFileDialog(
      m_program, QStringLiteral("Select an Veltrane URL file"),
      QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
  if (!path.isEmpty()) urlFileNameEdit->setText(path);
}

void PageCreatorDialog::chooseImage() {
  // An empty optional from the image chooser leaves the image entry unchanged.
  if (const auto url = chooseImageForPage(m_program, this)) imageFileEdit->setText(*url);
}

void autoPageCreateCommand(Program& program, PageWindows windows) {
  bool create = false, append = false;
  {
    // The dialog lives only in this block, so its destructor has run and its entries are stored
    // before the page is built.
    PageCreatorDialog dialog(program, windows, windows.host.mainWindow());
    if (program.prompter().runModal(dialog) == QDialog::Accepted) {
      create = true;
      append = dialog.appendChecked();
    }
  }
  if (create) buildBrowserPage(program, windows, append);
}

}  // namespace vt
