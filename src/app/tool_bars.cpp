// The upper tool bar picToolBar (nine panels) and the lower tool bar picToolBar2.
#include "app/tool_bars.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

#include "app/main_window.h"
#include "app/popup_menus.h"
#include "assistants/table/table_assistant.h"
#include "editor/documents.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "settings/program.h"

namespace vt {

namespace {

// A tool bar that keeps its panels at their natural width: a window narrower
// than the panels cuts them off at its right edge; a wider one stretches the
// last panel to the edge.
class ClippingBar : public QFrame {
 public:
  ClippingBar(QWidget* parent, const QString& name) : QFrame(parent), m_strip(new QWidget(this)) {
    setObjectName(name);
    auto* row = new QHBoxLayout(m_strip);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }
  QHBoxLayout* row() const { return static_cast<QHBoxLayout*>(m_strip->layout()); }
  QSize sizeHint() const override { return m_strip->sizeHint(); }
  QSize minimumSizeHint() const override { return {0, m_strip->sizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QFrame::resizeEvent(event);
    m_strip->setGeometry(0, 0, std::max(m_strip->sizeHint().width(), width()), height());
  }

 private:
  QWidget* m_strip;
};

}  // namespace

CommandButton::CommandButton(CommandTable& table, const QString& id, MDIfrmMainForm& window,
                             QWidget* parent)
    : QToolButton(parent), m_table(table), m_id(id), m_window(window) {
  setObjectName(id);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, &CommandButton::onClicked);
  refresh();
}

void CommandButton::refresh() {
  const Command* c = m_table.find(m_id);
  if (!c) return;
  if (text().isEmpty()) setText(c->caption);
  setToolTip(c->tip);
  setEnabled(!(c->flags & cmd::Unfinished));
}

void CommandButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  const QString status = m_table.statusOf(m_id);
  if (!status.isEmpty() || m_table.find(m_id)) m_window.setStatusText(status);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
  const Command* c = m_table.find(m_id);
  if (c && (c->flags & cmd::PressGuarded)) m_table.pressGuard = true;
  m_pressed = true;
  if (event->button() == Qt::RightButton) {
    setDown(true);
    event->accept();
    return;
  }
  QToolButton::mousePressEvent(event);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
  const Command* c = m_table.find(m_id);
  const bool mouseUp = c && (c->flags & cmd::MouseUp);
  const bool inside = rect().contains(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    setDown(false);
    const bool pressed = m_pressed;
    m_pressed = false;
    if (mouseUp && pressed && inside && isEnabled()) {
      if (c->flags & cmd::PressGuarded) {
        if (!m_table.pressGuard) return;
        m_table.pressGuard = false;
      }
      m_table.run(m_id, Qt::RightButton);
    }
    event->accept();
    return;
  }
  m_pressed = false;
  QToolButton::mouseReleaseEvent(event);  // a left click arrives as clicked()
}

void CommandButton::onClicked() {
  const Command* c = m_table.find(m_id);
  if (!c) return;
  if (c->flags & cmd::PressGuarded) {
    // Only a click that began with a mouse press on a guarded button counts.
    if (!m_table.pressGuard) return;
    m_table.pressGuard = false;
  }
  m_table.run(m_id, Qt::LeftButton);
}

