/*
 * Walks each menu bar's visible top-level menus and, recursively, their sub-menus, writing one
 * HTML table row per visible command action with its caption path, native shortcut text and status
 * tip. All text is HTML-escaped before it goes into the markup.
 */
#include "app/menu_reference.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vt {

namespace {

// A caption as the menu shows it: "&&" is an ampersand, a lone "&" marks the
// access key and is not shown.
QString shownCaption(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips an ampersand and keeps the character after it, so "&File" gives "File" and "Save
    // &&Exit" gives "Save &Exit"; a lone "&" at the very end is kept.
    if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
    out += caption.at(i);
  }
  return out;
}

void addRows(const QMenu* menu, const QString& path, QString* html) {
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const QString caption = shownCaption(a->text());
    if (caption.isEmpty()) continue;  // filled in at run time (recent files, windows)
    if (const QMenu* sub = a->menu()) {
      // A sub-menu gets no row of its own; its children are listed with the captions joined by an
      // arrow, e.g. "Setup ▸ Web root".
      addRows(sub, path + caption + QStringLiteral(" \u25b8 "), html);
      continue;
    }
    const QString about = a->statusTip();
    *html += QStringLiteral("<tr><td>") + (path + caption).toHtmlEscaped() + QStringLiteral("</td><td>") +
             a->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped() + QStringLiteral("</td><td>") +
             about.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
  }
}

}  // namespace

QString menuReferenceHtml(const QVector<MenuBarReference>& bars) {
  QString html;
  for (const MenuBarReference& b : bars) {
    if (!b.bar) continue;
    html += QStringLiteral("<h4>") + b.heading.toHtmlEscaped() + QStringLiteral("</h4>\n");
    for (const QAction* top : b.bar->actions()) {
      const QMenu* menu = top->menu();
      if (!menu || !top->isVisible()) continue;
      html += QStringLiteral("<p><b>") + shownCaption(top->text()).toHtmlEscaped() +
              QStringLiteral("</b></p>\n<table border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n");
      addRows(menu, QString(), &html);
      html += QStringLiteral("</table>\n");
    }
  }
  return html;
}

}  // namespace vt
