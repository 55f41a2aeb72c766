/*
 * Runs the modal "URL Search" dialog over a fixed starting list. The constructor builds the option
 * controls and a list view whose model shows m_result in the chosen view part. search() reads the
 * controls through options(), filters m_start with urlSearch, stores the lines in m_result and
 * refreshes the display before any message box. restoreList puts the starting list back, and
 * resultList hands the current lines to whoever opened the dialog.
 */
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

// Title of every message box that search() shows.
const QString ProductTitle = QStringLiteral("Veltrane Pro");

// Creates a radio button owned by parent and gives it an object name, so it can be found by that
// name.
QRadioButton* radio(QWidget* parent, const QString& caption, const QString& name) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(name);
  return r;
}

}  // namespace

// m_result starts as the starting list, so before any search the display shows every line.
URLSearchDialog::URLSearchDialog(Program& program, const QStringList& start, QWidget* parent)
    : QDialog(parent), m_program(program), m_start(start), m_result(start) {
  setObjectName(QStringLiteral("URLSearchDialog"));
  setWindowTitle(QStringLiteral("URL Search"));
  setModal(true);
  setSizeGripEnabled(true);

  auto* searchFor = new QGroupBox(QStringLiteral("Search for"), this);
  auto* searchForLayout = new QHBoxLayout(searchFor);
  const char* searchCaptions[3] = {"&URLs", "Commen&ts", "URLs &or comments"};
  // Each QButtonGroup makes its buttons exclusive of one another. The containing pairs further
  // down need no group, because radio buttons with the same parent, their group box, are already
  // exclusive.
  auto* searchGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    searchRadioButtons[i] = radio(searchFor, QString::fromUtf8(searchCaptions[i]), QStringLiteral("optSearch%1").arg(i));
    searchGroup->addButton(searchRadioButtons[i]);
    searchForLayout->addWidget(searchRadioButtons[i]);
  }
  searchForLayout->addStretch();
  // The starting field is the whole line, the same as the default field of URLSearchOptions.
  searchRadioButtons[2]->setChecked(true);

  QGroupBox* textBox[2];
  for (int i = 0; i < 2; ++i) {
    textBox[i] = new QGroupBox(i == 0 ? QStringLiteral("SEARCH TEXT 1") : QStringLiteral("SEARCH TEXT 2"), this);
    searchEdits[i] = new QLineEdit(textBox[i]);
    searchEdits[i]->setObjectName(QStringLiteral("searchEdits%1").arg(i));
    containingRadioButtons[i] = radio(textBox[i], QStringLiteral("con&taining"), QStringLiteral("optContaining%1").arg(i));
    notContainingRadioButtons[i] =
        radio(textBox[i], QStringLiteral("not co&ntaining"), QStringLiteral("optNotContaining%1").arg(i));
    containingRadioButtons[i]->setChecked(true);
    auto* l = new QGridLayout(textBox[i]);
    l->addWidget(searchEdits[i], 0, 0, 1, 3);
    l->addWidget(containingRadioButtons[i], 1, 0);
    l->addWidget(notContainingRadioButtons[i], 1, 1);
    l->setColumnStretch(2, 1);
  }

  auto* joinRow = new QHBoxLayout;
  andRadioButton = radio(this, QStringLiteral("an&d"), QStringLiteral("optAnd"));
  orRadioButton = radio(this, QStringLiteral("o&r"), QStringLiteral("optOr"));
  ignoreRadioButton = radio(this, QStringLiteral("&Ignore SEARCH TEXT 2"), QStringLiteral("optIgnore"));
  auto* joinGroup = new QButtonGroup(this);
  for (QRadioButton* r : {andRadioButton, orRadioButton, ignoreRadioButton}) {
    joinGroup->addButton(r);
    joinRow->addWidget(r);
  }
  joinRow->addStretch();
  ignoreRadioButton->setChecked(true);

  caseSensitiveCheckBox = new QCheckBox(QStringLiteral("C&ase sensitive search"), this);
  caseSensitiveCheckBox->setObjectName(QStringLiteral("caseSensitiveCheckBox"));

  auto* view = new QGroupBox(QStringLiteral("View"), this);
  auto* viewLayout = new QHBoxLayout(view);
  const char* viewCaptions[3] = {"U&RLs only", "Co&mments only", "B&oth"};
  auto* viewGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    viewRadioButtons[i] = radio(view, QString::fromUtf8(viewCaptions[i]), QStringLiteral("optView%1").arg(i));
    viewGroup->addButton(viewRadioButtons[i]);
    viewLayout->addWidget(viewRadioButtons[i]);
    // Only the button that turns on rebuilds the display, so one change of view rebuilds once, not
    // once for the button turning off and once for the one turning on.
    connect(viewRadioButtons[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) rebuildDisplay();
    });
  }
  viewLayout->addStretch();

  // The model behind the list view; rebuildDisplay gives it the view part and the current result.
  m_display = new URLAssistantLists(this);
  displayList = new QListView(this);
  displayList->setObjectName(QStringLiteral("displayList"));
  displayList->setModel(m_display);
  displayList->setUniformItemSizes(true);
  displayList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  displayList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  displayList->setMinimumHeight(160);

  searchButton = new QPushButton(QStringLiteral("&Search"), this);
  searchButton->setObjectName(QStringLiteral("searchButton"));
  // As the default button, Search is pressed by Enter while a text box has focus.
  searchButton->setDefault(true);
  restoreButton = new QPushButton(QStringLiteral("Rest&ore List"), this);
  restoreButton->setObjectName(QStringLiteral("restoreButton"));
  acceptButton = new QPushButton(QStringLiteral("&Accept"), this);
  acceptButton->setObjectName(QStringLiteral("acceptButton"));
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {searchButton, restoreButton, acceptButton, cancelButton}) buttons->addWidget(b);
  buttons->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(searchFor);
  left->addWidget(textBox[0]);
  left->addLayout(joinRow);
  left->addWidget(textBox[1]);
  left->addWidget(caseSensitiveCheckBox);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view);
  layout->addWidget(displayList, 1);

  connect(searchButton, &QPushButton::clicked, this, &URLSearchDialog::search);
  connect(restoreButton, &QPushButton::clicked, this, &URLSearchDialog::restoreList);
  // Accept and Cancel only close the dialog; m_result can still be read through resultList after
  // either.
  connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // This is set after the toggled connections, so checking it already fills the display through
  // the handler above.
  viewRadioButtons[2]->setChecked(true);
  rebuildDisplay();
  resize(560, 520);
  // Runs after resize so the centring uses the 560 by 520 size.
  centerOnScreen(this);
  searchEdits[0]->setFocus();
}

