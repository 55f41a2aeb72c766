// The upper tool bar picToolBar (nine panels), the lower tool bar picToolBar2 and
// each edit window's button bar: the main window's own buttons and the bars built
// from the layout.
#include "app/tool_bars.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/menu_layout.h"
#include "app/popup_menus.h"
#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/editor_host.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "editor/overflow_bar.h"
#include "editor/printing.h"
#include "settings/program.h"

namespace vt {

namespace {

// Choosing a button from a bar's overflow menu runs it as its menu entry would:
// a deliberate choice, so the press guard does not apply.
void ActivateFromMenu(QToolButton* b) {
  if (auto* c = qobject_cast<CommandButton*>(b))
    c->runFromMenu();
  else
    b->click();
}

const char* const LowerTip = "Preferred case is lower case; Right button: change all tags to lower case";
const char* const UpperTip = "Preferred case is upper case; Right button: change all tags to upper case";

}  // namespace


CommandButton::CommandButton(CommandTable& table, const QString& id, EditorHost& host, QWidget* parent,
                             frmZideEditor* window)
    : QToolButton(parent), m_table(table), m_id(id), m_host(host), m_window(window) {
  setObjectName(id);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, [this] { act(Qt::LeftButton); });
  refresh();
}

void CommandButton::refresh() {
  const Command* c = m_table.find(m_id);
  if (!c) return;
  if (text().isEmpty()) setText(c->caption);
  setToolTip(c->tip);
  setCheckable(c->flags & cmd::Checkable);
  setEnabled(!(c->flags & cmd::Unfinished));
}

void CommandButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  if (m_table.find(m_id)) m_host.setStatusText(m_table.statusOf(m_id));
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
  m_table.notePress(m_id);
  m_pressed = true;
  if (event->button() == Qt::RightButton) {
    setDown(true);
    event->accept();
    return;
  }
  QToolButton::mousePressEvent(event);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    const Command* c = m_table.find(m_id);
    const bool mouseUp = c && (c->flags & cmd::MouseUp);
    setDown(false);
    const bool pressed = m_pressed;
    m_pressed = false;
    // The right button acts on mouse-up, after a press on this button.
    if (mouseUp && pressed && rect().contains(event->position().toPoint()) && isEnabled())
      act(Qt::RightButton);
    event->accept();
    return;
  }
  m_pressed = false;
  QToolButton::mouseReleaseEvent(event);  // a left click arrives as clicked()
}

void CommandButton::runFromMenu() {
  QPointer<frmZideEditor> window(m_window);
  const bool ran = m_table.run(m_id, Qt::LeftButton, Trigger::Menu, m_window);
  if (ran && window) window->text1()->SetFocus();
}

void CommandButton::act(Qt::MouseButton button) {
  QPointer<frmZideEditor> window(m_window);
  const bool ran = m_table.run(m_id, button, Trigger::Button, m_window);
  // A window's button gives the keyboard back to its text.
  if (ran && window) window->text1()->SetFocus();
}


