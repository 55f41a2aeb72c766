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
#include "app/popup_menus.h"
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

struct StyleItem {
  const char* id;
  const char* caption;
  QKeyCombination key;
  const char* tag;
};

// The Styles pop-up; the tag texts are passed as written.
const StyleItem StyleItems[] = {
    {"mnuStyleBold", "&Bold", Qt::CTRL | Qt::Key_B, "B"},
    {"mnuStyleItalic", "&Italic", Qt::CTRL | Qt::Key_I, "I"},
    {"mnuStyleUnderline", "&Underline", Qt::CTRL | Qt::Key_U, "U"},
    {"mnuStyleCenter", "&Center", {}, "CENTER"},
    {"mnuStyleAddress", "&Address", {}, "ADDRESS"},
    {"mnuStyleCite", "Cit&e", {}, "cite"},
    {"mnuStyleCode", "Co&de", {}, "code"},
    {"mnuStyleDirectory", "Di&rectory", {}, "DIR"},
    {"mnuStyleFixed", "&Fixed", {}, "tt"},
    {"mnuStyleKeyboard", "&Keyboard", {}, "kbd"},
    {"mnuStylePre", "&Preformatted text", {}, "PRE"},
    {"mnuStyleQuote", "&Quote", {}, "blockquote"},
    {"mnuStyleSample", "&Sample", {}, "samp"},
    {"mnuStyleStrong", "S&trong", {}, "strong"},
    {"mnuStyleVariable", "&Variable", {}, "var"},
    {"mnuStyleSub", "Subsc&ript", {}, "sub"},
    {"mnuStyleSup", "Supers&cript", {}, "sup"},
};

}  // namespace

void MDIfrmMainForm::declareLayout() {
  MenuLayout& l = m_layout;
  // The menu bar shown while no edit window is active.
  l.declare("main/&File", {"new", "-", "import", "-", "delete", "-", "search", "-", "browsers", "-", "exit"});
  l.declare("main/&Options", {"options", "-", "tools", "-", "bars", "-", "appearance"});
  l.declare("main/&Special", {"frames"});
  l.declare("main/&URL", {"urls", "-", "pages"});
  l.declare("main/&Publish", {"publish"});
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
  l.declare("popup/mnuStyles", {"styles"});
  l.declare("popup/mnuRightMouseButton",
            {"clipboard", "-", "spell", "-", "tags", "-", "fonts", "div", "-", "styles", "-", "lists"});
  // The tool bars: one group per panel, p3d(0..8) and p3dTB2(0..1).
  l.declare("toolbar/upper",
            {"file", "style", "lists", "links", "headings", "paragraph", "assistants", "tools", "end"});
  l.declare("toolbar/lower", {"user", "tools"});
  // Each edit window's own button bar.
  l.declare("editbar", {"buttons"});
}

