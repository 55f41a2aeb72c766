// User tools and the user-defined buttons in the main window: the Tools button
// and menu entries, the five buttons of the lower tool bar (apply, edit, and a
// dropped user tool), the palette opened at start, its remembered place, and
// the buttons file read at start and written at the full save.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QToolButton>

#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/assistant_host.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "tools/user_tools.h"
#include "tools/user_tools_windows.h"

namespace vt {

namespace {

QString userId(int i) { return QStringLiteral("UserButton(%1)").arg(i); }

class ToolsFeature : public Feature, public QObject {
 public:
  void registerCommands(FeatureHost& host) override {
    m_host = &host;
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    using namespace cmd;

    UserToolsState& s = p.state<UserToolsState>();
    s.defaultFile = forwardSlashesOnly(p.options.userToolsPath);
    if (!s.defaultFile.isEmpty() && !s.defaultFile.endsWith(QLatin1Char('/')))
      s.defaultFile += QLatin1Char('/');
    s.defaultFile += QStringLiteral("default.ut");
    // The buttons file is read with the settings and written at the full save.
    p.hooks.loadUserButtons = [](Program& program, QString* path) {
      UserToolsState& st = program.state<UserToolsState>();
      *path = userButtonsFilePath(program.options.userToolsPath);
      QString error;
      return loadUserButtonsFile(*path, &st.buttons, &error);
    };
    p.hooks.saveUserButtons = [](Program& program, QString* path) {
      *path = userButtonsFilePath(program.options.userToolsPath);
      QString error;
      return saveUserButtonsFile(*path, program.state<UserToolsState>().buttons, &error);
    };
    // The main window is built after the settings were read, so the load
    // above missed this start: read the buttons now, or the save at the end
    // of the run would write empty ones over the user's file.
    QString buttonsPath;
    if (!p.hooks.loadUserButtons(p, &buttonsPath))
      showErrorText(p, QStringLiteral("Trouble loading user defined buttons file ") + buttonsPath);

    auto openEditor = [this] { palette(false)->openEditor(); };
    t.add({.id = "EditUserToolsFromMenu", .caption = "Edit &User Tools...", .run = openEditor});
    t.add({.id = "EditUserTools", .caption = "Edit User &Tools...", .run = openEditor});
    // The new directory holds the default list from the next start on.
    auto chooseDirectory = [&p] {
      const QString dir = p.prompter().chooseDirectory(QStringLiteral("Select User Tools Directory"),
                                                       p.options.userToolsPath);
      if (!dir.isEmpty()) p.options.userToolsPath = dir;
    };
    t.add({.id = "SelectUserToolsDirectoryFromMenu", .caption = "Select default User Tools directory...",
           .run = chooseDirectory});
    t.add({.id = "SelectUserToolsDirectory", .caption = "Select default User Tools &directory...",
           .run = chooseDirectory});
    t.add({.id = "UserToolsButton", .caption = "Tools", .tip = "Display user tools (Right button: edit user tools)",
           .status = "Left button: display User Tools   Right button: edit User Tools",
           .flags = PressGuarded | MouseUp, .run = [this] { showPalette(); }, .runRight = openEditor});
    QStringList users;
    for (int i = 0; i < UserButtonCount; ++i) {
      t.add({.id = userId(i), .caption = QStringLiteral("User %1").arg(i + 1),
             .tip = QString::fromLatin1(DefaultUserButtonTip), .flags = PressGuarded | MouseUp,
             .run = [this, i] { applyButton(i); }, .runRight = [this, i] { editButton(i, nullptr); }});
      users << userId(i);
    }
    l.add("main/&Options", "tools", {"EditUserToolsFromMenu", "SelectUserToolsDirectoryFromMenu"});
    l.add("edit/&Options", "tools", {"EditUserTools", "SelectUserToolsDirectory"});
    l.add("toolbar/upper", "tools", {"UserToolsButton"}, 0);
    l.add("toolbar/lower", "user", users);
  }

  void start(FeatureHost& host) override {
    // The buttons show what the file read at start defines, and take dropped tools.
    for (int i = 0; i < UserButtonCount; ++i) {
      showButton(i);
      if (QWidget* b = host.toolButton(userId(i))) {
        b->setAcceptDrops(true);
        b->installEventFilter(this);
      }
    }
    if (host.program().options.userToolsVisible) showPalette();
  }

  void applyToolTips(bool on) override {
    m_tips = on;
    if (!m_host) return;
    for (int i = 0; i < UserButtonCount; ++i) showButton(i);
  }