void MDIfrmMainForm::registerToolBarCommands() {
  CommandTable& t = *m_commands;
  MenuLayout& l = m_layout;
  Program& p = m_program;
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->text1() : nullptr; };
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapWithTag(InsertionOf(p), tag, control()); };
  };
  using namespace cmd;

  t.add({.id = "cmdNew", .caption = "New", .tip = "Open a new, empty edit window",
         .status = "Open a new text window", .flags = PressGuarded, .run = [this, &p] { NewDocument(p, this); }});
  t.add({.id = "cmdOpen", .caption = "Open", .tip = "Load a file for editing",
         .status = "Open a file and display it in an edit window", .flags = PressGuarded,
         .run = [this, &p] { OpenDocumentDialog(p, this); }});
  t.add({.id = "cmdBold", .caption = "B", .tip = "Mark text as bold", .status = "Selected text will be displayed as BOLD",
         .flags = PressGuarded | NeedsWindow, .run = wrap("B")});
  t.add({.id = "cmdItalic", .caption = "I", .tip = "Mark text as italic",
         .status = "Selected text will be displayed as ITALIC", .flags = PressGuarded | NeedsWindow,
         .run = wrap("I")});
  t.add({.id = "cmdUnderline", .caption = "U", .tip = "Mark text as underlined",
         .status = "Selected text will be displayed as UNDERLINED", .flags = PressGuarded | NeedsWindow,
         .run = wrap("U")});
  auto styles = [this] {
    if (QWidget* b = toolButton(QStringLiteral("cmdStyles")))
      m_popups->showStyles(b->mapToGlobal(QPoint(0, b->height())));
  };
  t.add({.id = "cmdStyles", .caption = "Styles", .tip = "Display a menu of style tags",
         .status = "Choose a style for selected text: bold, strong, italic, fixed space, etc.",
         .flags = PressGuarded | MouseUp, .run = styles, .runRight = styles});
  t.add({.id = "cmdNumberedList", .caption = "OL", .tip = "Make selected lines a numbered list",
         .status = "Make selected lines an indented, numbered list", .flags = NeedsWindow,
         .run = [&p, control] { ListFromSelection(InsertionOf(p), control(), QStringLiteral("OL")); }});
  t.add({.id = "cmdUnnumberedList", .caption = "UL", .tip = "Make selected lines a bulleted (unnumbered)list",
         .status = "Make selected lines an indented (but unnumbered) list", .flags = NeedsWindow,
         .run = [&p, control] { ListFromSelection(InsertionOf(p), control(), QStringLiteral("UL")); }});
  static const char* const headerTips[] = {
      "Mark text as heading level 1 (highest level)", "Mark text as heading level 2",
      "Mark text as heading level 3", "Mark text as heading level 4", "Mark text a heading level 5",
      "Mark text as heading level 6 (lowest level)"};
  QStringList headers;
  for (int i = 0; i < 6; ++i) {
    t.add({.id = QStringLiteral("cmdHeader(%1)").arg(i), .caption = QString::number(i + 1), .tip = headerTips[i],
           .status = QStringLiteral("Set text as heading style %1").arg(i + 1), .flags = NeedsWindow,
           .run = wrap(QStringLiteral("H%1").arg(i + 1))});
    headers << QStringLiteral("cmdHeader(%1)").arg(i);
  }
  t.add({.id = "cmdParagraph", .caption = "P", .tip = "Insert, or bracket text with, paragraph marking",
         .flags = NeedsWindow, .run = [&p, control] { ParagraphButton(InsertionOf(p), control()); },
         .statusText = [&p] {
           return p.Options.BracketParagraphs
                      ? QStringLiteral("Bracket selected text with paragraph (<P></P>) tags")
                      : QStringLiteral("Insert 'Begin new paragraph' (<P>) tag at cursor");
         }});
  t.add({.id = "cmdQuit", .caption = "Quit", .tip = "End the program", .status = "End the program",
         .run = [this] { close(); }});
  t.add({.id = "cmdToggleToolBar2", .caption = "Tags", .tip = "Toggle display of Tag Tools palette",
         .status = "Toggle display of tag tools palette", .run = [this] { setPaletteVisible(!paletteVisible()); }});
  auto misc = [this] {
    if (!activeEditWindow()) return;
    if (QWidget* b = toolButton(QStringLiteral("cmdTB2(2)")))
      m_popups->showRightMouseButton(b->mapToGlobal(QPoint(0, b->height())));
  };
  t.add({.id = "cmdTB2(2)", .caption = "Misc", .tip = "Menu of miscellaneous commands",
         .flags = PressGuarded | MouseUp | NeedsWindow, .run = misc, .runRight = misc});

  l.add("toolbar/upper", "file", {"cmdNew", "cmdOpen"});
  l.add("toolbar/upper", "style", {"cmdBold", "cmdItalic", "cmdUnderline", "cmdStyles"});
  l.add("toolbar/upper", "lists", {"cmdNumberedList", "cmdUnnumberedList"});
  l.add("toolbar/upper", "headings", headers);
  l.add("toolbar/upper", "paragraph", {"cmdParagraph"});
  l.add("toolbar/upper", "end", {"cmdQuit", "cmdToggleToolBar2"});
  l.add("toolbar/lower", "tools", {"cmdTB2(2)"}, 2);
}

