#include "app/popup_menus.h"

#include <QMenu>

#include "app/command_table.h"
#include "app/main_window.h"
#include "settings/program.h"

namespace vt {

namespace {
// Pop-up entries are a menu set of their own: their shortcuts act only while open.
constexpr int PopupSet = 2;
}  // namespace

frmPopUpMenus::frmPopUpMenus(MDIfrmMainForm& window, CommandTable& table)
    : QObject(&window), m_window(window), m_table(table) {
  m_styles = new QMenu(&window);
  m_styles->setObjectName(QStringLiteral("mnuStyles"));
  for (const char* id :
       {"mnuStyleBold", "mnuStyleItalic", "mnuStyleUnderline", "mnuStyleCenter", "mnuStyleAddress",
        "mnuStyleCite", "mnuStyleCode", "mnuStyleDirectory", "mnuStyleFixed", "mnuStyleKeyboard",
        "mnuStylePre", "mnuStyleQuote", "mnuStyleSample", "mnuStyleStrong", "mnuStyleVariable",
        "mnuStyleSub", "mnuStyleSup", "mnuStyleComment"})
    m_table.addTo(m_styles, QString::fromLatin1(id), PopupSet);

  m_rightButton = new QMenu(&window);
  m_rightButton->setObjectName(QStringLiteral("mnuRightMouseButton"));
  for (const char* id : {"rmbCut", "rmbCopy", "rmbPaste", "-", "rmbSpellCheck", "-"}) {
    if (qstrcmp(id, "-") == 0)
      m_rightButton->addSeparator();
    else
      m_table.addTo(m_rightButton, QString::fromLatin1(id), PopupSet);
  }
  for (int i = 0; i < 9; ++i) m_table.addTo(m_rightButton, QStringLiteral("rmb(%1)").arg(i), PopupSet);
  for (const char* id : {"-", "rmbFontTags", "rmbFontAttributes", "rmbDiv", "-", "rmbPre", "rmbStrong",
                         "rmbAddress", "rmbCenter", "rmbComment", "-", "rmbNumbered", "rmbBulleted"}) {
    if (qstrcmp(id, "-") == 0)
      m_rightButton->addSeparator();
    else
      m_table.addTo(m_rightButton, QString::fromLatin1(id), PopupSet);
  }
  connect(m_rightButton, &QMenu::aboutToShow, this, [this] {
    recaseLiteralTags();
    m_table.refresh(m_rightButton);
  });
  connect(m_styles, &QMenu::aboutToShow, this, [this] { m_table.refresh(m_styles); });

  m_browsers = new QMenu(&window);
  m_browsers->setObjectName(QStringLiteral("mnuBrowsers"));
  rebuildBrowsers();
}

frmPopUpMenus::~frmPopUpMenus() = default;

void frmPopUpMenus::recaseLiteralTags() {
  const bool lower = m_window.program().Options.LowerCaseFlag;
  for (QAction* a : m_rightButton->actions()) {
    if (!a->objectName().startsWith(QLatin1String("rmb("))) continue;
    a->setText(lower ? a->text().toLower() : a->text().toUpper());
  }
}

void frmPopUpMenus::showStyles(const QPoint& at) { m_styles->popup(at); }
void frmPopUpMenus::showRightMouseButton(const QPoint& at) { m_rightButton->popup(at); }

void frmPopUpMenus::rebuildBrowsers() {
  m_browsers->clear();
  // Choosing a browser here belongs to the browser test; the entries are shown.
  for (const BrowserEntry& b : m_window.program().Browsers) {
    QAction* a = m_browsers->addAction(b.name);
    a->setEnabled(false);
  }
}

}  // namespace vt
