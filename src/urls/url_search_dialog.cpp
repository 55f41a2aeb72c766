#include "urls/url_search_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/program.h"
#include "settings/window_helpers.h"
#include "urls/url_assistant_model.h"

namespace vt {

namespace {

const QString ProductTitle = QStringLiteral("Veltrane Pro");

QRadioButton* Radio(QWidget* parent, const QString& caption, const QString& name) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(name);
  return r;
}

}  // namespace

frmURLSearch::frmURLSearch(Program& program, const QStringList& start, QWidget* parent)
    : QDialog(parent), m_program(program), m_start(start), m_result(start) {
  setObjectName(QStringLiteral("frmURLSearch"));
  setWindowTitle(QStringLiteral("URL Search"));
  setModal(true);
  setSizeGripEnabled(true);

  auto* searchFor = new QGroupBox(QStringLiteral("Search for"), this);
  auto* searchForLayout = new QHBoxLayout(searchFor);
  const char* searchCaptions[3] = {"&URLs", "Commen&ts", "URLs &or comments"};
  auto* searchGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optSearch[i] = Radio(searchFor, QString::fromUtf8(searchCaptions[i]), QStringLiteral("optSearch%1").arg(i));
    searchGroup->addButton(optSearch[i]);
    searchForLayout->addWidget(optSearch[i]);
  }
  searchForLayout->addStretch();
  optSearch[2]->setChecked(true);

  QGroupBox* textBox[2];
  for (int i = 0; i < 2; ++i) {
    textBox[i] = new QGroupBox(i == 0 ? QStringLiteral("SEARCH TEXT 1") : QStringLiteral("SEARCH TEXT 2"), this);
    txtSearch[i] = new QLineEdit(textBox[i]);
    txtSearch[i]->setObjectName(QStringLiteral("txtSearch%1").arg(i));
    optContaining[i] = Radio(textBox[i], QStringLiteral("con&taining"), QStringLiteral("optContaining%1").arg(i));
    optNotContaining[i] =
        Radio(textBox[i], QStringLiteral("not co&ntaining"), QStringLiteral("optNotContaining%1").arg(i));
    optContaining[i]->setChecked(true);
    auto* l = new QGridLayout(textBox[i]);
    l->addWidget(txtSearch[i], 0, 0, 1, 3);
    l->addWidget(optContaining[i], 1, 0);
    l->addWidget(optNotContaining[i], 1, 1);
    l->setColumnStretch(2, 1);
  }

  auto* joinRow = new QHBoxLayout;
  optAnd = Radio(this, QStringLiteral("an&d"), QStringLiteral("optAnd"));
  optOr = Radio(this, QStringLiteral("o&r"), QStringLiteral("optOr"));
  optIgnore = Radio(this, QStringLiteral("&Ignore SEARCH TEXT 2"), QStringLiteral("optIgnore"));
  auto* joinGroup = new QButtonGroup(this);
  for (QRadioButton* r : {optAnd, optOr, optIgnore}) {
    joinGroup->addButton(r);
    joinRow->addWidget(r);
  }
  joinRow->addStretch();
  optIgnore->setChecked(true);

  chkCaseSensitive = new QCheckBox(QStringLiteral("C&ase sensitive search"), this);
  chkCaseSensitive->setObjectName(QStringLiteral("chkCaseSensitive"));

  auto* view = new QGroupBox(QStringLiteral("View"), this);
  auto* viewLayout = new QHBoxLayout(view);
  const char* viewCaptions[3] = {"U&RLs only", "Co&mments only", "B&oth"};
  auto* viewGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optView[i] = Radio(view, QString::fromUtf8(viewCaptions[i]), QStringLiteral("optView%1").arg(i));
    viewGroup->addButton(optView[i]);
    viewLayout->addWidget(optView[i]);
    connect(optView[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) rebuildDisplay();
    });
  }
  viewLayout->addStretch();

  m_display = new URLAssistantLists(this);
  lstDisplay = new QListView(this);
  lstDisplay->setObjectName(QStringLiteral("lstDisplay"));
  lstDisplay->setModel(m_display);
  lstDisplay->setUniformItemSizes(true);
  lstDisplay->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstDisplay->setMinimumHeight(160);

  cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
  cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
  cmdSearch->setDefault(true);
  cmdRestore = new QPushButton(QStringLiteral("Rest&ore List"), this);
  cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdSearch, cmdRestore, cmdAccept, cmdCancel}) buttons->addWidget(b);
  buttons->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(searchFor);
  left->addWidget(textBox[0]);
  left->addLayout(joinRow);
  left->addWidget(textBox[1]);
  left->addWidget(chkCaseSensitive);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view);
  layout->addWidget(lstDisplay, 1);

  connect(cmdSearch, &QPushButton::clicked, this, &frmURLSearch::Search);
  connect(cmdRestore, &QPushButton::clicked, this, &frmURLSearch::RestoreList);
  connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  optView[2]->setChecked(true);
  rebuildDisplay();
  resize(560, 520);
  CenterOnScreen(this);
  txtSearch[0]->setFocus();
}

URLSearchOptions frmURLSearch::options() const {
  URLSearchOptions o;
  o.field = optSearch[0]->isChecked()   ? URLSearchField::Urls
            : optSearch[1]->isChecked() ? URLSearchField::Comments
                                        : URLSearchField::Both;
  o.text1 = txtSearch[0]->text();
  o.containing1 = optContaining[0]->isChecked();
  o.join = optAnd->isChecked() ? URLSearchJoin::And : optOr->isChecked() ? URLSearchJoin::Or : URLSearchJoin::Ignore;
  o.text2 = txtSearch[1]->text();
  o.containing2 = optContaining[1]->isChecked();
  o.caseSensitive = chkCaseSensitive->isChecked();
  return o;
}

QStringList frmURLSearch::displayed() const {
  QStringList out;
  for (int r = 0; r < m_display->rowCount(); ++r) out << m_display->data(m_display->index(r), Qt::DisplayRole).toString();
  return out;
}

void frmURLSearch::rebuildDisplay() {
  m_display->setViewPart(optView[0]->isChecked()   ? URLViewPart::Urls
                         : optView[1]->isChecked() ? URLViewPart::Comments
                                                   : URLViewPart::Both);
  m_display->setHoldList(m_result);
}

void frmURLSearch::Search() {
  const URLSearchResult r = URLSearch(m_start, options());
  m_result = r.lines;
  rebuildDisplay();
  if (r.outcome == URLSearchOutcome::NoText1 || r.outcome == URLSearchOutcome::NoText2) {
    m_program.prompter().message(r.outcome == URLSearchOutcome::NoText1
                                     ? QStringLiteral("No text in \"SEARCH TEXT 1\"")
                                     : QStringLiteral("No text in \"SEARCH TEXT 2\""),
                                 ProductTitle, MsgIcon::Question, MsgButtons::OK);
    return;
  }
  m_program.prompter().message(URLSearchMessage(r), ProductTitle, MsgIcon::Information, MsgButtons::OK);
}

void frmURLSearch::RestoreList() {
  m_result = m_start;
  rebuildDisplay();
}

}  // namespace vt