void MDIfrmMainForm::registerEditBarCommands() {
  CommandTable& t = *m_commands;
  Program& p = m_program;
  // The buttons act on the window they sit on; right button only where it says so.
  auto left = [&p](EditCommandKind kind) {
    return [&p, kind](frmZideEditor& w, Qt::MouseButton b) {
      if (b == Qt::LeftButton) EditCommand(p, &w, kind);
    };
  };
  const unsigned mouseUp = cmd::MouseUp;
  t.add({.id = "cmdPrint", .caption = "Print", .tip = "Print", .status = "Print file to current printer",
         .flags = mouseUp, .runOn = [&p](frmZideEditor& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) PrintDocument(p, &w);
         }});
  t.add({.id = "cmdCut", .caption = "Cut", .tip = "Cut selected text",
         .status = "Cut selected text and copy it to the clipboard", .flags = mouseUp,
         .runOn = left(EditCommandKind::Cut)});
  t.add({.id = "cmdCopy", .caption = "Copy", .tip = "Copy selected text", .status = "Copy selected text to the clipboard",
         .flags = mouseUp, .runOn = left(EditCommandKind::Copy)});
  t.add({.id = "cmdPaste", .caption = "Paste", .tip = "Paste clipboard contents",
         .status = "Paste clipboard text at the cursor", .flags = mouseUp, .runOn = left(EditCommandKind::Paste)});
  t.add({.id = "cmdUndo", .caption = "Undo", .tip = "Undo", .status = "Undo last command", .flags = mouseUp,
         .runOn = left(EditCommandKind::Undo)});
  t.add({.id = "cmdRedo", .caption = "Redo", .tip = "Redo", .status = "Redo last command", .flags = mouseUp,
         .runOn = left(EditCommandKind::Redo)});
  t.add({.id = "cmdRepeat", .caption = "Repeat", .tip = "Repeat last markup command",
         .status = "Repeat last markup command", .flags = mouseUp,
         .runOn = [&p](frmZideEditor& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) RepeatLastCommand(p, w.text1());
         }});
  t.add({.id = "cmdUseColoredTags", .caption = "Colors", .tip = "Turn colored tags on; Right button: refresh colors",
         .status = "Toggle between colored/uncolored tags; Right button: Refresh colors",
         .flags = mouseUp | cmd::Checkable, .runOn = [this](frmZideEditor& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton)
             switchColoredTags(&w, !w.coloredTags());
           else
             refreshColors(&w);
         }});
  t.add({.id = "cmdUseLowerCase", .caption = "ABC", .tip = UpperTip,
         .status = "Set preferred case for tags as they are inserted; Right button: convert all tags to current "
                   "preferred case",
         .flags = mouseUp | cmd::Checkable, .runOn = [this, &p](frmZideEditor& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) {
             toggleLowerCase();
           } else {
             ConvertTagCase(p.tagStyle(), p.TagColorTable, w.text1(), w.coloredTags());
             updateWindowTips(&w);
           }
         }});
  t.add({.id = "cmdSave", .caption = "Save", .tip = "Save file", .status = "Save text to a file", .flags = mouseUp,
         .runOn = [&p](frmZideEditor& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) SaveDocument(p, &w);
         }});
  m_layout.add("editbar", "buttons", {"cmdPrint"}, 0);
  m_layout.add("editbar", "buttons",
               {"cmdCut", "cmdCopy", "cmdPaste", "cmdUndo", "cmdRedo", "cmdRepeat", "cmdUseColoredTags",
                "cmdUseLowerCase", "cmdSave"},
               2);
}

void MDIfrmMainForm::fillButtonBar(frmZideEditor* window) {
  OverflowBar* bar = window->buttonBar();
  bar->setActivate(ActivateFromMenu);
  QHBoxLayout* row = bar->row();
  for (const QStringList& group : m_layout.panels(QStringLiteral("editbar")))
    for (const QString& id : group)
      row->addWidget(new CommandButton(*m_commands, id, *this, row->parentWidget(), window));
  row->addStretch(1);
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

  auto* upperBar = new OverflowBar(this, QStringLiteral("picToolBar"));
  upperBar->setActivate(ActivateFromMenu);
  m_picToolBar = upperBar;
  QHBoxLayout* upper = upperBar->row();
  const QVector<QStringList> groups = m_layout.panels(QStringLiteral("toolbar/upper"));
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
  connect(m_cmdResize, &QToolButton::clicked, this, [this] { setLowerToolBarVisible(!lowerToolBarVisible()); });
  m_picToolBar->installEventFilter(this);
  upperBar->setFixedHeight(upperBar->sizeHint().height());

  auto* lowerBar = new OverflowBar(this, QStringLiteral("picToolBar2"));
  lowerBar->setActivate(ActivateFromMenu);
  m_picToolBar2 = lowerBar;
  QHBoxLayout* lower = lowerBar->row();
  const QVector<QStringList> lowerGroups = m_layout.panels(QStringLiteral("toolbar/lower"));
  for (int i = 0; i < lowerGroups.size(); ++i) {
    QFrame* p = panel(lower->parentWidget(), QStringLiteral("p3dTB2(%1)").arg(i));
    for (const QString& id : lowerGroups[i]) addButton(p, id);
    m_panels2 << p;
    lower->addWidget(p);
    p->installEventFilter(this);
  }
  lower->addStretch(1);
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

void MDIfrmMainForm::updateWindowTips(frmZideEditor* window) {
  if (QToolButton* b = window->button(QStringLiteral("cmdUseLowerCase"))) {
    b->setChecked(m_program.Options.LowerCaseFlag);
    b->setToolTip(QString::fromLatin1(m_program.Options.LowerCaseFlag ? LowerTip : UpperTip));
  }
}

}  // namespace vt
