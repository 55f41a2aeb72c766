// The main window's own rows of the command table (files, editing, options,
// markup commands, windows, help), where every menu, pop-up, tool bar and button
// bar declares its groups, and the menus built from that layout. Subsystems add
// their rows from their own folders (see feature.h).
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/menu_layout.h"
#include "app/menu_reference.h"
#include "app/popup_menus.h"
#include "app/window_arrangement.h"
#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "editor/printing.h"
#include "settings/help_window.h"
#include "settings/program.h"

namespace vt {

namespace {

// One Styles entry: id names the command row, caption is its menu text with & before the mnemonic
// letter, key is its shortcut (an empty combination gives none), and tag is the text handed to
// wrapWithTag.
struct StyleItem {
  const char* id;
  const char* caption;
  QKeyCombination key;
  const char* tag;
};

// The Styles pop-up; the tag texts are passed as written.
const StyleItem StyleItems[] = {
    {"StyleBold", "&Bold", Qt::CTRL | Qt::Key_B, "B"},
    {"StyleItalic", "&Italic", Qt::CTRL | Qt::Key_I, "I"},
    {"StyleUnderline", "&Underline", Qt::CTRL | Qt::Key_U, "U"},
    {"StyleCenter", "&Center", {}, "CENTER"},
    {"StyleAddress", "&Address", {}, "ADDRESS"},
    {"StyleCite", "Cit&e", {}, "cite"},
    {"StyleCode", "Co&de", {}, "code"},
    {"StyleDirectory", "Di&rectory", {}, "DIR"},
    {"StyleFixed", "&Fixed", {}, "tt"},
    {"StyleKeyboard", "&Keyboard", {}, "kbd"},
    {"StylePre", "&Preformatted text", {}, "PRE"},
    {"StyleQuote", "&Quote", {}, "blockquote"},
    {"StyleSample", "&Sample", {}, "samp"},
    {"StyleStrong", "S&trong", {}, "strong"},
    {"StyleVariable", "&Variable", {}, "var"},
    {"StyleSub", "Subsc&ript", {}, "sub"},
    {"StyleSup", "Supers&cript", {}, "sup"},
};

}  // namespace

// Names every menu, pop-up, tool bar and button bar by a path whose first part picks the bar
// (main, edit, popup, toolbar, editbar), and lists its groups in order; a "-" between group names
// puts a separator there. registerCommands then puts command ids into these groups by name, and
// buildMenus makes a menu for each path under main/ and edit/ and a pop-up for each path under
// popup/.
void MainWindow::declareLayout() {
  MenuLayout& l = m_layout;
  // The menu bar shown while no edit window is active.
  l.declare("main/&File",
            {"new", "-", "save", "-", "import", "-", "delete", "-", "search", "-", "browsers", "-", "exit"});
  l.declare("main/&Options", {"options", "-", "tools", "-", "bars", "-", "appearance"});
  l.declare("main/&Special", {"frames"});
  l.declare("main/&URL", {"urls", "-", "pages"});
  l.declare("main/&Publish", {"publish"});
  // The third argument is the object name the built menu gets; buildMenus and fillMenu read it
  // back through objectName(path).
  l.declare("main/&Help", {"help"}, QStringLiteral("mnuHelp"));
  // The edit windows' menu bar.
  l.declare("edit/&File", {"new", "-", "save", "-", "import", "-", "search", "-", "test", "-", "print", "-",
                           "exit"});
  l.declare("edit/&Edit", {"undo", "-", "clipboard", "-", "select", "-", "find", "-", "spell"});
  l.declare("edit/&Options", {"options", "-", "bars", "-", "tags", "-", "tools", "-", "wrap", "-",
                              "appearance"});
  l.declare("edit/F&ilters", {"filters"});
  l.declare("edit/&ISO", {"iso"});
  l.declare("edit/&Command", {"mark", "-", "styles", "-", "lists", "-", "auto", "-", "repeat", "-", "rule"});
  l.declare("edit/&Special", {"background", "-", "table", "-", "frames", "imagemap", "-", "forms", "-",
                              "fonts", "-", "marquee", "-", "media"});
  l.declare("edit/&URL", {"assistant", "-", "links", "-", "files", "-", "pages"});
  l.declare("edit/O&bjects", {"objects"});
  l.declare("edit/&Publish", {"publish", "-", "insert"});
  l.declare("edit/&Window", {"arrange", "-", "windows"});
  l.declare("edit/&Help", {"help"});
  // Pop-ups.
  l.declare("popup/StylesPopup", {"styles"});
  // fonts and div have no "-" between them, so their entries share one section of the right-button
  // menu.
  l.declare("popup/RightButtonMenu",
            {"clipboard", "-", "spell", "-", "tags", "-", "fonts", "div", "-", "styles", "-", "lists"});
  // The tool bars: one group per panel, p3d(0..8) and p3dTB2(0..1).
  l.declare("toolbar/upper",
            {"file", "style", "lists", "links", "headings", "paragraph", "assistants", "tools", "end"});
  l.declare("toolbar/lower", {"user", "tools"});
  // Each edit window's own button bar.
  l.declare("editbar", {"buttons"});
}

// Adds every row this window owns and places it in the groups named by declareLayout. The helper
// lambdas capture the program and this window, not a window or control, so each handler looks up
// the active edit window when it runs, not when it is registered.
void MainWindow::registerCommands() {
  CommandTable& t = *m_commands;
  MenuLayout& l = m_layout;
  Program& p = m_program;
  auto active = [this] { return activeEditWindow(); };
  // Gives nullptr when no edit window is active. The rows that use it carry NeedsWindow, so run()
  // has first asked requireEditWindow for a window.
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->editControl() : nullptr; };
  // Makes a handler that flips one bool of the options through a member pointer;
  // toggle(&ProgramOptions::autoBackup) turns autoBackup from true to false, and the next run
  // turns it back.
  auto toggle = [&p](bool ProgramOptions::*field) {
    return [&p, field] { p.options.*field = !(p.options.*field); };
  };
  auto ticked = [&p](bool ProgramOptions::*field) { return [&p, field] { return p.options.*field; }; };
  // Every row it adds is checkable, whatever extra flags are passed, and its tick reads the same
  // field its handler flips, so the tick always shows the stored value.
  auto addToggle = [&](const char* id, const char* caption, bool ProgramOptions::*field,
                       unsigned flags = 0) {
    t.add({.id = id, .caption = caption, .flags = cmd::Checkable | flags, .run = toggle(field),
           .isChecked = ticked(field)});
  };
  // wrap and block copy the tag into the handler, so the QString built for each row lives as long
  // as that row.
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { wrapWithTag(insertionOf(p), tag, control()); };
  };
  auto block = [&p, control](const QString& tag) {
    return [&p, control, tag] { wrapBlock(insertionOf(p), tag, control()); };
  };
  auto edit = [&p, active](EditCommandKind kind) {
    return [&p, active, kind] { editCommand(p, active(), kind); };
  };
  const unsigned needs = cmd::NeedsWindow;
  const unsigned windowOnly = cmd::WindowOnly;

  // --- File ------------------------------------------------------------------------
  t.add({.id = "FileNew", .caption = "&New", .shortcut = Qt::CTRL | Qt::Key_N, .run = [this, &p] { newDocument(p, this); }});
  // FileNew and FileOpen carry no window flag, so they act from the main menu bar too.
  t.add({.id = "FileOpen", .caption = "&Open...", .shortcut = Qt::CTRL | Qt::Key_O,
         .run = [this, &p] { openDocumentDialog(p, this); }});
  t.add({.id = "ImportRTF", .caption = "Import a word processor (.rtf) file",
         .run = [this, &p] { importRtfFileDialog(p, this); }});
  t.add({.id = "ImportTextFile", .caption = "Import a text file...", .run = [this, &p] { importTextFileDialog(p, this); }});
  t.add({.id = "DeleteFile", .caption = "&Delete file...", .run = [&p] { deleteFileCommand(p); }});
  t.add({.id = "ClearBackupDirectory", .caption = "Clear backup directory...", .flags = cmd::Hidden,
         .run = [&p] { clearBackupDirectory(p); }});
  t.add({.id = "Exit", .caption = "E&xit", .shortcut = Qt::CTRL | Qt::Key_Q, .run = [this] { close(); }});
  // RecentFile(1) to RecentFile(4) read p.recentFiles[0] to [3] when run, so they follow the list
  // as it changes. Their captions are left empty here and set by updateRecentFileEntries, and a
  // slot that is not visible opens nothing.
  for (int i = 1; i <= 4; ++i) {
    t.add({.id = QStringLiteral("RecentFile(%1)").arg(i), .run = [this, &p, i] {
             const RecentFileEntry& e = p.recentFiles[size_t(i - 1)];
             if (e.visible) openDocument(p, this, e.caption);
           }});
  }
  t.add({.id = "InsertFile", .caption = "&Insert file at cursor...", .shortcut = Qt::CTRL | Qt::Key_F2,
         .flags = windowOnly, .run = [&p, active] { insertFileAtCursor(p, active()); }});
  // Closes the widget the edit window sits in, not the edit window alone, so the whole frame goes.
  t.add({.id = "FileClose", .caption = "&Close", .flags = windowOnly, .run = [active] {
           if (EditWindow* w = active())
             if (QWidget* sub = w->parentWidget()) sub->close();
         }});
  t.add({.id = "Save", .caption = "&Save", .shortcut = Qt::CTRL | Qt::Key_S, .flags = windowOnly,
         .run = [&p, active] { saveDocument(p, active()); }});
  t.add({.id = "SaveAs", .caption = "Save &as...", .flags = windowOnly,
         .run = [&p, active] { saveDocumentAs(p, active()); }});
  // Not windowOnly: it runs with no active window and hands over the whole list from
  // editWindows().
  t.add({.id = "SaveAll", .caption = "Save a&ll", .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_S,
         .status = "Save every window whose text has changed",
         .run = [this, &p] { saveAllDocuments(p, editWindows()); }});
  // Qt's print dialog holds the printer set-up; the entry stays hidden.
  t.add({.id = "PrintSetup", .caption = "Print Setup...", .flags = cmd::Hidden | cmd::Unfinished});
  t.add({.id = "Print", .caption = "&Print...", .shortcut = Qt::CTRL | Qt::Key_P, .flags = windowOnly,
         .run = [&p, active] { printDocument(p, active()); }});
  // Fills the recent-file slots of a menu. fillMenu passes the menu set as an int, and it is
  // turned back into a MenuSet here so each bar's copies carry that bar's set.
  auto recentFiles = [this](QMenu* menu, int set) { buildRecentFileEntries(menu, MenuSet(set)); };
  l.add("main/&File", "new", {"FileNew", "FileOpen"});
  l.add("main/&File", "save", {"SaveAll"});
  l.add("main/&File", "import", {"ImportRTF", "ImportTextFile"});
  l.add("main/&File", "delete", {"DeleteFile", "ClearBackupDirectory"});
  l.add("main/&File", "exit", {"Exit"});
  // In the main bar the recent files join the exit group. In the edit bar they join the print
  // group, so there Exit keeps its own section after them.
  l.addCustom("main/&File", "exit", recentFiles);
  l.add("edit/&File", "new", {"FileNew", "FileOpen", "InsertFile", "FileClose"});
  l.add("edit/&File", "save", {"Save", "SaveAll", "SaveAs"});
  l.add("edit/&File", "import", {"DeleteFile", "ImportRTF", "ImportTextFile"});
  l.add("edit/&File", "print", {"PrintSetup", "Print"});
  l.addCustom("edit/&File", "print", recentFiles);
  l.add("edit/&File", "exit", {"Exit"});

  // --- Edit --------------------------------------------------------------------------
  t.add({.id = "Undo", .caption = "&Undo", .shortcut = Qt::CTRL | Qt::Key_Z, .flags = windowOnly,
         .run = edit(EditCommandKind::Undo)});
  t.add({.id = "Redo", .caption = "&Redo", .shortcut = Qt::CTRL | Qt::Key_Y, .flags = windowOnly,
         .run = edit(EditCommandKind::Redo)});
  t.add({.id = "Cut", .caption = "Cu&t", .shortcut = Qt::CTRL | Qt::Key_X, .flags = windowOnly,
         .run = edit(EditCommandKind::Cut)});
  t.add({.id = "Copy", .caption = "&Copy", .shortcut = Qt::CTRL | Qt::Key_C, .flags = windowOnly,
         .run = edit(EditCommandKind::Copy)});
  t.add({.id = "Paste", .caption = "&Paste", .shortcut = Qt::CTRL | Qt::Key_V, .flags = windowOnly,
         .run = edit(EditCommandKind::Paste)});
  t.add({.id = "Delete", .caption = "&Delete", .flags = windowOnly, .run = edit(EditCommandKind::Delete)});
  t.add({.id = "SelectAll", .caption = "Select &all", .shortcut = Qt::CTRL | Qt::Key_A, .flags = windowOnly,
         .run = edit(EditCommandKind::SelectAll)});
  // isEnabled greys the entry when the menu opens and is checked again by run(), so Paste as HTML
  // does nothing while the clipboard holds no rich text.
  t.add({.id = "PasteAsHTML", .caption = "Paste as HTML", .flags = windowOnly,
         .run = edit(EditCommandKind::PasteAsHtml), .isEnabled = [] { return clipboardHasRichText(); }});
  // Every editing row is windowOnly, so with no active edit window run() returns false before
  // editCommand is reached.
  l.add("edit/&Edit", "undo", {"Undo", "Redo"});
  l.add("edit/&Edit", "clipboard", {"Cut", "Copy", "Paste", "Delete"});
  l.add("edit/&Edit", "select", {"SelectAll", "PasteAsHTML"});

  // --- Options -------------------------------------------------------------------------
  addToggle("InsertStartTemplate", "Insert start template in ne&w document",
            &ProgramOptions::insertStartTemplate);
  addToggle("AutoSaveBeforeTest", "&Autosave file before test", &ProgramOptions::autoSaveFlag);
  addToggle("BackupOnOpen", "Create backup (.bak file) when file is opened", &ProgramOptions::autoBackup);
  // Hidden and Unfinished: the field keeps its value, but the entry is not shown and run() refuses
  // the row.
  addToggle("SaveOnClose", "Save on close", &ProgramOptions::saveOnClose, cmd::Hidden | cmd::Unfinished);
  addToggle("SaveEveryFive", "Save every five minutes", &ProgramOptions::saveEveryFive,
            cmd::Hidden | cmd::Unfinished);
  addToggle("OptionsAutoConvert", "Autoco&nvert UNIX files to DOS", &ProgramOptions::convertUnixFlag);
  addToggle("OptionsUseLowerCase", "Use l&ower case HTML", &ProgramOptions::lowerCaseFlag);
  // F12 is also the shortcut of OptionsLowerCaseTags. This row is placed only in the main bar and
  // that one only in the edit bar, and activateShortcuts lets just the shown bar's shortcuts act
  // window-wide, so F12 does one or the other.
  t.add({.id = "OptionsUseColoredTags", .caption = "Use &Colored Tags", .shortcut = Qt::Key_F12,
         .flags = cmd::Checkable, .run = toggle(&ProgramOptions::useColoredTags),
         .isChecked = ticked(&ProgramOptions::useColoredTags)});
  // The tick is the inverse of visibility: it is ticked while the upper tool bar is hidden.
  t.add({.id = "HideUpperToolBar", .caption = "Hide &upper tool bar", .flags = cmd::Checkable | cmd::Hidden,
         .run = [this] { setUpperToolBarVisible(!upperToolBarVisible()); },
         .isChecked = [this] { return !upperToolBarVisible(); }});
  t.add({.id = "OptionsHideLowerToolBar", .caption = "&Hide tag tools palette", .flags = cmd::Checkable,
         .run = [this] { setPaletteVisible(!paletteVisible()); },
         .isChecked = [this] { return !paletteVisible(); }});
  // Besides flipping the option, applies it at once through applyToolTips.
  t.add({.id = "OptionsToolTips", .caption = "Display 'Tool Ti&ps'", .flags = cmd::Checkable,
         .run =
             [this, &p] {
               p.options.toolTips = !p.options.toolTips;
               applyToolTips(p.options.toolTips);
             },
         .isChecked = ticked(&ProgramOptions::toolTips)});
  // The edit window's own entries.
  addToggle("AlternateBrowseMode", "Use alternate browser access mode", &ProgramOptions::alternateBrowseMode);
  {
    // Rows that share one bool each set it to a fixed value and are ticked only while the field
    // equals that value, so a pair acts like radio buttons. StartBrowserByURL sets startupUseURL
    // to true, which ticks it and unticks StartBrowserByName.
    auto choice = [&t, &p](const char* id, const char* caption, bool ProgramOptions::*field, bool value) {
      t.add({.id = id, .caption = caption, .flags = cmd::Checkable,
             .run = [&p, field, value] { p.options.*field = value; },
             .isChecked = [&p, field, value] { return p.options.*field == value; }});
    };
    choice("StartBrowserByName", "Pass file NAME to browser at startup", &ProgramOptions::startupUseURL, false);
    choice("StartBrowserByURL", "Pass file URL to browser at startup", &ProgramOptions::startupUseURL, true);
    choice("BrowserByName", "Pass file NAME to browser for DDE", &ProgramOptions::ddeUseURL, false);
    choice("BrowserByURL", "Pass file URL to browser for DDE", &ProgramOptions::ddeUseURL, true);
  }
  t.add({.id = "OptionsLowerCaseTags", .caption = "Use &lower case tags", .shortcut = Qt::Key_F12,
         .flags = cmd::Checkable | windowOnly, .run = [this] { toggleLowerCase(); },
         .isChecked = ticked(&ProgramOptions::lowerCaseFlag)});
  t.add({.id = "OptionsConvertCase", .caption = "Convert tags to preferred case",
         .shortcut = Qt::CTRL | Qt::Key_F12, .flags = windowOnly, .run = [&p, active] {
           // Converts the active window's text with the program's tag style and colour table and
           // that window's own coloredTags().
           if (EditWindow* w = active()) convertTagCase(p.tagStyle(), p.tagColorTable, w->editControl(), w->coloredTags());
         }});
  // Flips the same field as OptionsUseColoredTags, then switches the active window to the new
  // value so the open text follows at once.
  t.add({.id = "OptionsColoredDefault", .caption = "Use colored tags as default",
         .flags = cmd::Checkable | windowOnly,
         .run =
             [this, &p, active] {
               p.options.useColoredTags = !p.options.useColoredTags;
               if (EditWindow* w = active()) switchColoredTags(w, p.options.useColoredTags);
             },
         .isChecked = ticked(&ProgramOptions::useColoredTags)});
  t.add({.id = "OptionsRefreshColors", .caption = "Refresh Colors", .shortcut = Qt::Key_F6, .flags = windowOnly,
         .run = [this, active] {
           if (EditWindow* w = active()) refreshColors(w);
         }});
  // With no active window the tick reads false.
  t.add({.id = "WordWrap", .caption = "&Word wrap on", .flags = cmd::Checkable | windowOnly,
         .run = [&p, active] { toggleWordWrap(p, active()); },
         .isChecked = [active] { return active() && active()->wordWrap(); }});

  // Paragraph button sub-menu.
  static const char* const lineBreakCaptions[] = {"&No newline", "Newline be&fore <P>", "Newline &after <P>",
                                                  "Newline b&oth before and after <P>"};
  // Each ParagraphLineBreaks(i) stores i in options.lineBreaks and is ticked only while lineBreaks
  // equals i, so for values 0 to 3 exactly one of the four is ticked. Newline after <P> stores 2.
  for (int i = 0; i < 4; ++i)
    t.add({.id = QStringLiteral("ParagraphLineBreaks(%1)").arg(i), .caption = lineBreakCaptions[i],
           .flags = cmd::Checkable, .run = [&p, i] { p.options.lineBreaks = i; },
           .isChecked = [&p, i] { return p.options.lineBreaks == i; }});
  // Ticked whenever bracketing is off, whichever style is stored.
  t.add({.id = "ParagraphTagOnly", .caption = "&Insert <P> tag only", .flags = cmd::Checkable,
         .run = [&p] { p.options.bracketParagraphs = false; },
         .isChecked = [&p] { return !p.options.bracketParagraphs; }});
  static const char* const bracketCaptions[] = {"&Bracket with <P></P>", "Bracket with <P ALIGN=&LEFT></P>",
                                                "Bracket with <P ALIGN=&CENTER></P>",
                                                "Bracket with <P ALIGN=&RIGHT></P>"};
  // Each ParagraphStyle(i) also stores i as the style and tells listeners through optionsChanged.
  // With bracketing on at style 2, choosing style 2 turns bracketing off and keeps style 2;
  // choosing style 1 after that turns it on at style 1.
  for (int i = 0; i < 4; ++i)
    t.add({.id = QStringLiteral("ParagraphStyle(%1)").arg(i), .caption = bracketCaptions[i],
           .flags = cmd::Checkable,
           .run =
               [&p, i] {
                 // The style already in force switches bracketing off again.
                 p.options.bracketParagraphs =
                     !(p.options.bracketParagraphs && p.options.bracketParagraphsStyle == i);
                 p.options.bracketParagraphsStyle = i;
                 Q_EMIT p.optionsChanged();
               },
           .isChecked = [&p, i] {
             return p.options.bracketParagraphs && p.options.bracketParagraphsStyle == i;
           }});
  // An entry starting with ">" opens a submenu titled by the rest of the text. The submenu's path
  // is the menu's path plus "/" plus that title, which is how fillMenu builds it.
  const QString paragraph = QStringLiteral(">Configure &paragraph button");
  // Each bar gets its own copy of the paragraph submenu, declared with one unnamed group and the
  // object name mnuConfigureParaBut, and filled with the same rows. Each copy's actions belong to
  // its own bar's menu set.
  for (const char* bar : {"main", "edit"}) {
    const QString path = QString::fromLatin1(bar) + QStringLiteral("/&Options/Configure &paragraph button");
    l.declare(path, {""}, QStringLiteral("mnuConfigureParaBut"));
    l.add(path, "", {"ParagraphLineBreaks(0)", "ParagraphLineBreaks(1)", "ParagraphLineBreaks(2)", "ParagraphLineBreaks(3)", "-",
                     "ParagraphTagOnly", "ParagraphStyle(0)", "ParagraphStyle(1)",
                     "ParagraphStyle(2)", "ParagraphStyle(3)"});
  }
  // The hidden and unfinished rows are still placed, so their entries exist but stay invisible and
  // disabled.
  l.add("main/&Options", "options",
        {"InsertStartTemplate", "AutoSaveBeforeTest", "BackupOnOpen", "SaveOnClose", "SaveEveryFive",
         paragraph, "OptionsAutoConvert", "OptionsUseLowerCase", "OptionsUseColoredTags"});
  l.add("main/&Options", "bars", {"HideUpperToolBar", "OptionsHideLowerToolBar", "OptionsToolTips"});
  l.add("edit/&Options", "options",
        {"InsertStartTemplate", "AutoSaveBeforeTest", "BackupOnOpen", "OptionsAutoConvert", "SaveOnClose",
         "SaveEveryFive"});
  l.add("edit/&Options", "bars",
        {"HideUpperToolBar", "OptionsHideLowerToolBar", "OptionsToolTips", paragraph, ">Advanc&ed"});
  l.add("edit/&Options/Advanc&ed", "",
        {"AlternateBrowseMode", "-", "StartBrowserByName", "StartBrowserByURL", "-", "BrowserByName", "BrowserByURL"});
  l.add("edit/&Options", "tags",
        {"OptionsLowerCaseTags", "OptionsConvertCase", "OptionsColoredDefault", "OptionsRefreshColors"});
  l.add("edit/&Options", "wrap", {"WordWrap"});

  // --- Command ------------------------------------------------------------------------------
  t.add({.id = "CommandTitle", .caption = "Mark selected text as &TITLE", .flags = needs, .run = wrap("TITLE")});
  // The marking rows carry NeedsWindow, so run() asks requireEditWindow first and stops when it
  // fails. HEAD, BODY, HTML and DL go through block, while TITLE and the headings go through wrap.
  t.add({.id = "CommandHead", .caption = "Mark selected text as &HEAD", .flags = needs, .run = block("HEAD")});
  t.add({.id = "CommandBody", .caption = "Mark selected text as &BODY", .flags = needs, .run = block("BODY")});
  t.add({.id = "CommandHtml", .caption = "Mark selected text as HT&ML", .flags = needs, .run = block("HTML")});
  // Level 3 gives the row CommandHeading(3), the caption "Heading &3" and the tag H3.
  for (int level = 1; level <= 6; ++level)
    t.add({.id = QStringLiteral("CommandHeading(%1)").arg(level), .caption = QStringLiteral("Heading &%1").arg(level),
           .flags = needs, .run = wrap(QStringLiteral("H%1").arg(level))});
  // One comment handler is shared by CommandComment, StyleComment and PopupComment.
  auto comment = [&p, control] { wrapComment(insertionOf(p), control()); };
  t.add({.id = "CommandComment", .caption = "Co&mment", .flags = needs, .run = comment});
  t.add({.id = "CommandDefinitionList", .caption = "&Definition list", .flags = needs, .run = block("DL")});
  // numbered and bulleted are also reused by the right-button menu's PopupNumbered and
  // PopupBulleted.
  auto numbered = [&p, control] { listFromSelection(insertionOf(p), control(), QStringLiteral("OL")); };
  auto bulleted = [&p, control] { listFromSelection(insertionOf(p), control(), QStringLiteral("UL")); };
  t.add({.id = "CommandNumberedList", .caption = "&Numbered list", .flags = needs, .run = numbered});
  t.add({.id = "CommandBulletedList", .caption = "B&ulleted list", .flags = needs, .run = bulleted});
  t.add({.id = "CommandParagraph", .caption = "&Paragraph", .flags = needs,
         .run = [&p, control] { paragraphButton(insertionOf(p), control()); }});
  t.add({.id = "CommandLineBreaks", .caption = "Autoinsert &line breaks", .flags = needs, .run = [&p, active] {
           if (EditWindow* w = active()) autoinsertLineBreaks(insertionOf(p), w->editControl(), w->coloredTags());
         }});
  t.add({.id = "CommandParagraphMarkings", .caption = "Autoinsert &paragraph markings", .flags = needs,
         .run = [&p, active] {
           if (EditWindow* w = active()) autoinsertParagraphMarkings(insertionOf(p), w->editControl(), w->coloredTags());
         }});
  t.add({.id = "CommandTemplate", .caption = "Display &standard document template", .flags = needs,
         .run = [&p, active] {
           if (EditWindow* w = active()) insertStartTemplate(p, w);
         }});
  t.add({.id = "CommandRepeat", .caption = "Repeat last command", .shortcut = Qt::CTRL | Qt::Key_R,
         .flags = needs, .run = [&p, control] { repeatLastCommand(p, control()); }});
  // Builds one row for each StyleItems entry and keeps the ids in table order. The list fills both
  // the Styles submenu and the Styles pop-up, which adds StyleComment at its end.
  QStringList styles;
  for (const StyleItem& s : StyleItems) {
    t.add({.id = s.id, .caption = s.caption, .shortcut = QKeySequence(s.key), .flags = needs,
           .run = wrap(QString::fromLatin1(s.tag))});
    styles << QString::fromLatin1(s.id);
  }
  t.add({.id = "StyleComment", .caption = "Co&mment", .flags = needs, .run = comment});
  l.add("edit/&Command", "mark", {"CommandTitle", "CommandHead", "CommandBody", "CommandHtml"});
  l.add("edit/&Command", "styles", {">&Headings", ">S&tyles", "CommandComment"});
  l.add("edit/&Command/&Headings", "",
        {"CommandHeading(1)", "CommandHeading(2)", "CommandHeading(3)", "CommandHeading(4)", "CommandHeading(5)",
         "CommandHeading(6)"});
  l.add("edit/&Command/S&tyles", "", styles);
  l.add("edit/&Command", "lists",
        {"CommandParagraph", "CommandNumberedList", "CommandBulletedList", "CommandDefinitionList"});
  l.add("edit/&Command", "auto", {"CommandLineBreaks", "CommandParagraphMarkings"});
  l.add("edit/&Command", "repeat", {"CommandTemplate", "CommandRepeat"});
  l.add("popup/StylesPopup", "styles", styles + QStringList{"StyleComment"});

  // --- Window and Help ------------------------------------------------------------------------------
  t.add({.id = "Cascade", .caption = "&Cascade", .run = [this] { cascadeEditWindows(m_mdi); }});
  t.add({.id = "Tile", .caption = "&Tile", .run = [this] { tileEditWindows(m_mdi); }});
  t.add({.id = "ArrangeIcons", .caption = "&Arrange icons", .run = [this] {
           // Minimized windows line up along the bottom of the area.
           int x = 0;
           // x grows only by the widths of minimized windows, so three of width 160 are placed at
           // x = 0, 160 and 320, each with its bottom edge on the viewport's bottom.
           for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
             if (!sub->isMinimized()) continue;
             sub->move(x, m_mdi->viewport()->height() - sub->height());
             x += sub->width();
           }
         }});
  // The reference page is built from both menu bars each time Help runs, so it lists the menus as
  // they stand at that moment.
  t.add({.id = "Help", .caption = "&Help", .run = [this] {
           showHelp(m_help, 501,
                    menuReferenceHtml({{QStringLiteral("With no document open"), m_mainMenuBar},
                                       {QStringLiteral("In an edit window"), m_editMenuBar}}));
         }});
  t.add({.id = "About", .caption = "&About Veltrane Pro", .run = [this, &p] { showAboutBox(p, this); }});
  l.add("edit/&Window", "arrange", {"Cascade", "Tile", "ArrangeIcons"});
  // The window list ignores the menu set passed in.
  l.addCustom("edit/&Window", "windows", [this](QMenu* window, int) { buildWindowList(window); });
  l.add("main/&Help", "help", {"Help", "-", "About"});
  l.add("edit/&Help", "help", {"Help", "-", "About"});

  // --- Right Mouse Button pop-up entries that are not menu entries elsewhere -------------------------
  t.add({.id = "PopupCut", .caption = "Cut", .flags = windowOnly, .run = edit(EditCommandKind::Cut)});
  t.add({.id = "PopupCopy", .caption = "Copy", .flags = windowOnly, .run = edit(EditCommandKind::Copy)});
  t.add({.id = "PopupPaste", .caption = "Paste", .flags = windowOnly, .run = edit(EditCommandKind::Paste)});
  // Nine literal tags, one PopupTag(i) row each, inserted as written: PopupTag(2) inserts <BR>.
  // The loop bound matches the nine entries.
  static const char* const literalTags[] = {"<P>", "</P>", "<BR>", "<HR>", "<LI>", "<UL>", "</UL>", "<OL>", "</OL>"};
  QStringList literals;
  for (int i = 0; i < 9; ++i) {
    const QString tag = QString::fromLatin1(literalTags[i]);
    t.add({.id = QStringLiteral("PopupTag(%1)").arg(i), .caption = tag, .flags = needs,
           .run = [&p, control, tag] { insertTextBlock(insertionOf(p), tag, control()); }});
    literals << QStringLiteral("PopupTag(%1)").arg(i);
  }
  t.add({.id = "PopupDiv", .caption = "&Div Tags", .flags = needs, .run = wrap("DIV")});
  t.add({.id = "PopupPre", .caption = "&Preformatted text", .flags = needs, .run = wrap("PRE")});
  t.add({.id = "PopupStrong", .caption = "&Strong", .flags = needs, .run = wrap("strong")});
  t.add({.id = "PopupAddress", .caption = "&Address", .flags = needs, .run = wrap("ADDRESS")});
  t.add({.id = "PopupCenter", .caption = "&Center", .flags = needs, .run = wrap("CENTER")});
  t.add({.id = "PopupComment", .caption = "Comm&ent", .flags = needs, .run = comment});
  t.add({.id = "PopupNumbered", .caption = "&Numbered list", .flags = needs, .run = numbered});
  t.add({.id = "PopupBulleted", .caption = "&Bulleted list", .flags = needs, .run = bulleted});
  const QString rmb = QStringLiteral("popup/RightButtonMenu");
  l.add(rmb, "clipboard", {"PopupCut", "PopupCopy", "PopupPaste"});
  l.add(rmb, "tags", literals);
  l.add(rmb, "div", {"PopupDiv"});
  l.add(rmb, "styles", {"PopupPre", "PopupStrong", "PopupAddress", "PopupCenter", "PopupComment"});
  l.add(rmb, "lists", {"PopupNumbered", "PopupBulleted"});

  registerToolBarCommands();
  registerPaletteCommands();
  registerEditBarCommands();
}