// Reads the controls into the options. The last button of each set is the fallback: when neither
// of the first two is checked, the field is Both and the join is Ignore.
URLSearchOptions URLSearchDialog::options() const {
  URLSearchOptions o;
  o.field = searchRadioButtons[0]->isChecked()   ? URLSearchField::Urls
            : searchRadioButtons[1]->isChecked() ? URLSearchField::Comments
                                        : URLSearchField::Both;
  o.text1 = searchEdits[0]->text();
  o.containing1 = containingRadioButtons[0]->isChecked();
  o.join = andRadioButton->isChecked() ? URLSearchJoin::And : orRadioButton->isChecked() ? URLSearchJoin::Or : URLSearchJoin::Ignore;
  o.text2 = searchEdits[1]->text();
  o.containing2 = containingRadioButtons[1]->isChecked();
  o.caseSensitive = caseSensitiveCheckBox->isChecked();
  return o;
}

// Reads the model's rows as display text, so the lines come out cut to the chosen view part, not
// as the raw lines in m_result.
QStringList URLSearchDialog::displayed() const {
  QStringList out;
  for (int r = 0; r < m_display->rowCount(); ++r) out << m_display->data(m_display->index(r), Qt::DisplayRole).toString();
  return out;
}

// Both the view part and the list go to the model on every call, so a search, a restore or a
// change of view each shows m_result in the current view.
void URLSearchDialog::rebuildDisplay() {
  m_display->setViewPart(viewRadioButtons[0]->isChecked()   ? URLViewPart::Urls
                         : viewRadioButtons[1]->isChecked() ? URLViewPart::Comments
                                                   : URLViewPart::Both);
  m_display->setHoldList(m_result);
}

// Every search starts from m_start, not from the last result, so a second search does not narrow
// the first.
void URLSearchDialog::search() {
  const URLSearchResult r = urlSearch(m_start, options());
  // The display is refreshed before any message box. A missing-text warning therefore appears over
  // the list that the outcome leaves: the whole list for NoText1, the matches of text 1 for
  // NoText2.
  m_result = r.lines;
  rebuildDisplay();
  if (r.outcome == URLSearchOutcome::NoText1 || r.outcome == URLSearchOutcome::NoText2) {
    m_program.prompter().message(r.outcome == URLSearchOutcome::NoText1
                                     ? QStringLiteral("No text in \"SEARCH TEXT 1\"")
                                     : QStringLiteral("No text in \"SEARCH TEXT 2\""),
                                 ProductTitle, MsgIcon::Question, MsgButtons::OK);
    return;
  }
  // With text to search for, the box gives the count, or "No matching items found." when no line
  // matched.
  m_program.prompter().message(urlSearchMessage(r), ProductTitle, MsgIcon::Information, MsgButtons::OK);
}

// Brings back the starting list and leaves the options as they are.
void URLSearchDialog::restoreList() {
  m_result = m_start;
  rebuildDisplay();
}

}  // namespace vt