void MDIfrmMainForm::registerToolBarCommands() {
  CommandTable& t = *m_commands;
  Program& p = m_program;
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->text1() : nullptr; };
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapWithTag(p, tag, control()); };
  };
  auto later = [&t](const QString& id, const QString& caption, const QString& tip,
                    const QString& status, unsigned flags = 0) {
    t.add({id, caption, {}, tip, status, flags | cmd::Unfinished, [] {}});
  };
  using namespace cmd;

  t.add({"cmdNew", "New", {}, "Open a new, empty edit window", "Open a new text window", PressGuarded,
         [&p] { NewDocument(p); }});
  t.add({"cmdOpen", "Open", {}, "Load a file for editing", "Open a file and display it in an edit window",
         PressGuarded, [&p] { OpenDocumentDialog(p); }});
  t.add({"cmdBold", "B", {}, "Mark text as bold", "Selected text will be displayed as BOLD",
         PressGuarded | NeedsWindow, wrap("B")});
  t.add({"cmdItalic", "I", {}, "Mark text as italic", "Selected text will be displayed as ITALIC",
         PressGuarded | NeedsWindow, wrap("I")});
  t.add({"cmdUnderline", "U", {}, "Mark text as underlined", "Selected text will be displayed as UNDERLINED",
         PressGuarded | NeedsWindow, wrap("U")});
  {
    auto styles = [this] {
      if (CommandButton* b = toolButton(QStringLiteral("cmdStyles")))
        m_popups->showStyles(b->mapToGlobal(QPoint(0, b->height())));
    };
    t.add({"cmdStyles", "Styles", {}, "Display a menu of style tags",
           "Choose a style for selected text: bold, strong, italic, fixed space, etc.",
           PressGuarded | MouseUp, styles, styles});
  }
  t.add({"cmdNumberedList", "OL", {}, "Make selected lines a numbered list",
         "Make selected lines an indented, numbered list", NeedsWindow,
         [&p] { ListFromSelection(p, QStringLiteral("OL")); }});
  t.add({"cmdUnnumberedList", "UL", {}, "Make selected lines a bulleted (unnumbered)list",
         "Make selected lines an indented (but unnumbered) list", NeedsWindow,
         [&p] { ListFromSelection(p, QStringLiteral("UL")); }});
  later("cmdLink", "Link", "Create a 'clickable' link",
        "Selected text will be marked as linked to another document or anchor", NeedsWindow);
  later("cmdAnchor", "Anchor", "Mark current location for internal linking",
        "Mark selected text as a named \"Anchor\" so that other objects may create a link to it.",
        NeedsWindow);
  later("cmdImage", "Image", "Create a link to an image, image map or video",
        "Create marking for display of an image, image map, or video", NeedsWindow);
  static const char* const headerTips[] = {
      "Mark text as heading level 1 (highest level)", "Mark text as heading level 2",
      "Mark text as heading level 3", "Mark text as heading level 4", "Mark text a heading level 5",
      "Mark text as heading level 6 (lowest level)"};
  for (int i = 0; i < 6; ++i)
    t.add({QStringLiteral("cmdHeader(%1)").arg(i), QString::number(i + 1), {}, headerTips[i],
           QStringLiteral("Set text as heading style %1").arg(i + 1), NeedsWindow,
           wrap(QStringLiteral("H%1").arg(i + 1))});
  {
    Command c{"cmdParagraph", "P", {}, "Insert, or bracket text with, paragraph marking", {}, NeedsWindow,
              [&p, control] { ParagraphButton(p, control()); }};
    c.statusText = [&p] {
      return p.Options.BracketParagraphs
                 ? QStringLiteral("Bracket selected text with paragraph (<P></P>) tags")
                 : QStringLiteral("Insert 'Begin new paragraph' (<P>) tag at cursor");
    };
    t.add(c);
  }
  later("cmdForms", "Forms", "Display form toolbar", "Display Form Assistant");
  t.add({"cmdTables", "Tables", {}, "Display table toolbar", "Display Table Assistant", 0,
         [this, &p] { ShowTableAssistant(p, assistantHost()); }});
  later("cmdUserTools", "Tools", "Display user tools (Right button: edit user tools)",
        "Left button: display User Tools   Right button: edit User Tools", PressGuarded | MouseUp);
  later("cmdAutoCreateBrowserPage", "Page", "Display 'Automatic Page Creator'",
        "Invoke Automatic Page Creator");
  t.add({"cmdQuit", "Quit", {}, "End the program", "End the program", 0, [this] { close(); }});
  t.add({"cmdToggleToolBar2", "Tags", {}, "Toggle display of Tag Tools palette",
         "Toggle display of tag tools palette", 0, [this] { setPaletteVisible(!paletteVisible()); }});

  // The lower tool bar.
  for (int i = 0; i < 5; ++i)
    later(QStringLiteral("cmdUser(%1)").arg(i), QStringLiteral("User %1").arg(i + 1), QString(), QString(),
          PressGuarded | MouseUp);
  later("cmdTB2(0)", "Publish", "Quick Publish (Right-button: Site Assistant)", QString(),
        PressGuarded | MouseUp);
  later("cmdTB2(1)", "Font", "Apply font tags (Right button: set font attributes)", QString(),
        PressGuarded | MouseUp | NeedsWindow);
  {
    auto misc = [this] {
      if (frmZideEditor* w = activeEditWindow()) {
        Q_UNUSED(w);
        if (CommandButton* b = toolButton(QStringLiteral("cmdTB2(2)")))
          m_popups->showRightMouseButton(b->mapToGlobal(QPoint(0, b->height())));
      }
    };
    t.add({"cmdTB2(2)", "Misc", {}, "Menu of miscellaneous commands", {},
           PressGuarded | MouseUp | NeedsWindow, misc, misc});
  }
  later("cmdTB2(3)", "Background", "Display Background Assistant", QString(),
        PressGuarded | MouseUp | NeedsWindow);
  later("cmdTB2(4)", "Frame", "Create a frame set", QString(), PressGuarded | MouseUp);
  later("cmdTB2(5)", "Map", "Create an image map", QString(), PressGuarded | MouseUp | NeedsWindow);
}