void MDIfrmMainForm::registerCommands() {
  CommandTable& t = *m_commands;
  MenuLayout& l = m_layout;
  Program& p = m_program;
  auto active = [this] { return activeEditWindow(); };
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->text1() : nullptr; };
  auto toggle = [&p](bool ProgramOptions::*field) {
    return [&p, field] { p.Options.*field = !(p.Options.*field); };
  };
  auto ticked = [&p](bool ProgramOptions::*field) { return [&p, field] { return p.Options.*field; }; };
  auto addToggle = [&](const char* id, const char* caption, bool ProgramOptions::*field,
                       unsigned flags = 0) {
    t.add({.id = id, .caption = caption, .flags = cmd::Checkable | flags, .run = toggle(field),
           .isChecked = ticked(field)});
  };
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapWithTag(InsertionOf(p), tag, control()); };
  };
  auto block = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapBlock(InsertionOf(p), tag, control()); };
  };
  auto edit = [&p, active](EditCommandKind kind) {
    return [&p, active, kind] { EditCommand(p, active(), kind); };
  };
  const unsigned needs = cmd::NeedsWindow;
  const unsigned windowOnly = cmd::WindowOnly;

  // --- File ------------------------------------------------------------------------
  t.add({.id = "mnuFnew", .caption = "&New", .shortcut = Qt::CTRL | Qt::Key_N, .run = [this, &p] { NewDocument(p, this); }});
  t.add({.id = "mnuFopen", .caption = "&Open...", .shortcut = Qt::CTRL | Qt::Key_O,
         .run = [this, &p] { OpenDocumentDialog(p, this); }});
  t.add({.id = "mnuFileImportRTF", .caption = "Import a word processor (.rtf) file",
         .run = [this, &p] { ImportRtfFileDialog(p, this); }});
  t.add({.id = "mnuImportTextFile", .caption = "Import a text file...", .run = [this, &p] { ImportTextFileDialog(p, this); }});
  t.add({.id = "mnuFileDelete", .caption = "&Delete file...", .run = [&p] { DeleteFileCommand(p); }});
  t.add({.id = "mnuclearBackupDirectory", .caption = "Clear backup directory...", .flags = cmd::Hidden,
         .run = [&p] { ClearBackupDirectory(p); }});
  t.add({.id = "mnuFExit", .caption = "E&xit", .shortcut = Qt::CTRL | Qt::Key_Q, .run = [this] { close(); }});
  for (int i = 1; i <= 4; ++i) {
    t.add({.id = QStringLiteral("mnuRecentFile(%1)").arg(i), .run = [this, &p, i] {
             const RecentFileEntry& e = p.RecentFiles[size_t(i - 1)];
             if (e.visible) OpenDocument(p, this, e.caption);
           }});
  }
  t.add({.id = "mnuFInsertFile", .caption = "&Insert file at cursor...", .shortcut = Qt::CTRL | Qt::Key_F2,
         .flags = windowOnly, .run = [&p, active] { InsertFileAtCursor(p, active()); }});
  t.add({.id = "mnuFClose", .caption = "&Close", .flags = windowOnly, .run = [active] {
           if (frmZideEditor* w = active())
             if (QWidget* sub = w->parentWidget()) sub->close();
         }});
  t.add({.id = "mnuFSave", .caption = "&Save", .shortcut = Qt::CTRL | Qt::Key_S, .flags = windowOnly,
         .run = [&p, active] { SaveDocument(p, active()); }});
  t.add({.id = "mnuFSaveAs", .caption = "Save &as...", .flags = windowOnly,
         .run = [&p, active] { SaveDocumentAs(p, active()); }});
  // Qt's print dialog holds the printer set-up; the entry stays hidden.
  t.add({.id = "mnuFPrintSetup", .caption = "Print Setup...", .flags = cmd::Hidden | cmd::Unfinished});
  t.add({.id = "mnuFPrint", .caption = "&Print...", .shortcut = Qt::CTRL | Qt::Key_P, .flags = windowOnly,
         .run = [&p, active] { PrintDocument(p, active()); }});
  auto recentFiles = [this](QMenu* menu, int set) { buildRecentFileEntries(menu, MenuSet(set)); };
  l.add("main/&File", "new", {"mnuFnew", "mnuFopen"});
  l.add("main/&File", "import", {"mnuFileImportRTF", "mnuImportTextFile"});
  l.add("main/&File", "delete", {"mnuFileDelete", "mnuclearBackupDirectory"});
  l.add("main/&File", "exit", {"mnuFExit"});
  l.addCustom("main/&File", "exit", recentFiles);
  l.add("edit/&File", "new", {"mnuFnew", "mnuFopen", "mnuFInsertFile", "mnuFClose"});
  l.add("edit/&File", "save", {"mnuFSave", "mnuFSaveAs"});
  l.add("edit/&File", "import", {"mnuFileDelete", "mnuFileImportRTF", "mnuImportTextFile"});
  l.add("edit/&File", "print", {"mnuFPrintSetup", "mnuFPrint"});
  l.addCustom("edit/&File", "print", recentFiles);
  l.add("edit/&File", "exit", {"mnuFExit"});

  // --- Edit --------------------------------------------------------------------------
  t.add({.id = "mnuEUndo", .caption = "&Undo", .shortcut = Qt::CTRL | Qt::Key_Z, .flags = windowOnly,
         .run = edit(EditCommandKind::Undo)});
  t.add({.id = "mnuERedo", .caption = "&Redo", .shortcut = Qt::CTRL | Qt::Key_Y, .flags = windowOnly,
         .run = edit(EditCommandKind::Redo)});
  t.add({.id = "mnuECut", .caption = "Cu&t", .shortcut = Qt::CTRL | Qt::Key_X, .flags = windowOnly,
         .run = edit(EditCommandKind::Cut)});
  t.add({.id = "mnuECopy", .caption = "&Copy", .shortcut = Qt::CTRL | Qt::Key_C, .flags = windowOnly,
         .run = edit(EditCommandKind::Copy)});
  t.add({.id = "mnuEPaste", .caption = "&Paste", .shortcut = Qt::CTRL | Qt::Key_V, .flags = windowOnly,
         .run = edit(EditCommandKind::Paste)});
  t.add({.id = "mnuEDelete", .caption = "&Delete", .flags = windowOnly, .run = edit(EditCommandKind::Delete)});
  t.add({.id = "mnuESelectAll", .caption = "Select &all", .shortcut = Qt::CTRL | Qt::Key_A, .flags = windowOnly,
         .run = edit(EditCommandKind::SelectAll)});
  t.add({.id = "mnuEPasteAsHTML", .caption = "Paste as HTML", .flags = windowOnly,
         .run = edit(EditCommandKind::PasteAsHtml), .isEnabled = [] { return ClipboardHasRichText(); }});
  l.add("edit/&Edit", "undo", {"mnuEUndo", "mnuERedo"});
  l.add("edit/&Edit", "clipboard", {"mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete"});
  l.add("edit/&Edit", "select", {"mnuESelectAll", "mnuEPasteAsHTML"});

  // --- Options -------------------------------------------------------------------------
  addToggle("mnuInsertStartTemplateonOpen", "Insert start template in ne&w document",
            &ProgramOptions::InsertStartTemplate);
  addToggle("mnuAutosave", "&Autosave file before test", &ProgramOptions::AutoSaveFlag);
  addToggle("mnuFileBackup", "Create backup (.bak file) when file is opened", &ProgramOptions::AutoBackup);
  addToggle("mnuSaveOnClose", "Save on close", &ProgramOptions::SaveOnClose, cmd::Hidden | cmd::Unfinished);
  addToggle("mnuSaveEveryFive", "Save every five minutes", &ProgramOptions::SaveEveryFive,
            cmd::Hidden | cmd::Unfinished);
  addToggle("mnuOptAutoConvert", "Autoco&nvert UNIX files to DOS", &ProgramOptions::ConvertUnixFlag);
  addToggle("mnuOptUseLowerCase", "Use l&ower case HTML", &ProgramOptions::LowerCaseFlag);
  t.add({.id = "mnuOptUseColoredTags", .caption = "Use &Colored Tags", .shortcut = Qt::Key_F12,
         .flags = cmd::Checkable, .run = toggle(&ProgramOptions::UseColoredTags),
         .isChecked = ticked(&ProgramOptions::UseColoredTags)});
  t.add({.id = "MnuOptHideToolBar", .caption = "Hide &upper tool bar", .flags = cmd::Checkable | cmd::Hidden,
         .run = [this] { setUpperToolBarVisible(!upperToolBarVisible()); },
         .isChecked = [this] { return !upperToolBarVisible(); }});
  t.add({.id = "mnuOptHideLowerToolBar", .caption = "&Hide tag tools palette", .flags = cmd::Checkable,
         .run = [this] { setPaletteVisible(!paletteVisible()); },
         .isChecked = [this] { return !paletteVisible(); }});
  t.add({.id = "mnuOptToolTips", .caption = "Display 'Tool Ti&ps'", .flags = cmd::Checkable,
         .run =
             [this, &p] {
               p.Options.ToolTips = !p.Options.ToolTips;
               applyToolTips(p.Options.ToolTips);
             },
         .isChecked = ticked(&ProgramOptions::ToolTips)});
  // The edit window's own entries.
  addToggle("mnuAltBrowseMode", "Use alternate browser access mode", &ProgramOptions::AlternateBrowseMode);
  {
    auto choice = [&t, &p](const char* id, const char* caption, bool ProgramOptions::*field, bool value) {
      t.add({.id = id, .caption = caption, .flags = cmd::Checkable,
             .run = [&p, field, value] { p.Options.*field = value; },
             .isChecked = [&p, field, value] { return p.Options.*field == value; }});
    };
    choice("mnuStartupName", "Pass file NAME to browser at startup", &ProgramOptions::StartupUseURL, false);
    choice("mnuStartupURL", "Pass file URL to browser at startup", &ProgramOptions::StartupUseURL, true);
    choice("mnuDDEName", "Pass file NAME to browser for DDE", &ProgramOptions::DDEUseURL, false);
    choice("mnuDDEURL", "Pass file URL to browser for DDE", &ProgramOptions::DDEUseURL, true);
  }
  t.add({.id = "mnuOptLowerCaseTags", .caption = "Use &lower case tags", .shortcut = Qt::Key_F12,
         .flags = cmd::Checkable | windowOnly, .run = [this] { toggleLowerCase(); },
         .isChecked = ticked(&ProgramOptions::LowerCaseFlag)});
  t.add({.id = "mnuOptConvertCase", .caption = "Convert tags to preferred case",
         .shortcut = Qt::CTRL | Qt::Key_F12, .flags = windowOnly, .run = [&p, active] {
           if (frmZideEditor* w = active()) ConvertTagCase(p.tagStyle(), p.TagColorTable, w->text1(), w->coloredTags());
         }});
  t.add({.id = "mnuOptColoredDefault", .caption = "Use colored tags as default",
         .flags = cmd::Checkable | windowOnly,
         .run =
             [this, &p, active] {
               p.Options.UseColoredTags = !p.Options.UseColoredTags;
               if (frmZideEditor* w = active()) switchColoredTags(w, p.Options.UseColoredTags);
             },
         .isChecked = ticked(&ProgramOptions::UseColoredTags)});
  t.add({.id = "mnuOptRefreshColors", .caption = "Refresh Colors", .shortcut = Qt::Key_F6, .flags = windowOnly,
         .run = [this, active] {
           if (frmZideEditor* w = active()) refreshColors(w);
         }});
  t.add({.id = "mnuWordWrap", .caption = "&Word wrap on", .flags = cmd::Checkable | windowOnly,
         .run = [&p, active] { ToggleWordWrap(p, active()); },
         .isChecked = [active] { return active() && active()->wordWrap(); }});

  // Paragraph button sub-menu.
  static const char* const lineBreakCaptions[] = {"&No newline", "Newline be&fore <P>", "Newline &after <P>",
                                                  "Newline b&oth before and after <P>"};
  for (int i = 0; i < 4; ++i)
    t.add({.id = QStringLiteral("mnulinebreaks(%1)").arg(i), .caption = lineBreakCaptions[i],
           .flags = cmd::Checkable, .run = [&p, i] { p.Options.LineBreaks = i; },
           .isChecked = [&p, i] { return p.Options.LineBreaks == i; }});
  t.add({.id = "mnuParagraphTagOnly", .caption = "&Insert <P> tag only", .flags = cmd::Checkable,
         .run = [&p] { p.Options.BracketParagraphs = false; },
         .isChecked = [&p] { return !p.Options.BracketParagraphs; }});
  static const char* const bracketCaptions[] = {"&Bracket with <P></P>", "Bracket with <P ALIGN=&LEFT></P>",
                                                "Bracket with <P ALIGN=&CENTER></P>",
                                                "Bracket with <P ALIGN=&RIGHT></P>"};
  for (int i = 0; i < 4; ++i)
    t.add({.id = QStringLiteral("mnuBracketParagraphs(%1)").arg(i), .caption = bracketCaptions[i],
           .flags = cmd::Checkable,
           .run =
               [&p, i] {
                 // The style already in force switches bracketing off again.
                 p.Options.BracketParagraphs =
                     !(p.Options.BracketParagraphs && p.Options.BracketParagraphsStyle == i);
                 p.Options.BracketParagraphsStyle = i;
                 Q_EMIT p.optionsChanged();
               },
           .isChecked = [&p, i] {
             return p.Options.BracketParagraphs && p.Options.BracketParagraphsStyle == i;
           }});
  const QString paragraph = QStringLiteral(">Configure &paragraph button");
  for (const char* bar : {"main", "edit"}) {
    const QString path = QString::fromLatin1(bar) + QStringLiteral("/&Options/Configure &paragraph button");
    l.declare(path, {""}, QStringLiteral("mnuConfigureParaBut"));
    l.add(path, "", {"mnulinebreaks(0)", "mnulinebreaks(1)", "mnulinebreaks(2)", "mnulinebreaks(3)", "-",
                     "mnuParagraphTagOnly", "mnuBracketParagraphs(0)", "mnuBracketParagraphs(1)",
                     "mnuBracketParagraphs(2)", "mnuBracketParagraphs(3)"});
  }
  l.add("main/&Options", "options",
        {"mnuInsertStartTemplateonOpen", "mnuAutosave", "mnuFileBackup", "mnuSaveOnClose", "mnuSaveEveryFive",
         paragraph, "mnuOptAutoConvert", "mnuOptUseLowerCase", "mnuOptUseColoredTags"});
  l.add("main/&Options", "bars", {"MnuOptHideToolBar", "mnuOptHideLowerToolBar", "mnuOptToolTips"});
  l.add("edit/&Options", "options",
        {"mnuInsertStartTemplateonOpen", "mnuAutosave", "mnuFileBackup", "mnuOptAutoConvert", "mnuSaveOnClose",
         "mnuSaveEveryFive"});
  l.add("edit/&Options", "bars",
        {"MnuOptHideToolBar", "mnuOptHideLowerToolBar", "mnuOptToolTips", paragraph, ">Advanc&ed"});
  l.add("edit/&Options/Advanc&ed", "",
        {"mnuAltBrowseMode", "-", "mnuStartupName", "mnuStartupURL", "-", "mnuDDEName", "mnuDDEURL"});
  l.add("edit/&Options", "tags",
        {"mnuOptLowerCaseTags", "mnuOptConvertCase", "mnuOptColoredDefault", "mnuOptRefreshColors"});
  l.add("edit/&Options", "wrap", {"mnuWordWrap"});

  // --- Command ------------------------------------------------------------------------------
  t.add({.id = "mnuCmdTitle", .caption = "Mark selected text as &TITLE", .flags = needs, .run = wrap("TITLE")});
  t.add({.id = "mnuCmdHead", .caption = "Mark selected text as &HEAD", .flags = needs, .run = block("HEAD")});
  t.add({.id = "mnuCmdBody", .caption = "Mark selected text as &BODY", .flags = needs, .run = block("BODY")});
  t.add({.id = "mnuCmdHtml", .caption = "Mark selected text as HT&ML", .flags = needs, .run = block("HTML")});
  for (int level = 1; level <= 6; ++level)
    t.add({.id = QStringLiteral("mnuCmdHeading(%1)").arg(level), .caption = QStringLiteral("Heading &%1").arg(level),
           .flags = needs, .run = wrap(QStringLiteral("H%1").arg(level))});
  auto comment = [&p, control] { WrapComment(InsertionOf(p), control()); };
  t.add({.id = "mnuCmdComment", .caption = "Co&mment", .flags = needs, .run = comment});
  t.add({.id = "mnuCmdDefinitionList", .caption = "&Definition list", .flags = needs, .run = block("DL")});
  auto numbered = [&p, control] { ListFromSelection(InsertionOf(p), control(), QStringLiteral("OL")); };
  auto bulleted = [&p, control] { ListFromSelection(InsertionOf(p), control(), QStringLiteral("UL")); };
  t.add({.id = "mnuCmdNumberedList", .caption = "&Numbered list", .flags = needs, .run = numbered});
  t.add({.id = "mnuCmdBulletedList", .caption = "B&ulleted list", .flags = needs, .run = bulleted});
  t.add({.id = "mnuCmdParagraph", .caption = "&Paragraph", .flags = needs,
         .run = [&p, control] { ParagraphButton(InsertionOf(p), control()); }});
  t.add({.id = "mnuCmdLineBreaks", .caption = "Autoinsert &line breaks", .flags = needs, .run = [&p, active] {
           if (frmZideEditor* w = active()) AutoinsertLineBreaks(InsertionOf(p), w->text1(), w->coloredTags());
         }});
  t.add({.id = "mnuCmdParagraphMarkings", .caption = "Autoinsert &paragraph markings", .flags = needs,
         .run = [&p, active] {
           if (frmZideEditor* w = active()) AutoinsertParagraphMarkings(InsertionOf(p), w->text1(), w->coloredTags());
         }});
  t.add({.id = "mnuCmdTemplate", .caption = "Display &standard document template", .flags = needs,
         .run = [&p, active] {
           if (frmZideEditor* w = active()) InsertStartTemplate(p, w);
         }});
  t.add({.id = "mnuCmdRepeat", .caption = "Repeat last command", .shortcut = Qt::CTRL | Qt::Key_R,
         .flags = needs, .run = [&p, control] { RepeatLastCommand(p, control()); }});
  QStringList styles;
  for (const StyleItem& s : StyleItems) {
    t.add({.id = s.id, .caption = s.caption, .shortcut = QKeySequence(s.key), .flags = needs,
           .run = wrap(QString::fromLatin1(s.tag))});
    styles << QString::fromLatin1(s.id);
  }
  t.add({.id = "mnuStyleComment", .caption = "Co&mment", .flags = needs, .run = comment});
  l.add("edit/&Command", "mark", {"mnuCmdTitle", "mnuCmdHead", "mnuCmdBody", "mnuCmdHtml"});
  l.add("edit/&Command", "styles", {">&Headings", ">S&tyles", "mnuCmdComment"});
  l.add("edit/&Command/&Headings", "",
        {"mnuCmdHeading(1)", "mnuCmdHeading(2)", "mnuCmdHeading(3)", "mnuCmdHeading(4)", "mnuCmdHeading(5)",
         "mnuCmdHeading(6)"});
  l.add("edit/&Command/S&tyles", "", styles);
  l.add("edit/&Command", "lists",
        {"mnuCmdParagraph", "mnuCmdNumberedList", "mnuCmdBulletedList", "mnuCmdDefinitionList"});
  l.add("edit/&Command", "auto", {"mnuCmdLineBreaks", "mnuCmdParagraphMarkings"});
  l.add("edit/&Command", "repeat", {"mnuCmdTemplate", "mnuCmdRepeat"});
  l.add("popup/mnuStyles", "styles", styles + QStringList{"mnuStyleComment"});

  // --- Window and Help ------------------------------------------------------------------------------
  t.add({.id = "mnuWCascade", .caption = "&Cascade", .run = [this] { m_mdi->cascadeSubWindows(); }});
  t.add({.id = "mnuWTile", .caption = "&Tile", .run = [this] { m_mdi->tileSubWindows(); }});
  t.add({.id = "mnuWArrange", .caption = "&Arrange icons", .run = [this] {
           // Minimized windows line up along the bottom of the area.
           int x = 0;
           for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
             if (!sub->isMinimized()) continue;
             sub->move(x, m_mdi->viewport()->height() - sub->height());
             x += sub->width();
           }
         }});
  t.add({.id = "HTMLHelp", .caption = "&Help", .run = [&p] { ShowHelp(p); }});
  t.add({.id = "mnuAboutVeltrane", .caption = "&About Veltrane Pro", .run = [this, &p] { ShowAboutBox(p, this); }});
  l.add("edit/&Window", "arrange", {"mnuWCascade", "mnuWTile", "mnuWArrange"});
  l.addCustom("edit/&Window", "windows", [this](QMenu* window, int) { buildWindowList(window); });
  l.add("main/&Help", "help", {"HTMLHelp", "-", "mnuAboutVeltrane"});
  l.add("edit/&Help", "help", {"HTMLHelp", "-", "mnuAboutVeltrane"});

  // --- Right Mouse Button pop-up entries that are not menu entries elsewhere -------------------------
  t.add({.id = "rmbCut", .caption = "Cut", .flags = windowOnly, .run = edit(EditCommandKind::Cut)});
  t.add({.id = "rmbCopy", .caption = "Copy", .flags = windowOnly, .run = edit(EditCommandKind::Copy)});
  t.add({.id = "rmbPaste", .caption = "Paste", .flags = windowOnly, .run = edit(EditCommandKind::Paste)});
  static const char* const literalTags[] = {"<P>", "</P>", "<BR>", "<HR>", "<LI>", "<UL>", "</UL>", "<OL>", "</OL>"};
  QStringList literals;
  for (int i = 0; i < 9; ++i) {
    const QString tag = QString::fromLatin1(literalTags[i]);
    t.add({.id = QStringLiteral("rmb(%1)").arg(i), .caption = tag, .flags = needs,
           .run = [&p, control, tag] { InsertTextBlock(InsertionOf(p), tag, control()); }});
    literals << QStringLiteral("rmb(%1)").arg(i);
  }
  t.add({.id = "rmbDiv", .caption = "&Div Tags", .flags = needs, .run = wrap("DIV")});
  t.add({.id = "rmbPre", .caption = "&Preformatted text", .flags = needs, .run = wrap("PRE")});
  t.add({.id = "rmbStrong", .caption = "&Strong", .flags = needs, .run = wrap("strong")});
  t.add({.id = "rmbAddress", .caption = "&Address", .flags = needs, .run = wrap("ADDRESS")});
  t.add({.id = "rmbCenter", .caption = "&Center", .flags = needs, .run = wrap("CENTER")});
  t.add({.id = "rmbComment", .caption = "Comm&ent", .flags = needs, .run = comment});
  t.add({.id = "rmbNumbered", .caption = "&Numbered list", .flags = needs, .run = numbered});
  t.add({.id = "rmbBulleted", .caption = "&Bulleted list", .flags = needs, .run = bulleted});
  const QString rmb = QStringLiteral("popup/mnuRightMouseButton");
  l.add(rmb, "clipboard", {"rmbCut", "rmbCopy", "rmbPaste"});
  l.add(rmb, "tags", literals);
  l.add(rmb, "div", {"rmbDiv"});
  l.add(rmb, "styles", {"rmbPre", "rmbStrong", "rmbAddress", "rmbCenter", "rmbComment"});
  l.add(rmb, "lists", {"rmbNumbered", "rmbBulleted"});

  registerToolBarCommands();
  registerPaletteCommands();
  registerEditBarCommands();
}

