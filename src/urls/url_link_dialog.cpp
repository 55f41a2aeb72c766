/*
 * A modal dialog that asks for a link URL and target frame, together with the commands that put
 * the resulting link into the edit window. The constructor builds an upper part and a foldable
 * lower part, then fills the prefix combo, the shared URL list and the remembered field values
 * from LinkDialogMemory. accept stores every field and appends the URL to the shared list; reject
 * stores only the fold state and position. runLinkDialog shows the dialog modally and returns its
 * result. createURLLink and linkCommand build their tags from that result, while
 * createFormattedLink builds a link from the selected text without opening the dialog.
 */
#include "urls/url_link_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "assistants/common/collapse_button.h"
#include "editor/editor_state.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"

namespace vt {

namespace {

// The height of the folded dialog.
constexpr int CollapsedHeight = 178;

// Filter pairs separated by "|", in the form openFileDialog and saveFileDialog take; used by both
// the open and the save button.
const QString URLFileFilter = QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*");

// The busy pointer for a scope.
class BusyCursor {
 public:
  // Scope-bound override cursor: the destructor restores it however the scope is left.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QStringList URLLinkDialog::prefixes(bool lowerCase) {
  QStringList prefixes = {"HTTP://",  "HTTPS://", "MAILTO:",   "FTP://", "#",
                          "FILE://",  "FILE:///", "GOPHER://", "NEWS:",  "TELNET://",
                          "WAIS://",  "NNTP:",    "AFS://"};
  if (lowerCase)
    for (QString& p : prefixes) p = p.toLower();
  return prefixes;
}

URLLinkDialog::URLLinkDialog(Program& program, QWidget* parent) : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("URLLinkDialog"));
  setWindowTitle(QStringLiteral("Link to another file"));
  setModal(true);

