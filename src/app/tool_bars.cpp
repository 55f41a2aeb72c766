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
void activateFromMenu(QToolButton* b) {
  // qobject_cast gives null for a plain QToolButton, such as the lower tool bar toggle, which is
  // then simply clicked.
  if (auto* c = qobject_cast<CommandButton*>(b))
    c->runFromMenu();
  else
    b->click();
}

// LowerTip and UpperTip are picked by updateWindowTips from lowerCaseFlag. UpperTip is also the
// tip registered for UseLowerCaseButton.
const char* const LowerTip = "Preferred case is lower case; Right button: change all tags to lower case";
const char* const UpperTip = "Preferred case is upper case; Right button: change all tags to upper case";

}  // namespace


// A tool button bound to a command id in the table. window is null on the main tool bars and set
// on an edit window's bar, and it is passed on to every run of the command.
CommandButton::CommandButton(CommandTable& table, const QString& id, EditorHost& host, QWidget* parent,
                             EditWindow* window)
    : QToolButton(parent), m_table(table), m_id(id), m_host(host), m_window(window) {
  setObjectName(id);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // clicked() covers only the left button. The right button is handled by the press and release
  // overrides.
  connect(this, &QToolButton::clicked, this, [this] { act(Qt::LeftButton); });
  // If the id is not in the table yet, refresh returns at once and the button keeps an empty
  // caption.
  refresh();
}

void CommandButton::refresh() {
  const Command* c = m_table.find(m_id);
  if (!c) return;
  // The caption is set only while the text is empty, so text set on the button later survives
  // further refreshes.
  if (text().isEmpty()) setText(c->caption);
  setToolTip(c->tip);
  setCheckable(c->flags & cmd::Checkable);
  // A command flagged Unfinished shows as a disabled button.
  setEnabled(!(c->flags & cmd::Unfinished));
}

void CommandButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  // The status text comes from the table for this id, so a command with a statusText function can
  // report different text at different times.
  if (m_table.find(m_id)) m_host.setStatusText(m_table.statusOf(m_id));
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
  m_table.notePress(m_id);
  // m_pressed marks that the press began on this button, so a right release that arrives without a
  // press on this button does nothing.
  m_pressed = true;
  if (event->button() == Qt::RightButton) {
    // QToolButton does not act on the right button, so the pressed look is set here by hand and
    // the event is kept from the base class.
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

// Trigger::Menu tells the table that the run came from an overflow menu.
void CommandButton::runFromMenu() {
  // The command may destroy the edit window while it runs. The QPointer is then null and the focus
  // step is skipped.
  QPointer<EditWindow> window(m_window);
  const bool ran = m_table.run(m_id, Qt::LeftButton, Trigger::Menu, m_window);
  if (ran && window) window->editControl()->focusText();
}

void CommandButton::act(Qt::MouseButton button) {
  QPointer<EditWindow> window(m_window);
  const bool ran = m_table.run(m_id, button, Trigger::Button, m_window);
  // A window's button gives the keyboard back to its text.
  if (ran && window) window->editControl()->focusText();
}


void MainWindow::registerToolBarCommands() {
  CommandTable& t = *m_commands;
  MenuLayout& l = m_layout;
  Program& p = m_program;
  // Yields null when no edit window is active. Each handler asks again when it runs instead of
  // when it is registered.
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->editControl() : nullptr; };
  // Builds one run handler per tag name, which wraps the selection of whichever window is active
  // at that moment.
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { wrapWithTag(insertionOf(p), tag, control()); };
  };
  using namespace cmd;

  t.add({.id = "NewButton", .caption = "New", .tip = "Open a new, empty edit window",
         .status = "Open a new text window", .flags = PressGuarded, .run = [this, &p] { newDocument(p, this); }});
  t.add({.id = "OpenButton", .caption = "Open", .tip = "Load a file for editing",
         .status = "Open a file and display it in an edit window", .flags = PressGuarded,
         .run = [this, &p] { openDocumentDialog(p, this); }});
  t.add({.id = "Bold", .caption = "B", .tip = "Mark text as bold", .status = "Selected text will be displayed as BOLD",
         .flags = PressGuarded | NeedsWindow, .run = wrap("B")});
  t.add({.id = "Italic", .caption = "I", .tip = "Mark text as italic",
         .status = "Selected text will be displayed as ITALIC", .flags = PressGuarded | NeedsWindow,
         .run = wrap("I")});
  t.add({.id = "Underline", .caption = "U", .tip = "Mark text as underlined",
         .status = "Selected text will be displayed as UNDERLINED", .flags = PressGuarded | NeedsWindow,
         .run = wrap("U")});
  // Opens the Styles pop-up under the button's bottom-left corner, at global (0, height). The same
  // handler serves both mouse buttons.
  auto styles = [this] {
    if (QWidget* b = toolButton(QStringLiteral("StylesMenu")))
      m_popups->showStyles(b->mapToGlobal(QPoint(0, b->height())));
  };
  t.add({.id = "StylesMenu", .caption = "Styles", .tip = "Display a menu of style tags",
         .status = "Choose a style for selected text: bold, strong, italic, fixed space, etc.",
         .flags = PressGuarded | MouseUp, .run = styles, .runRight = styles});
  t.add({.id = "NumberedListButton", .caption = "OL", .tip = "Make selected lines a numbered list",
         .status = "Make selected lines an indented, numbered list", .flags = NeedsWindow,
         .run = [&p, control] { listFromSelection(insertionOf(p), control(), QStringLiteral("OL")); }});
  t.add({.id = "BulletedListButton", .caption = "UL", .tip = "Make selected lines a bulleted (unnumbered)list",
         .status = "Make selected lines an indented (but unnumbered) list", .flags = NeedsWindow,
         .run = [&p, control] { listFromSelection(insertionOf(p), control(), QStringLiteral("UL")); }});
  // Indexed 0 to 5: HeadingButton(0) has caption "1" and wraps the text in H1, up to
  // HeadingButton(5), which uses H6.
  static const char* const headerTips[] = {
      "Mark text as heading level 1 (highest level)", "Mark text as heading level 2",
      "Mark text as heading level 3", "Mark text as heading level 4", "Mark text a heading level 5",
      "Mark text as heading level 6 (lowest level)"};
  QStringList headers;
  for (int i = 0; i < 6; ++i) {
    t.add({.id = QStringLiteral("HeadingButton(%1)").arg(i), .caption = QString::number(i + 1), .tip = headerTips[i],
           .status = QStringLiteral("Set text as heading style %1").arg(i + 1), .flags = NeedsWindow,
           .run = wrap(QStringLiteral("H%1").arg(i + 1))});
    headers << QStringLiteral("HeadingButton(%1)").arg(i);
  }
  // Has no fixed status. statusText reads bracketParagraphs each time it is asked, so the
  // status-bar text follows the current option.
  t.add({.id = "ParagraphButton", .caption = "P", .tip = "Insert, or bracket text with, paragraph marking",
         .flags = NeedsWindow, .run = [&p, control] { paragraphButton(insertionOf(p), control()); },
         .statusText = [&p] {
           return p.options.bracketParagraphs
                      ? QStringLiteral("Bracket selected text with paragraph (<P></P>) tags")
                      : QStringLiteral("Insert 'Begin new paragraph' (<P>) tag at cursor");
         }});
  t.add({.id = "Quit", .caption = "Quit", .tip = "End the program", .status = "End the program",
         .run = [this] { close(); }});
  t.add({.id = "ToggleTagPalette", .caption = "Tags", .tip = "Toggle display of Tag Tools palette",
         .status = "Toggle display of tag tools palette", .run = [this] { setPaletteVisible(!paletteVisible()); }});
  // Does nothing when no edit window is active, and otherwise opens the right-button menu under
  // the Misc button.
  auto misc = [this] {
    if (!activeEditWindow()) return;
    if (QWidget* b = toolButton(QStringLiteral("LowerToolBarButton(2)")))
      m_popups->showRightMouseButton(b->mapToGlobal(QPoint(0, b->height())));
  };
  t.add({.id = "LowerToolBarButton(2)", .caption = "Misc", .tip = "Menu of miscellaneous commands",
         .flags = PressGuarded | MouseUp | NeedsWindow, .run = misc, .runRight = misc});

  // Each add under "toolbar/upper" is one group. buildToolBars turns every group into a framed
  // panel, in the order the groups come back from the layout.
  l.add("toolbar/upper", "file", {"NewButton", "OpenButton"});
  l.add("toolbar/upper", "style", {"Bold", "Italic", "Underline", "StylesMenu"});
  l.add("toolbar/upper", "lists", {"NumberedListButton", "BulletedListButton"});
  l.add("toolbar/upper", "headings", headers);
  l.add("toolbar/upper", "paragraph", {"ParagraphButton"});
  l.add("toolbar/upper", "end", {"Quit", "ToggleTagPalette"});
  l.add("toolbar/lower", "tools", {"LowerToolBarButton(2)"}, 2);
}