CommandButton* MDIfrmMainForm::toolButton(const QString& name) const {
  for (QFrame* bar : {m_picToolBar, m_picToolBar2}) {
    if (!bar) continue;
    for (CommandButton* b : bar->findChildren<CommandButton*>())
      if (b->commandId() == name) return b;
  }
  return nullptr;
}

void MDIfrmMainForm::buildToolBars() {
  auto panel = [](QWidget* parent, const QString& name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(1);
    return f;
  };
  auto addButton = [this](QFrame* panel, const QString& id) {
    auto* b = new CommandButton(*m_commands, id, *this, panel);
    static_cast<QHBoxLayout*>(panel->layout())->addWidget(b);
    return b;
  };

  auto* upperBar = new ClippingBar(this, QStringLiteral("picToolBar"));
  m_picToolBar = upperBar;
  QHBoxLayout* upper = upperBar->row();
  const QList<QStringList> groups = {
      {"cmdNew", "cmdOpen"},
      {"cmdBold", "cmdItalic", "cmdUnderline", "cmdStyles"},
      {"cmdNumberedList", "cmdUnnumberedList"},
      {"cmdLink", "cmdAnchor", "cmdImage"},
      {"cmdHeader(0)", "cmdHeader(1)", "cmdHeader(2)", "cmdHeader(3)", "cmdHeader(4)", "cmdHeader(5)"},
      {"cmdParagraph"},
      {"cmdForms", "cmdTables"},
      {"cmdUserTools", "cmdAutoCreateBrowserPage"},
      {"cmdQuit", "cmdToggleToolBar2"},
  };
  for (int i = 0; i < groups.size(); ++i) {
    QFrame* p = panel(upper->parentWidget(), QStringLiteral("p3d(%1)").arg(i));
    for (const QString& id : groups[i]) {
      CommandButton* b = addButton(p, id);
      // The style buttons show their style.
      QFont f = b->font();
      if (id == QLatin1String("cmdBold")) f.setBold(true);
      if (id == QLatin1String("cmdItalic")) f.setItalic(true);
      if (id == QLatin1String("cmdUnderline")) f.setUnderline(true);
      b->setFont(f);
    }
    m_panels << p;
    upper->addWidget(p);
    p->installEventFilter(this);
  }
  // The last panel reaches the right edge, the lower tool bar's toggle at its end.
  upper->setStretch(upper->count() - 1, 1);
  static_cast<QHBoxLayout*>(m_panels.last()->layout())->addStretch(1);
  m_cmdResize = new QToolButton(m_panels.last());
  m_cmdResize->setObjectName(QStringLiteral("cmdResize"));
  m_cmdResize->setAutoRaise(true);
  m_cmdResize->setFocusPolicy(Qt::NoFocus);
  static_cast<QHBoxLayout*>(m_panels.last()->layout())->addWidget(m_cmdResize);
  connect(m_cmdResize, &QToolButton::clicked, this,
          [this] { setLowerToolBarVisible(!lowerToolBarVisible()); });
  m_picToolBar->installEventFilter(this);
  upperBar->setFixedHeight(upperBar->sizeHint().height());

  auto* lowerBar = new ClippingBar(this, QStringLiteral("picToolBar2"));
  m_picToolBar2 = lowerBar;
  QHBoxLayout* lower = lowerBar->row();
  QFrame* users = panel(lower->parentWidget(), QStringLiteral("p3dTB2(0)"));
  for (int i = 0; i < 5; ++i) addButton(users, QStringLiteral("cmdUser(%1)").arg(i));
  QFrame* tools = panel(lower->parentWidget(), QStringLiteral("p3dTB2(1)"));
  for (int i = 0; i < 6; ++i) addButton(tools, QStringLiteral("cmdTB2(%1)").arg(i));
  m_panels2 << users << tools;
  lower->addWidget(users);
  lower->addWidget(tools);
  lower->addStretch(1);
  users->installEventFilter(this);
  tools->installEventFilter(this);
  m_picToolBar2->installEventFilter(this);
  lowerBar->setFixedHeight(lowerBar->sizeHint().height());
}

void MDIfrmMainForm::layoutToolBarPanels() {
  // The right panel of the lower tool bar spans the upper panels 5 to 8.
  if (m_panels.size() < 9 || m_panels2.size() < 2) return;
  int width = 0;
  for (int i = 5; i <= 8; ++i) width += m_panels[i]->width();
  m_panels2[1]->setMinimumWidth(std::max(m_panels2[1]->sizeHint().width(), width));
}

void MDIfrmMainForm::setUpperToolBarVisible(bool visible) { m_picToolBar->setVisible(visible); }
bool MDIfrmMainForm::upperToolBarVisible() const { return !m_picToolBar->isHidden(); }

}  // namespace vt