  urlPrefixesCombo = new QComboBox(this);
  urlPrefixesCombo->setObjectName(QStringLiteral("urlPrefixesCombo"));
  browseButton = new QPushButton(QStringLiteral("&Browse..."), this);
  browseButton->setObjectName(QStringLiteral("browseButton"));
  urlEdit = new QLineEdit(this);
  urlEdit->setObjectName(QStringLiteral("urlEdit"));
  urlEdit->setMinimumWidth(360);
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full path"), this);
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("Use file name only"), this);
  fullPathRadioButtons[0]->setObjectName(QStringLiteral("fullPathRadioButtons0"));
  fullPathRadioButtons[1]->setObjectName(QStringLiteral("fullPathRadioButtons1"));
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));

  auto* top = new QGridLayout;
  auto* prefixLabel = new QLabel(QStringLiteral("URL Prefixes"), this);
  prefixLabel->setBuddy(urlPrefixesCombo);
  top->addWidget(prefixLabel, 0, 0);
  top->addWidget(urlPrefixesCombo, 0, 1);
  top->addWidget(browseButton, 0, 2);
  auto* urlLabel = new QLabel(QStringLiteral("Link URL"), this);
  urlLabel->setBuddy(urlEdit);
  top->addWidget(urlLabel, 1, 0);
  top->addWidget(urlEdit, 1, 1, 1, 2);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(fullPathRadioButtons[0]);
  pathRow->addWidget(fullPathRadioButtons[1]);
  pathRow->addStretch();
  top->addLayout(pathRow, 2, 1, 1, 2);
  top->setColumnStretch(1, 1);

  // The lower part, shown when the dialog is expanded.
  m_lower = new QWidget(this);
  // The button folds m_lower, using CollapsedHeight as the dialog's folded height.
  resizeButton = new CollapseButton(this, m_lower, CollapsedHeight, this);
  resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  m_lower->setObjectName(QStringLiteral("lowerPart"));
  auto* frame = new QGroupBox(QStringLiteral("You can select a URL from the list"), m_lower);
  urlsCombo = new QComboBox(frame);
  urlsCombo->setObjectName(QStringLiteral("urlsCombo"));
  urlsCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  urlsCombo->setMinimumContentsLength(30);
  loadFileButton = new QPushButton(QStringLiteral("&Open file..."), frame);
  loadFileButton->setObjectName(QStringLiteral("loadFileButton"));
  saveFileButton = new QPushButton(QStringLiteral("&Save file..."), frame);
  saveFileButton->setObjectName(QStringLiteral("saveFileButton"));
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(urlsCombo, 1);
  frameLayout->addWidget(loadFileButton);
  frameLayout->addWidget(saveFileButton);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes in path name"), m_lower);
  forwardSlashesCheckBox->setObjectName(QStringLiteral("forwardSlashesCheckBox"));
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral("Convert file name to lower case"), m_lower);
  convertToLowerCaseCheckBox->setObjectName(QStringLiteral("convertToLowerCaseCheckBox"));
  targetFrameCombo = new QComboBox(m_lower);
  targetFrameCombo->setObjectName(QStringLiteral("targetFrameCombo"));
  targetFrameCombo->setEditable(true);
  targetFrameCombo->setInsertPolicy(QComboBox::NoInsert);
  targetFrameCombo->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                            QStringLiteral("_top")});
  auto* lower = new QGridLayout(m_lower);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->addWidget(frame, 0, 0, 1, 2);
  lower->addWidget(forwardSlashesCheckBox, 1, 0, 1, 2);
  lower->addWidget(convertToLowerCaseCheckBox, 2, 0, 1, 2);
  auto* targetLabel = new QLabel(QStringLiteral("Target frame"), m_lower);
  targetLabel->setBuddy(targetFrameCombo);
  lower->addWidget(targetLabel, 3, 0);
  lower->addWidget(targetFrameCombo, 3, 1);
  lower->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(resizeButton);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_lower);
  layout->addStretch();
  layout->addLayout(buttons);

  // Filling: prefixes, the shared list, then the remembered state.
  urlPrefixesCombo->addItems(prefixes(m_program.options.lowerCaseFlag));
  // No prefix starts out selected; activating one inserts its text at the cursor in urlEdit.
  urlPrefixesCombo->setCurrentIndex(-1);
  fillURLList();
  const LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  urlEdit->setText(memory.url);
  targetFrameCombo->setEditText(memory.target);
  // The remembered fullPath flag checks the first radio button, otherwise the second.
  fullPathRadioButtons[memory.fullPath ? 0 : 1]->setChecked(true);
  forwardSlashesCheckBox->setChecked(memory.forwardSlashes);
  // The program option is set from memory when the dialog opens, so pickListItem and browse follow
  // the remembered checkbox state before it is ever clicked.
  m_program.options.useForwardSlashes = memory.forwardSlashes;
  convertToLowerCaseCheckBox->setChecked(memory.lowerCase);
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(!memory.expanded);
  urlEdit->selectAll();
  urlEdit->setFocus();

  connect(urlPrefixesCombo, &QComboBox::activated, this,
          [this](int i) { insertIntoURL(urlPrefixesCombo->itemText(i)); });
  connect(urlsCombo, &QComboBox::activated, this, [this](int i) { pickListItem(i); });
  connect(forwardSlashesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { m_program.options.useForwardSlashes = on; });
  connect(browseButton, &QPushButton::clicked, this, &URLLinkDialog::browse);
  connect(loadFileButton, &QPushButton::clicked, this, &URLLinkDialog::loadFile);
  connect(saveFileButton, &QPushButton::clicked, this, &URLLinkDialog::saveFile);
  connect(okButton, &QPushButton::clicked, this, &URLLinkDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &URLLinkDialog::reject);

  // The size is fitted to the layout first; then the last position is reused, or the dialog is
  // centred the first time it opens.
  adjustSize();
  if (memory.placed)
    move(memory.position);
  else
    centerOnScreen(this);
}

bool URLLinkDialog::expanded() const { return !resizeButton->collapsed(); }

void URLLinkDialog::fillURLList() {
  urlsCombo->clear();
  const QStringList& urls = m_program.state<SharedURLList>().urls;
  // An empty list leaves the combo empty; otherwise its first URL becomes current.
  if (urls.isEmpty()) return;
  urlsCombo->addItems(urls);
  urlsCombo->setCurrentIndex(0);
}

void URLLinkDialog::pickListItem(int index) {
  // Guards against index -1, which means no item.
  if (index < 0) return;
  QString url = urlsCombo->itemText(index);
  // When the option is on, backslashes in the picked URL are turned into forward slashes before it
  // replaces the edit text.
  if (m_program.options.useForwardSlashes) url = forwardSlashesOnly(url);
  urlEdit->setText(url);
  urlEdit->setFocus();
  // Moves the cursor to the end of the text without selecting anything.
  urlEdit->end(false);
}

void URLLinkDialog::insertIntoURL(const QString& text) {
  urlEdit->insert(text);
  urlEdit->setFocus();
}