void MainWindow::registerEditBarCommands() {
  CommandTable& t = *m_commands;
  Program& p = m_program;
  // The buttons act on the window they sit on; right button only where it says so.
  auto left = [&p](EditCommandKind kind) {
    return [&p, kind](EditWindow& w, Qt::MouseButton b) {
      if (b == Qt::LeftButton) editCommand(p, &w, kind);
    };
  };
  const unsigned mouseUp = cmd::MouseUp;
  t.add({.id = "PrintButton", .caption = "Print", .tip = "Print", .status = "Print file to current printer",
         .flags = mouseUp, .runOn = [&p](EditWindow& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) printDocument(p, &w);
         }});
  t.add({.id = "CutButton", .caption = "Cut", .tip = "Cut selected text",
         .status = "Cut selected text and copy it to the clipboard", .flags = mouseUp,
         .runOn = left(EditCommandKind::Cut)});
  t.add({.id = "CopyButton", .caption = "Copy", .tip = "Copy selected text", .status = "Copy selected text to the clipboard",
         .flags = mouseUp, .runOn = left(EditCommandKind::Copy)});
  t.add({.id = "PasteButton", .caption = "Paste", .tip = "Paste clipboard contents",
         .status = "Paste clipboard text at the cursor", .flags = mouseUp, .runOn = left(EditCommandKind::Paste)});
  t.add({.id = "UndoButton", .caption = "Undo", .tip = "Undo", .status = "Undo last command", .flags = mouseUp,
         .runOn = left(EditCommandKind::Undo)});
  t.add({.id = "RedoButton", .caption = "Redo", .tip = "Redo", .status = "Redo last command", .flags = mouseUp,
         .runOn = left(EditCommandKind::Redo)});
  t.add({.id = "RepeatButton", .caption = "Repeat", .tip = "Repeat last markup command",
         .status = "Repeat last markup command", .flags = mouseUp,
         .runOn = [&p](EditWindow& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) repeatLastCommand(p, w.editControl());
         }});
  t.add({.id = "UseColoredTagsButton", .caption = "Colors", .tip = "Turn colored tags on; Right button: refresh colors",
         .status = "Toggle between colored/uncolored tags; Right button: Refresh colors",
         .flags = mouseUp | cmd::Checkable, .runOn = [this](EditWindow& w, Qt::MouseButton b) {
           // Left toggles coloured tags for this window only; right re-applies the colours without
           // changing the setting.
           if (b == Qt::LeftButton)
             switchColoredTags(&w, !w.coloredTags());
           else
             refreshColors(&w);
         }});
  t.add({.id = "UseLowerCaseButton", .caption = "ABC", .tip = UpperTip,
         .status = "Set preferred case for tags as they are inserted; Right button: convert all tags to current "
                   "preferred case",
         .flags = mouseUp | cmd::Checkable, .runOn = [this, &p](EditWindow& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) {
             // The left button toggles the preferred case. The right button rewrites every tag in
             // this window to that case, then brings the button's tip and checked state into line.
             toggleLowerCase();
           } else {
             convertTagCase(p.tagStyle(), p.tagColorTable, w.editControl(), w.coloredTags());
             updateWindowTips(&w);
           }
         }});
  t.add({.id = "SaveButton", .caption = "Save", .tip = "Save file", .status = "Save text to a file", .flags = mouseUp,
         .runOn = [&p](EditWindow& w, Qt::MouseButton b) {
           if (b == Qt::LeftButton) saveDocument(p, &w);
         }});
  m_layout.add("editbar", "buttons", {"PrintButton"}, 0);
  m_layout.add("editbar", "buttons",
               {"CutButton", "CopyButton", "PasteButton", "UndoButton", "RedoButton", "RepeatButton", "UseColoredTagsButton",
                "UseLowerCaseButton", "SaveButton"},
               2);
}

// Every group of the "editbar" layout goes into one flat row. Each button gets this window, so its
// runOn handler acts on this window. The trailing stretch keeps the buttons at the left. The
// overflow menu runs them through activateFromMenu.
void MainWindow::fillButtonBar(EditWindow* window) {
  OverflowBar* bar = window->buttonBar();
  bar->setActivate(activateFromMenu);
  QHBoxLayout* row = bar->row();
  for (const QStringList& group : m_layout.panels(QStringLiteral("editbar")))
    for (const QString& id : group)
      row->addWidget(new CommandButton(*m_commands, id, *this, row->parentWidget(), window));
  row->addStretch(1);
}

