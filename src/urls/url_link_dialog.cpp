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

const QString URLFileFilter = QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*");

// The busy pointer for a scope.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QStringList frmURLEntry::Prefixes(bool lowerCase) {
  QStringList prefixes = {"HTTP://",  "HTTPS://", "MAILTO:",   "FTP://", "#",
                          "FILE://",  "FILE:///", "GOPHER://", "NEWS:",  "TELNET://",
                          "WAIS://",  "NNTP:",    "AFS://"};
  if (lowerCase)
    for (QString& p : prefixes) p = p.toLower();
  return prefixes;
}

frmURLEntry::frmURLEntry(Program& program, QWidget* parent) : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("frmURLEntry"));
  setWindowTitle(QStringLiteral("Link to another file"));
  setModal(true);

  lstURLPrefixes = new QComboBox(this);
  lstURLPrefixes->setObjectName(QStringLiteral("lstURLPrefixes"));
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
  cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
  txtURL = new QLineEdit(this);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  txtURL->setMinimumWidth(360);
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full path"), this);
  optFullPath[1] = new QRadioButton(QStringLiteral("Use file name only"), this);
  optFullPath[0]->setObjectName(QStringLiteral("optFullPath0"));
  optFullPath[1]->setObjectName(QStringLiteral("optFullPath1"));
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* top = new QGridLayout;
  auto* prefixLabel = new QLabel(QStringLiteral("URL Prefixes"), this);
  prefixLabel->setBuddy(lstURLPrefixes);
  top->addWidget(prefixLabel, 0, 0);
  top->addWidget(lstURLPrefixes, 0, 1);
  top->addWidget(cmdBrowse, 0, 2);
  auto* urlLabel = new QLabel(QStringLiteral("Link URL"), this);
  urlLabel->setBuddy(txtURL);
  top->addWidget(urlLabel, 1, 0);
  top->addWidget(txtURL, 1, 1, 1, 2);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(optFullPath[0]);
  pathRow->addWidget(optFullPath[1]);
  pathRow->addStretch();
  top->addLayout(pathRow, 2, 1, 1, 2);
  top->setColumnStretch(1, 1);

  // The lower part, shown when the dialog is expanded.
  m_lower = new QWidget(this);
  cmdResize = new CollapseButton(this, m_lower, CollapsedHeight, this);
  cmdResize->setObjectName(QStringLiteral("cmdResize"));
  m_lower->setObjectName(QStringLiteral("lowerPart"));
  auto* frame = new QGroupBox(QStringLiteral("You can select a URL from the list"), m_lower);
  lstURLs = new QComboBox(frame);
  lstURLs->setObjectName(QStringLiteral("lstURLs"));
  lstURLs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lstURLs->setMinimumContentsLength(30);
  cmdLoadFile = new QPushButton(QStringLiteral("&Open file..."), frame);
  cmdLoadFile->setObjectName(QStringLiteral("cmdLoadFile"));
  cmdSaveFile = new QPushButton(QStringLiteral("&Save file..."), frame);
  cmdSaveFile->setObjectName(QStringLiteral("cmdSaveFile"));
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(lstURLs, 1);
  frameLayout->addWidget(cmdLoadFile);
  frameLayout->addWidget(cmdSaveFile);
  chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes in path name"), m_lower);
  chkForwardSlashes->setObjectName(QStringLiteral("chkForwardSlashes"));
  chkConvertToLowerCase = new QCheckBox(QStringLiteral("Convert file name to lower case"), m_lower);
  chkConvertToLowerCase->setObjectName(QStringLiteral("chkConvertToLowerCase"));
  txtTargetFrame = new QComboBox(m_lower);
  txtTargetFrame->setObjectName(QStringLiteral("txtTargetFrame"));
  txtTargetFrame->setEditable(true);
  txtTargetFrame->setInsertPolicy(QComboBox::NoInsert);
  txtTargetFrame->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                            QStringLiteral("_top")});
  auto* lower = new QGridLayout(m_lower);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->addWidget(frame, 0, 0, 1, 2);
  lower->addWidget(chkForwardSlashes, 1, 0, 1, 2);
  lower->addWidget(chkConvertToLowerCase, 2, 0, 1, 2);
  auto* targetLabel = new QLabel(QStringLiteral("Target frame"), m_lower);
  targetLabel->setBuddy(txtTargetFrame);
  lower->addWidget(targetLabel, 3, 0);
  lower->addWidget(txtTargetFrame, 3, 1);
  lower->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdResize);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_lower);
  layout->addStretch();
  layout->addLayout(buttons);

  // Filling: prefixes, the shared list, then the remembered state.
  lstURLPrefixes->addItems(Prefixes(m_program.Options.LowerCaseFlag));
  lstURLPrefixes->setCurrentIndex(-1);
  fillURLList();
  const LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  txtURL->setText(memory.url);
  txtTargetFrame->setEditText(memory.target);
  optFullPath[memory.fullPath ? 0 : 1]->setChecked(true);
  chkForwardSlashes->setChecked(memory.forwardSlashes);
  m_program.Options.UseForwardSlashes = memory.forwardSlashes;
  chkConvertToLowerCase->setChecked(memory.lowerCase);
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(!memory.expanded);
  txtURL->selectAll();
  txtURL->setFocus();

  connect(lstURLPrefixes, &QComboBox::activated, this,
          [this](int i) { insertIntoURL(lstURLPrefixes->itemText(i)); });
  connect(lstURLs, &QComboBox::activated, this, [this](int i) { pickListItem(i); });
  connect(chkForwardSlashes, &QCheckBox::clicked, this,
          [this](bool on) { m_program.Options.UseForwardSlashes = on; });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmURLEntry::Browse);
  connect(cmdLoadFile, &QPushButton::clicked, this, &frmURLEntry::LoadFile);
  connect(cmdSaveFile, &QPushButton::clicked, this, &frmURLEntry::SaveFile);
  connect(cmdOK, &QPushButton::clicked, this, &frmURLEntry::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &frmURLEntry::reject);

  adjustSize();
  if (memory.placed)
    move(memory.position);
  else
    CenterOnScreen(this);
}