void URLLinkDialog::browse() {
  const QString chosen = openFileDialog(
      m_program, QString(), QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
  if (chosen.isEmpty()) return;
  QString path;
  // The second radio button keeps only the file name. The lower-case checkbox then applies to
  // whatever path was chosen, so "C:\Web\Index.HTM" with both options set becomes "index.htm".
  if (fullPathRadioButtons[1]->isChecked())
    path = QFileInfo(chosen).fileName();
  else
    path = m_program.options.useForwardSlashes ? forwardSlashesOnly(chosen) : chosen;
  if (convertToLowerCaseCheckBox->isChecked()) path = path.toLower();
  insertIntoURL(path);
}

void URLLinkDialog::loadFile() {
  const QString chosen = openFileDialog(m_program, QStringLiteral("Select an image URL File"), URLFileFilter);
  if (chosen.isEmpty()) return;
  {
    BusyCursor busy;
    // readSharedURLFile shows its own warning when reading fails. The window title still becomes
    // the chosen path and the combo is refilled, from the unchanged list in that case.
    readSharedURLFile(m_program, chosen);
  }
  setWindowTitle(chosen);
  fillURLList();
}

void URLLinkDialog::saveFile() {
  const QString chosen =
      saveFileDialog(m_program, QStringLiteral("Enter Name For Saved URL File"), URLFileFilter);
  if (chosen.isEmpty()) return;
  // Write errors are reported inside saveSharedURLFile; with an empty list no file is created.
  saveSharedURLFile(m_program, chosen);
}

void URLLinkDialog::remember() {
  LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  memory.url = urlEdit->text();
  memory.target = targetFrameCombo->currentText();
  memory.fullPath = fullPathRadioButtons[0]->isChecked();
  memory.forwardSlashes = forwardSlashesCheckBox->isChecked();
  memory.lowerCase = convertToLowerCaseCheckBox->isChecked();
  memory.expanded = expanded();
  memory.placed = true;
  memory.position = pos();
}

void URLLinkDialog::accept() {
  remember();
  m_result.cancelled = false;
  // The result is trimmed, but the untrimmed text is appended to the shared list with no duplicate
  // check, so it shows up in urlsCombo the next time the dialog opens.
  m_result.url = urlEdit->text().trimmed();
  m_result.target = targetFrameCombo->currentText().trimmed();
  m_program.state<SharedURLList>().urls.append(urlEdit->text());
  QDialog::accept();
}

void URLLinkDialog::reject() {
  // Place and size are kept however the dialog closes; the texts only on OK.
  LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  memory.expanded = expanded();
  memory.placed = true;
  memory.position = pos();
  // m_result goes back to its default values, which is what callers read after Cancel.
  m_result = LinkDialogResult{};
  QDialog::reject();
}

LinkDialogResult runLinkDialog(Program& program, QWidget* parent) {
  URLLinkDialog dialog(program, parent);
  program.prompter().runModal(dialog);
  // result() is read after the modal run has ended, so it holds whatever accept or reject set.
  return dialog.result();
}

void createURLLink(Program& program, AssistantHost& host) {
  if (!editWindowReady(host)) return;
  const LinkDialogResult r = runLinkDialog(program, host.mainWindow());
  // The active edit window is checked again because it may have closed while the dialog was open.
  if (r.cancelled || !host.hasActiveEditWindow()) return;
  // The selection becomes the link text between the start tag and a closing tag cased by tagCase.
  host.insertTaggedText(linkStartTag(program, r.url, r.target) + host.selectedText() +
                        tagCase(program, QStringLiteral("</A>")));
}

void linkCommand(Program& program, AssistantHost& host) {
  if (!editWindowReady(host)) return;
  const LinkDialogResult r = runLinkDialog(program, host.mainWindow());
  if (r.cancelled || !host.hasActiveEditWindow()) return;
  const QString start = linkStartTag(program, r.url, r.target);
  const QString end = tagCase(program, QStringLiteral("</A>"));
  {
    // Painting stays off only for the wrap itself; the object restores it when the scope ends.
    PaintingOff off(host);
    host.wrapSelection(start, end);
  }
  // The tags are stored in the last-command record so the same start and end tags remain available
  // after the wrap.
  LastCommandRecord& last = editorState(program).lastCommand;
  last.code = 2;
  last.startTag = start;
  last.endTag = end;
}

void createFormattedLink(Program& program, AssistantHost& host) {
  (void)program;
  if (!editWindowReady(host)) return;
  const URLEntry parts = splitURLLine(host.selectedText());
  PaintingOff off(host);
  host.insertTaggedText(makeURLLink(parts.url, parts.description));
}

}  // namespace vt