// Each menu that carries the recent-file builder gets its own separator and four actions, kept in
// m_recent so updateRecentFileEntries changes every copy. The call at the end brings the new copy
// up to date at once.
void MainWindow::buildRecentFileEntries(QMenu* menu, MenuSet set) {
  RecentEntries entries;
  entries.separator = menu->addSeparator();
  // No row has the id RecentFile(0), so refresh() passes this separator by.
  entries.separator->setObjectName(QStringLiteral("RecentFile(0)"));
  for (int i = 1; i <= 4; ++i)
    entries.entries[i - 1] = m_commands->addTo(menu, QStringLiteral("RecentFile(%1)").arg(i), set);
  m_recent.push_back(entries);
  updateRecentFileEntries();
}

// The separator shows when any slot is visible. With only recentFiles[0] visible, every copy shows
// the separator and its first entry and hides the other three. It reads recentFiles[0] to [3], so
// the list must hold at least four.
void MainWindow::updateRecentFileEntries() {
  bool any = false;
  for (const RecentFileEntry& e : m_program.recentFiles) any = any || e.visible;
  for (RecentEntries& r : m_recent) {
    r.separator->setVisible(any);
    for (int i = 0; i < 4; ++i) {
      const RecentFileEntry& e = m_program.recentFiles[size_t(i)];
      r.entries[i]->setVisible(e.visible);
      r.entries[i]->setText(e.caption);
    }
  }
}