// Searches only the two main tool bars, not the edit windows' bars, and returns the first button
// with the id. It returns null if the bars are not built or the id is absent.
CommandButton* MainWindow::toolButton(const QString& name) const {
  for (QFrame* bar : {m_toolBarGroup, m_toolBar2Group}) {
    if (!bar) continue;
    for (CommandButton* b : bar->findChildren<CommandButton*>())
      if (b->commandId() == name) return b;
  }
  return nullptr;
}

void MainWindow::buildToolBars() {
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
  upperBar->setActivate(activateFromMenu);
  m_toolBarGroup = upperBar;
  QHBoxLayout* upper = upperBar->row();
  const QVector<QStringList> groups = m_layout.panels(QStringLiteral("toolbar/upper"));
  for (int i = 0; i < groups.size(); ++i) {
    // Panels are named p3d(0), p3d(1) and so on by their position in the layout.
    QFrame* p = panel(upper->parentWidget(), QStringLiteral("p3d(%1)").arg(i));
    for (const QString& id : groups[i]) {
      CommandButton* b = addButton(p, id);
      // The style buttons show their style.
      QFont f = b->font();
      if (id == QLatin1String("Bold")) f.setBold(true);
      if (id == QLatin1String("Italic")) f.setItalic(true);
      if (id == QLatin1String("Underline")) f.setUnderline(true);
      b->setFont(f);
    }
    m_panels << p;
    upper->addWidget(p);
    // The panels and the bars install the main window as their event filter, so its own handler
    // sees their events.
    p->installEventFilter(this);
  }
  // The last panel reaches the right edge, the lower tool bar's toggle at its end.
  upper->setStretch(upper->count() - 1, 1);
  // The stretch goes in before the toggle, which pushes the toggle to the right end of that
  // widened panel.
  static_cast<QHBoxLayout*>(m_panels.last()->layout())->addStretch(1);
  m_resizeButton = new QToolButton(m_panels.last());
  m_resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  m_resizeButton->setAutoRaise(true);
  m_resizeButton->setFocusPolicy(Qt::NoFocus);
  static_cast<QHBoxLayout*>(m_panels.last()->layout())->addWidget(m_resizeButton);
  connect(m_resizeButton, &QToolButton::clicked, this, [this] { setLowerToolBarVisible(!lowerToolBarVisible()); });
  m_toolBarGroup->installEventFilter(this);
  // The height is fixed from the finished contents so the bar never grows vertically when the
  // window is resized.
  upperBar->setFixedHeight(upperBar->sizeHint().height());

  auto* lowerBar = new OverflowBar(this, QStringLiteral("picToolBar2"));
  lowerBar->setActivate(activateFromMenu);
  m_toolBar2Group = lowerBar;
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
  m_toolBar2Group->installEventFilter(this);
  lowerBar->setFixedHeight(lowerBar->sizeHint().height());
}

// Needs at least 9 upper panels and 2 lower panels; otherwise nothing changes.
void MainWindow::layoutToolBarPanels() {
  // The right panel of the lower tool bar spans the upper panels 5 to 8.
  if (m_panels.size() < 9 || m_panels2.size() < 2) return;
  int width = 0;
  for (int i = 5; i <= 8; ++i) width += m_panels[i]->width();
  // Example: upper panels 5 to 8 at 60, 80, 40 and 50 pixels add up to 230. With a size hint of
  // 150, the lower right panel gets a minimum width of 230. It never goes below its own hint.
  m_panels2[1]->setMinimumWidth(std::max(m_panels2[1]->sizeHint().width(), width));
}

void MainWindow::setUpperToolBarVisible(bool visible) { m_toolBarGroup->setVisible(visible); }
// isHidden reads the bar's own flag, so the answer is correct even before the main window is
// shown.
bool MainWindow::upperToolBarVisible() const { return !m_toolBarGroup->isHidden(); }

void MainWindow::updateWindowTips(EditWindow* window) {
  // The checked state and the tip both follow lowerCaseFlag. A window without this button is left
  // as it is.
  if (QToolButton* b = window->button(QStringLiteral("UseLowerCaseButton"))) {
    b->setChecked(m_program.options.lowerCaseFlag);
    b->setToolTip(QString::fromLatin1(m_program.options.lowerCaseFlag ? LowerTip : UpperTip));
  }
}

}  // namespace vt