void MDIfrmMainForm::buildRecentFileEntries(QMenu* menu, MenuSet set) {
  RecentEntries entries;
  entries.separator = menu->addSeparator();
  entries.separator->setObjectName(QStringLiteral("mnuRecentFile(0)"));
  for (int i = 1; i <= 4; ++i)
    entries.entries[i - 1] = m_commands->addTo(menu, QStringLiteral("mnuRecentFile(%1)").arg(i), set);
  m_recent.push_back(entries);
  updateRecentFileEntries();
}

void MDIfrmMainForm::updateRecentFileEntries() {
  bool any = false;
  for (const RecentFileEntry& e : m_program.RecentFiles) any = any || e.visible;
  for (RecentEntries& r : m_recent) {
    r.separator->setVisible(any);
    for (int i = 0; i < 4; ++i) {
      const RecentFileEntry& e = m_program.RecentFiles[size_t(i)];
      r.entries[i]->setVisible(e.visible);
      r.entries[i]->setText(e.caption);
    }
  }
}

void MDIfrmMainForm::buildWindowList(QMenu* window) {
  connect(window, &QMenu::aboutToShow, this, [this, window] {
    // The list of open windows follows the entries, the active one ticked.
    for (QAction* a : window->actions())
      if (a->property("vtWindowEntry").toBool()) {
        window->removeAction(a);
        a->deleteLater();
      }
    int n = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
      QAction* a = window->addAction(QStringLiteral("&%1 ").arg(++n) + sub->windowTitle());
      a->setProperty("vtWindowEntry", true);
      a->setCheckable(true);
      a->setChecked(sub == m_mdi->activeSubWindow());
      connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
    }
  });
}

void MDIfrmMainForm::fillMenu(QMenu* menu, const QString& path, MenuSet set) {
  CommandTable* t = m_commands;
  connect(menu, &QMenu::aboutToShow, menu, [t, menu] { t->refresh(menu); });
  for (const MenuEntry& e : m_layout.entries(path)) {
    switch (e.kind) {
      case MenuEntry::Kind::Command: t->addTo(menu, e.id, set); break;
      case MenuEntry::Kind::Separator: menu->addSeparator(); break;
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

void MDIfrmMainForm::buildMenus() {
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

  m_popups = new frmPopUpMenus(*this, *m_commands);
  for (const QString& name : m_layout.menusOf(QStringLiteral("popup"))) {
    auto* menu = new QMenu(this);
    m_popups->add(name, menu);
    fillMenu(menu, QStringLiteral("popup/") + name, MenuSet::Popup);
  }
  m_menuStack->setCurrentWidget(m_mainMenuBar);
  m_commands->activateShortcuts(MenuSet::Main);
}

}  // namespace vt
