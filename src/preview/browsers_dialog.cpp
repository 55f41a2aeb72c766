/*
 * The Browser list dialog copies program.browsers into two parallel list widgets, one of names and
 * one of paths, kept on the same row and the same scroll position. Adding asks for a program file
 * and then a name, double-clicking a name renames it, and removing drops the current row from both
 * lists. Closing, by the Close button or through reject (Escape or the window's close), writes the
 * lists back to program.browsers, makes the current row the test browser and emits
 * browsersChanged. showBrowsersDialog runs it modally and connects an optional callback to that
 * signal.
 */
#include "preview/browsers_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "preview/test_browser.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"

namespace vt {

BrowsersDialog::BrowsersDialog(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("BrowsersDialog"));
  setWindowTitle(QStringLiteral("Browser list"));
  const QString q = QStringLiteral("\"");
  instructionsLabel = new QLabel(
      QStringLiteral("Use the ") + q + QStringLiteral("Add browser...") + q +
          QStringLiteral(" button to select one or more browsers which you want to use for previewing") +
          QStringLiteral(" (testing) your files while you are working on them. To rename a browser which has "
                         "already been added, double-click on its name.") +
          QStringLiteral(" Note: The browsers marked with an asterisk ") + q + QLatin1Char('*') + q +
          QStringLiteral(" have been added automatically by the system."),
      this);
  instructionsLabel->setWordWrap(true);
  browserNamesList = new QListWidget(this);
  browserNamesList->setObjectName(QStringLiteral("browserNamesList"));
  browserPathsList = new QListWidget(this);
  browserPathsList->setObjectName(QStringLiteral("browserPathsList"));
  // Both lists are filled in the same order, so row i of names and row i of paths describe one
  // browser; every edit below keeps that pairing.
  for (const BrowserEntry& b : program.browsers) {
    browserNamesList->addItem(b.name);
    browserPathsList->addItem(b.path);
  }
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  addBrowserButton = new QPushButton(QStringLiteral("&Add browser..."), this);
  removeButton = new QPushButton(QStringLiteral("&Remove from list"), this);
  closeButton->setDefault(true);

  auto* lists = new QGridLayout;
  auto* nameHeading = new QLabel(QStringLiteral("Name:"), this);
  nameHeading->setBuddy(browserNamesList);
  auto* pathHeading = new QLabel(QStringLiteral("Location:"), this);
  pathHeading->setBuddy(browserPathsList);
  lists->addWidget(nameHeading, 0, 0);
  lists->addWidget(pathHeading, 0, 1);
  lists->addWidget(browserNamesList, 1, 0);
  lists->addWidget(browserPathsList, 1, 1);
  lists->setColumnStretch(0, 1);
  lists->setColumnStretch(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addBrowserButton);
  buttons->addWidget(removeButton);
  buttons->addStretch(1);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instructionsLabel);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(560, 340);
  setMinimumSize(420, 260);

  // The two lists move together: the same row selected, the same row on top.
  connect(browserNamesList, &QListWidget::currentRowChanged, this, &BrowsersDialog::selectRow);
  // Both lists report row changes to selectRow, so a selection made in either one is copied to the
  // other.
  connect(browserPathsList, &QListWidget::currentRowChanged, this, &BrowsersDialog::selectRow);
  // QScrollBar::setValue emits valueChanged only when the value actually changes, so these two
  // mirrored connections settle after one step instead of looping.
  connect(browserNamesList->verticalScrollBar(), &QScrollBar::valueChanged, browserPathsList->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(browserPathsList->verticalScrollBar(), &QScrollBar::valueChanged, browserNamesList->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(browserNamesList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { renameBrowser(browserNamesList->row(item)); });
  connect(addBrowserButton, &QPushButton::clicked, this, &BrowsersDialog::addBrowser);
  connect(removeButton, &QPushButton::clicked, this, &BrowsersDialog::removeBrowser);
  connect(closeButton, &QPushButton::clicked, this, &BrowsersDialog::closeList);
}

void BrowsersDialog::selectRow(int row) {
  // Setting a row re-emits currentRowChanged, which calls selectRow again; the inequality check
  // ends that after one pass. For example, clicking row 2 in the paths list sets row 2 in names,
  // whose signal then finds both lists at 2 and does nothing.
  for (QListWidget* list : {browserNamesList, browserPathsList})
    if (list->currentRow() != row) list->setCurrentRow(row);
}

void BrowsersDialog::addBrowser() {
  const QString path = openFileDialog(m_program, QStringLiteral("Select a browser to use as an HTML test program"),
                                      QStringLiteral("Programs (*)|*|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  const std::optional<QString> name =
      m_program.prompter().input(QStringLiteral("Enter an identifying name for this browser"),
                                 QStringLiteral("Browser name"), QString());
  // A cancelled prompt or a blank name leaves both lists untouched, so the chosen path is dropped
  // rather than added without a name.
  if (!name || name->trimmed().isEmpty()) return;
  browserNamesList->addItem(name->trimmed());
  browserPathsList->addItem(path);
}

void BrowsersDialog::renameBrowser(int row) {
  // The row comes from a double-clicked item, and the check keeps item() below from being called
  // with a row outside the list.
  if (row < 0 || row >= browserNamesList->count()) return;
  QListWidgetItem* item = browserNamesList->item(row);
  const std::optional<QString> name = m_program.prompter().input(
      QStringLiteral("Enter a new name for this browser"), QStringLiteral("Browser name"), item->text());
  if (name && !name->trimmed().isEmpty()) item->setText(name->trimmed());
}

void BrowsersDialog::removeBrowser() {
  const int row = browserNamesList->currentRow();
  if (row < 0) return;
  // takeItem hands the item to the caller, hence the delete; both lists lose the same row, so the
  // pairing holds.
  delete browserNamesList->takeItem(row);
  delete browserPathsList->takeItem(row);
}

void BrowsersDialog::closeList() {
  QVector<BrowserEntry> list;
  for (int i = 0; i < browserNamesList->count(); ++i)
    list.push_back({browserNamesList->item(i)->text(), browserPathsList->item(i)->text()});
  m_program.browsers = list;
  // The empty list is still stored above, so closing with no entries clears program.browsers.
  if (list.isEmpty()) {
    hide();
    m_program.prompter().message(
        QStringLiteral("No browsers have been selected. You will need to select at least one browser before you can "
                       "test your work."),
        QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OK);
  }
  const int row = browserNamesList->currentRow();
  // With no row selected (-1) the test browser is left unchanged.
  if (row >= 0 && row < list.size()) selectTestBrowserPath(m_program, list[row].name, list[row].path);
  Q_EMIT browsersChanged();
  done(QDialog::Accepted);
}

void showBrowsersDialog(Program& program, QWidget* owner, const std::function<void()>& changed) {
  BrowsersDialog dialog(program, owner);
  // The dialog is the context object, so the callback is disconnected when the dialog is destroyed
  // at the end of this function.
  if (changed) QObject::connect(&dialog, &BrowsersDialog::browsersChanged, &dialog, changed);
  centerOnScreen(&dialog);
  program.prompter().runModal(dialog);
}

}  // namespace vt