  void rememberState(FeatureHost& host) override {
    ProgramOptions& o = host.program().options;
    // Only a palette on the screen comes back at the next start: one closed
    // (kept hidden) or loaded only for the editor does not.
    o.userToolsVisible = m_palette && m_palette->isVisible();
    if (m_palette) {
      if (m_palette->isVisible()) {
        o.userToolsLeft = m_palette->x();
        o.userToolsTop = m_palette->y();
      }
      o.userToolsSize = m_palette->expanded() ? 2 : 0;
    }
  }

  void shutdown(FeatureHost&) override {
    if (m_palette) m_palette->saveList();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    for (int i = 0; i < UserButtonCount && m_host; ++i) {
      if (watched != m_host->toolButton(userId(i))) continue;
      const QString format = QString::fromLatin1(UserToolMimeType);
      if (event->type() == QEvent::DragEnter) {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (e->mimeData()->hasFormat(format)) e->acceptProposedAction();
        return true;
      }
      if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(format)) return false;
        const QString tool = QString::fromUtf8(e->mimeData()->data(format));
        e->acceptProposedAction();
        editButton(i, &tool);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  UserToolsPalette* palette(bool show) {
    if (!m_palette) {
      Program& p = m_host->program();
      m_palette = new UserToolsPalette(p, m_host->assistantHost(), m_host->mainWindow());
      m_host->registerToolWindow(m_palette);
      m_palette->load();
      const ProgramOptions& o = p.options;
      if (o.userToolsLeft != 0 || o.userToolsTop != 0)
        m_palette->move(int(o.userToolsLeft), int(o.userToolsTop));
      else
        placeBesideEditingArea(m_palette);
      m_palette->setExpanded(o.userToolsSize != 0);
    }
    if (show) {
      m_palette->show();
      m_palette->raise();
    }
    return m_palette;
  }

  // Never placed before: at the right of the main window's editing area.
  void placeBesideEditingArea(QWidget* w) {
    QWidget* main = m_host->mainWindow();
    const QPoint topRight = main->mapToGlobal(QPoint(main->width(), 0));
    int top = main->geometry().top();
    if (QWidget* bar = m_host->upperToolBar()) top = bar->mapToGlobal(QPoint(0, bar->height())).y();
    w->move(topRight.x() - w->width() - 8, top + 8);
  }

  void showPalette() { palette(true); }

  void showButton(int i) {
    const UserButtonDefinitions& b = m_host->program().state<UserToolsState>().buttons;
    // The user's caption is shown as typed: an "&" (an entity such as
    // "&copy;") is doubled, so Qt shows it rather than taking it for a mnemonic.
    const QString caption = QString(userButtonCaption(b, i)).replace(QLatin1Char('&'), QLatin1String("&&"));
    const QString tip = userButtonTip(b, i);
    if (Command* c = m_host->commands().find(userId(i))) c->tip = tip;
    m_host->commands().setCaption(userId(i), caption);
    if (auto* button = qobject_cast<QToolButton*>(m_host->toolButton(userId(i)))) {
      button->setText(caption);
      button->setToolTip(m_tips ? tip : QString());
    }
  }

  void applyButton(int i) {
    Program& p = m_host->program();
    AssistantHost& a = m_host->assistantHost();
    if (!editWindowReady(a)) return;
    const QString text = p.state<UserToolsState>().buttons[size_t(i)].text;
    if (isBlankText(text)) {
      p.prompter().message(
          QStringLiteral("There is no user defined text to apply.\r\n\r\nTo add or edit user defined "
                         "text, use the right mouse button to 'click' on a 'User Defined Text' button."),
          QString::fromLatin1(ProductName), MsgIcon::Information, MsgButtons::OK);
      return;
    }
    const ToolParts parts = splitToolEntry(text);
    applyUserToolEntry(a, parts.start, parts.end, parts.brackets);
  }

  // The dialog for button i: the stored definition, or a dropped tool.
  void editButton(int i, const QString* droppedTool) {
    Program& p = m_host->program();
    UserButtonDefinitions& b = p.state<UserToolsState>().buttons;
    const QString entry = droppedTool ? *droppedTool : b[size_t(i)].text;
    const QString caption =
        droppedTool ? proposedButtonCaption(*droppedTool) : userButtonCaption(b, i);
    UserButtonDialog dialog(i, entry, caption, m_host->assistantHost(), m_host->mainWindow());
    if (p.prompter().runModal(dialog) != QDialog::Accepted) return;
    b[size_t(i)] = dialog.definition();
    showButton(i);
  }

  FeatureHost* m_host = nullptr;
  QPointer<UserToolsPalette> m_palette;
  bool m_tips = true;
};

}  // namespace

std::unique_ptr<Feature> makeToolsFeature() { return std::make_unique<ToolsFeature>(); }

}  // namespace vt
