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

frmBrowsers::frmBrowsers(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("frmBrowsers"));
  setWindowTitle(QStringLiteral("Browser list"));
  const QString q = QStringLiteral("\"");
  lblInstructions = new QLabel(
      QStringLiteral("Use the ") + q + QStringLiteral("Add browser...") + q +
          QStringLiteral(" button to select one or more browsers which you want to use for previewing") +
          QStringLiteral(" (testing) your files while you are working on them. To rename a browser which has "
                         "already been added, double-click on its name.") +
          QStringLiteral(" Note: The browsers marked with an asterisk ") + q + QLatin1Char('*') + q +
          QStringLiteral(" have been added automatically by the system."),
      this);
  lblInstructions->setWordWrap(true);
  lstBrowserNames = new QListWidget(this);
  lstBrowserNames->setObjectName(QStringLiteral("lstBrowserNames"));
  lstBrowserPaths = new QListWidget(this);
  lstBrowserPaths->setObjectName(QStringLiteral("lstBrowserPaths"));
  for (const BrowserEntry& b : program.Browsers) {
    lstBrowserNames->addItem(b.name);
    lstBrowserPaths->addItem(b.path);
  }
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdAddBrowser = new QPushButton(QStringLiteral("&Add browser..."), this);
  cmdRemove = new QPushButton(QStringLiteral("&Remove from list"), this);
  cmdClose->setDefault(true);

  auto* lists = new QGridLayout;
  auto* nameHeading = new QLabel(QStringLiteral("Name:"), this);
  nameHeading->setBuddy(lstBrowserNames);
  auto* pathHeading = new QLabel(QStringLiteral("Location:"), this);
  pathHeading->setBuddy(lstBrowserPaths);
  lists->addWidget(nameHeading, 0, 0);
  lists->addWidget(pathHeading, 0, 1);
  lists->addWidget(lstBrowserNames, 1, 0);
  lists->addWidget(lstBrowserPaths, 1, 1);
  lists->setColumnStretch(0, 1);
  lists->setColumnStretch(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdAddBrowser);
  buttons->addWidget(cmdRemove);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblInstructions);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(560, 340);
  setMinimumSize(420, 260);

  // The two lists move together: the same row selected, the same row on top.
  connect(lstBrowserNames, &QListWidget::currentRowChanged, this, &frmBrowsers::selectRow);
  connect(lstBrowserPaths, &QListWidget::currentRowChanged, this, &frmBrowsers::selectRow);
  connect(lstBrowserNames->verticalScrollBar(), &QScrollBar::valueChanged, lstBrowserPaths->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(lstBrowserPaths->verticalScrollBar(), &QScrollBar::valueChanged, lstBrowserNames->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(lstBrowserNames, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { renameBrowser(lstBrowserNames->row(item)); });
  connect(cmdAddBrowser, &QPushButton::clicked, this, &frmBrowsers::addBrowser);
  connect(cmdRemove, &QPushButton::clicked, this, &frmBrowsers::removeBrowser);
  connect(cmdClose, &QPushButton::clicked, this, &frmBrowsers::closeList);
}

void frmBrowsers::selectRow(int row) {
  for (QListWidget* list : {lstBrowserNames, lstBrowserPaths})
    if (list->currentRow() != row) list->setCurrentRow(row);
}

void frmBrowsers::addBrowser() {
  const QString path = OpenFileDialog(m_program, QStringLiteral("Select a browser to use as an HTML test program"),
                                      QStringLiteral("Programs (*)|*|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  const std::optional<QString> name =
      m_program.prompter().input(QStringLiteral("Enter an identifying name for this browser"),
                                 QStringLiteral("Browser name"), QString());
  if (!name || name->trimmed().isEmpty()) return;
  lstBrowserNames->addItem(name->trimmed());
  lstBrowserPaths->addItem(path);
}

void frmBrowsers::renameBrowser(int row) {
  if (row < 0 || row >= lstBrowserNames->count()) return;
  QListWidgetItem* item = lstBrowserNames->item(row);
  const std::optional<QString> name = m_program.prompter().input(
      QStringLiteral("Enter a new name for this browser"), QStringLiteral("Browser name"), item->text());
  if (name && !name->trimmed().isEmpty()) item->setText(name->trimmed());
}

void frmBrowsers::removeBrowser() {
  const int row = lstBrowserNames->currentRow();
  if (row < 0) return;
  delete lstBrowserNames->takeItem(row);
  delete lstBrowserPaths->takeItem(row);
}

void frmBrowsers::closeList() {
  QVector<BrowserEntry> list;
  for (int i = 0; i < lstBrowserNames->count(); ++i)
    list.push_back({lstBrowserNames->item(i)->text(), lstBrowserPaths->item(i)->text()});
  m_program.Browsers = list;
  if (list.isEmpty()) {
    hide();
    m_program.prompter().message(
        QStringLiteral("No browsers have been selected. You will need to select at least one browser before you can "
                       "test your work."),
        QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OK);
  }
  const int row = lstBrowserNames->currentRow();
  if (row >= 0 && row < list.size()) SelectTestBrowserPath(m_program, list[row].name, list[row].path);
  Q_EMIT browsersChanged();
  done(QDialog::Accepted);
}

void ShowBrowsersDialog(Program& program, QWidget* owner, const std::function<void()>& changed) {
  frmBrowsers dialog(program, owner);
  if (changed) QObject::connect(&dialog, &frmBrowsers::browsersChanged, &dialog, changed);
  CenterOnScreen(&dialog);
  program.prompter().runModal(dialog);
}

}  // namespace vt
