/*
 * Keeps the command rows in a deque with a hash from id to position, and sends every start of a
 * command through run(), which applies the flags and the press guard before it calls the chosen
 * handler. addTo makes one action for each placement and records it with its id and menu set. That
 * record lets activateShortcuts, setEnabled and setCaption reach every action shown for a row, and
 * actions already deleted are passed over through their QPointer. A guarded button acts only when
 * notePress for it came before its Button-triggered run.
 */
#include "app/command_table.h"

#include <QMenu>

#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/insertion.h"
#include "settings/program.h"

namespace vt {

CommandTable::CommandTable(Program& program, EditorHost& host, QObject* parent)
    : QObject(parent), m_program(program), m_host(host) {}

// A new id gets the next position, so the first row goes to 0. A repeated id overwrites the row at
// its old position, so the index, earlier references and actions calling run(id) all reach the new
// row.
Command& CommandTable::add(Command command) {
  const QString id = command.id;
  auto it = m_index.constFind(id);
  if (it != m_index.constEnd()) {
    m_commands[size_t(*it)] = std::move(command);
    return m_commands[size_t(*it)];
  }
  m_index.insert(id, int(m_commands.size()));
  m_commands.push_back(std::move(command));
  return m_commands.back();
}

const Command* CommandTable::find(const QString& id) const {
  auto it = m_index.constFind(id);
  return it == m_index.constEnd() ? nullptr : &m_commands[size_t(*it)];
}

Command* CommandTable::find(const QString& id) {
  auto it = m_index.constFind(id);
  return it == m_index.constEnd() ? nullptr : &m_commands[size_t(*it)];
}

QStringList CommandTable::ids() const {
  QStringList out;
  for (const Command& c : m_commands) out << c.id;
  return out;
}

void CommandTable::notePress(const QString& id) {
  const Command* c = find(id);
  if (c && (c->flags & cmd::PressGuarded)) m_pressGuard = true;
}

// The checks come in this order: a guarded button press is spent before isEnabled is asked, so a
// disabled guarded command still needs a fresh press. A right click on a row with no runRight does
// nothing and does not fall back to run.
bool CommandTable::run(const QString& id, Qt::MouseButton button, Trigger trigger, EditWindow* window) {
  Command* c = find(id);
  if (!c || (c->flags & cmd::Unfinished)) return false;
  if (trigger == Trigger::Button && (c->flags & cmd::PressGuarded)) {
    // Only a click that began with a mouse press on a guarded button counts.
    if (!m_pressGuard) return false;
    m_pressGuard = false;
  }
  if (c->isEnabled && !c->isEnabled()) return false;

  if (window) {
    // A window's own buttons act only while its text is shown.
    if (!c->runOn || window->mode() != WindowMode::Edit) return false;
    auto handler = c->runOn;  // the row may be replaced while it runs
    handler(*window, button);
    return true;
  }

  // The row may be replaced while it runs; work on a copy of the handler.
  auto handler = button == Qt::RightButton ? c->runRight : c->run;
  if (!handler) return false;
  if (c->flags & cmd::NeedsWindow) {
    if (!requireEditWindow(m_program, m_host)) return false;
  } else if (c->flags & cmd::OfferWindow) {
    if (!m_host.activeEditWindow()) {
      requireEditWindow(m_program, m_host);
      return false;
    }
  } else if ((c->flags & cmd::WindowOnly) && !m_host.activeEditWindow()) {
    return false;
  }
  handler();
  return true;
}

QAction* CommandTable::addTo(QMenu* menu, const QString& id, MenuSet set) {
  Command* c = find(id);
  if (!c) {
    qWarning("command table: no command %s", qPrintable(id));
    return nullptr;
  }
  // Actions start with a widget-only shortcut until activateShortcuts widens their set. The
  // trigger lambda keeps the id, not the row, so it runs whichever row holds that id at that
  // moment, as a Menu start with the left button.
  auto* action = new QAction(c->caption, menu);
  action->setObjectName(id);
  action->setShortcut(c->shortcut);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setCheckable(c->flags & cmd::Checkable);
  action->setVisible(!(c->flags & cmd::Hidden));
  action->setEnabled(!(c->flags & cmd::Unfinished));
  if (!c->status.isEmpty()) action->setStatusTip(c->status);
  if (!c->tip.isEmpty()) action->setToolTip(c->tip);
  connect(action, &QAction::triggered, this, [this, id] { run(id); });
  menu->addAction(action);
  m_entries.push_back({action, id, set});
  return action;
}

QVector<QAction*> CommandTable::actions(MenuSet set) const {
  QVector<QAction*> out;
  for (const Entry& e : m_entries)
    if (e.set == set && e.action) out << e.action.data();
  return out;
}

void CommandTable::activateShortcuts(MenuSet set) {
  // Every menu shows its shortcuts; only the shown menu bar's shortcuts act anywhere in
  // the window, the others only while their own menu is open.
  for (const Entry& e : m_entries) {
    if (!e.action) continue;
    e.action->setShortcutContext(e.set == set ? Qt::WindowShortcut : Qt::WidgetShortcut);
  }
}

// Actions whose name is no row id, such as separators, are left alone.
void CommandTable::refresh(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    const Command* c = find(a->objectName());
    if (!c) continue;
    if (c->isChecked) a->setChecked(c->isChecked());
    bool enabled = !(c->flags & cmd::Unfinished);
    if (enabled && c->isEnabled) enabled = c->isEnabled();
    a->setEnabled(enabled);
  }
}

void CommandTable::setEnabled(const QString& id, bool enabled) {
  Command* c = find(id);
  if (!c) return;
  if (enabled)
    c->flags &= ~unsigned(cmd::Unfinished);
  else
    c->flags |= cmd::Unfinished;
  for (const Entry& e : m_entries)
    if (e.id == id && e.action) e.action->setEnabled(enabled);
}

void CommandTable::setCaption(const QString& id, const QString& caption) {
  Command* c = find(id);
  if (!c) return;
  c->caption = caption;
  for (const Entry& e : m_entries)
    if (e.id == id && e.action) e.action->setText(caption);
}

QString CommandTable::statusOf(const QString& id) const {
  const Command* c = find(id);
  if (!c) return QString();
  return c->statusText ? c->statusText() : c->status;
}

}  // namespace vt