// Rebuilds the numbered window list each time the menu opens. Only actions flagged vtWindowEntry
// are removed, so the menu's other entries stay, and the removed ones are deleted once control
// returns to the event loop.
void MainWindow::buildWindowList(QMenu* window) {
  connect(window, &QMenu::aboutToShow, this, [this, window] {
    // The list of open windows follows the entries, the active one ticked.
    for (QAction* a : window->actions())
      if (a->property("vtWindowEntry").toBool()) {
        window->removeAction(a);
        a->deleteLater();
      }
    int n = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
      // Titles get & before their number, so the second sub-window reads "&2 " plus its title and
      // its digit is the mnemonic.
      QAction* a = window->addAction(QStringLiteral("&%1 ").arg(++n) + sub->windowTitle());
      a->setProperty("vtWindowEntry", true);
      a->setCheckable(true);
      a->setChecked(sub == m_mdi->activeSubWindow());
      connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
    }
  });
}

// Fills a menu from its layout path and calls itself for each submenu, so every menu and submenu
// gets its own aboutToShow hook that refreshes ticks and enabled states before it opens.
void MainWindow::fillMenu(QMenu* menu, const QString& path, MenuSet set) {
  CommandTable* t = m_commands;
  connect(menu, &QMenu::aboutToShow, menu, [t, menu] { t->refresh(menu); });
  for (const MenuEntry& e : m_layout.entries(path)) {
    switch (e.kind) {
      case MenuEntry::Kind::Command: t->addTo(menu, e.id, set); break;
      case MenuEntry::Kind::Separator: menu->addSeparator(); break;
      // Custom builders get the set as an int and add their own entries at this point.
      case MenuEntry::Kind::Custom: e.build(menu, int(set)); break;
      case MenuEntry::Kind::Submenu: {
        const QString subPath = path + QLatin1Char('/') + e.id;
        QMenu* sub = menu->addMenu(e.id);
        sub->setObjectName(m_layout.objectName(subPath));
        fillMenu(sub, subPath, set);
        break;
      }
    }
  }
}