bool frmURLEntry::expanded() const { return !cmdResize->collapsed(); }

void frmURLEntry::fillURLList() {
  lstURLs->clear();
  const QStringList& urls = m_program.state<SharedURLList>().urls;
  if (urls.isEmpty()) return;
  lstURLs->addItems(urls);
  lstURLs->setCurrentIndex(0);
}

void frmURLEntry::pickListItem(int index) {
  if (index < 0) return;
  QString url = lstURLs->itemText(index);
  if (m_program.Options.UseForwardSlashes) url = ForwardSlashesOnly(url);
  txtURL->setText(url);
  txtURL->setFocus();
  txtURL->end(false);
}

void frmURLEntry::insertIntoURL(const QString& text) {
  txtURL->insert(text);
  txtURL->setFocus();
}

void frmURLEntry::Browse() {
  const QString chosen = OpenFileDialog(
      m_program, QString(), QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
  if (chosen.isEmpty()) return;
  QString path;
  if (optFullPath[1]->isChecked())
    path = QFileInfo(chosen).fileName();
  else
    path = m_program.Options.UseForwardSlashes ? ForwardSlashesOnly(chosen) : chosen;
  if (chkConvertToLowerCase->isChecked()) path = path.toLower();
  insertIntoURL(path);
}

void frmURLEntry::LoadFile() {
  const QString chosen = OpenFileDialog(m_program, QStringLiteral("Select an image URL File"), URLFileFilter);
  if (chosen.isEmpty()) return;
  {
    BusyCursor busy;
    ReadSharedURLFile(m_program, chosen);
  }
  setWindowTitle(chosen);
  fillURLList();
}

void frmURLEntry::SaveFile() {
  const QString chosen =
      SaveFileDialog(m_program, QStringLiteral("Enter Name For Saved URL File"), URLFileFilter);
  if (chosen.isEmpty()) return;
  SaveSharedURLFile(m_program, chosen);
}

void frmURLEntry::remember() {
  LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  memory.url = txtURL->text();
  memory.target = txtTargetFrame->currentText();
  memory.fullPath = optFullPath[0]->isChecked();
  memory.forwardSlashes = chkForwardSlashes->isChecked();
  memory.lowerCase = chkConvertToLowerCase->isChecked();
  memory.expanded = expanded();
  memory.placed = true;
  memory.position = pos();
}

void frmURLEntry::accept() {
  remember();
  m_result.cancelled = false;
  m_result.url = txtURL->text().trimmed();
  m_result.target = txtTargetFrame->currentText().trimmed();
  m_program.state<SharedURLList>().urls.append(txtURL->text());
  QDialog::accept();
}

void frmURLEntry::reject() {
  // Place and size are kept however the dialog closes; the texts only on OK.
  LinkDialogMemory& memory = m_program.state<LinkDialogMemory>();
  memory.expanded = expanded();
  memory.placed = true;
  memory.position = pos();
  m_result = LinkDialogResult{};
  QDialog::reject();
}

LinkDialogResult RunLinkDialog(Program& program, QWidget* parent) {
  frmURLEntry dialog(program, parent);
  program.prompter().runModal(dialog);
  return dialog.result();
}

void CreateURLLink(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  const LinkDialogResult r = RunLinkDialog(program, host.mainWindow());
  if (r.cancelled || !host.hasActiveEditWindow()) return;
  host.InsertTaggedText(LinkStartTag(program, r.url, r.target) + host.selectedText() +
                        TagCase(program, QStringLiteral("</A>")));
}

void LinkCommand(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  const LinkDialogResult r = RunLinkDialog(program, host.mainWindow());
  if (r.cancelled || !host.hasActiveEditWindow()) return;
  const QString start = LinkStartTag(program, r.url, r.target);
  const QString end = TagCase(program, QStringLiteral("</A>"));
  {
    PaintingOff off(host);
    host.WrapSelection(start, end);
  }
  LastCommandRecord& last = editorState(program).LastCommand;
  last.code = 2;
  last.startTag = start;
  last.endTag = end;
}

void CreateFormattedLink(Program& program, AssistantHost& host) {
  (void)program;
  if (!EditWindowReady(host)) return;
  const URLEntry parts = SplitURLLine(host.selectedText());
  PaintingOff off(host);
  host.InsertTaggedText(MakeURLLink(parts.url, parts.description));
}

}  // namespace vt