// Both menu bars sit in one stacked widget set as the window's menu widget, so changing bars means
// changing the stack's current widget. The fixed vertical policy keeps the stack at the bar's
// height.
void MainWindow::buildMenus() {
  m_menuStack = new QStackedWidget(this);
  m_mainMenuBar = new QMenuBar(m_menuStack);
  m_mainMenuBar->setObjectName(QStringLiteral("mainMenuBar"));
  m_editMenuBar = new QMenuBar(m_menuStack);
  m_editMenuBar->setObjectName(QStringLiteral("editMenuBar"));
  m_menuStack->addWidget(m_mainMenuBar);
  m_menuStack->addWidget(m_editMenuBar);
  m_menuStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMenuWidget(m_menuStack);

  const struct {
    const char* name;
    QMenuBar* bar;
    MenuSet set;
  } bars[] = {{"main", m_mainMenuBar, MenuSet::Main}, {"edit", m_editMenuBar, MenuSet::Edit}};
  for (const auto& b : bars) {
    for (const QString& title : m_layout.menusOf(QString::fromLatin1(b.name))) {
      const QString path = QString::fromLatin1(b.name) + QLatin1Char('/') + title;
      QMenu* menu = b.bar->addMenu(title);
      menu->setObjectName(m_layout.objectName(path));
      fillMenu(menu, path, b.set);
    }
  }

  // Each popup path becomes a menu owned by this window and registered with PopupMenus under its
  // name.
  m_popups = new PopupMenus(*this, *m_commands);
  for (const QString& name : m_layout.menusOf(QStringLiteral("popup"))) {
    auto* menu = new QMenu(this);
    m_popups->add(name, menu);
    fillMenu(menu, QStringLiteral("popup/") + name, MenuSet::Popup);
  }
  // Starts with the main bar shown and its shortcuts active. The edit and pop-up actions keep the
  // widget context addTo gave them until another set is activated.
  m_menuStack->setCurrentWidget(m_mainMenuBar);
  m_commands->activateShortcuts(MenuSet::Main);
}

}  // namespace vt
