// The rows of the command table and the menu bars built from them.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/popup_menus.h"
#include "app/tag_palette.h"
#include "assistants/table/table_assistant.h"
#include "editor/appearance/appearance_commands.h"
#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/find/find_dialogs.h"
#include "editor/insertion.h"
#include "filters/iso_list.h"
#include "filters/run_filter.h"
#include "settings/help_window.h"
#include "settings/program.h"

namespace vt {

namespace {

// The ISO menu: each caption shows the character and its entity.
const char* const IsoCaptions[] = {
    "<  (&&lt;)",       ">  (&&gt;)",       "&&  (&&amp;)",     "\"  (&&quot;)",
    "nbsp  (&&nbsp;)",  "\xc2\xa9  (&&copy;)",   "\xc2\xae  (&&reg;)",    "\xc3\xa0  (&&agrave;)",
    "\xc3\xa1  (&&aacute;)", "\xc3\xa2  (&&acirc;)",  "\xc3\xa8  (&&egrave;)", "\xc3\xa9  (&&eacute;)",
    "\xc3\xaa  (&&ecirc;)",  "\xc3\xa7  (&&ccedil;)", "\xc3\xa4  (&&auml;)",   "\xc3\xb6  (&&ouml;)",
    "\xc3\xa5  (&&aring;)",
};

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

void MDIfrmMainForm::registerCommands() {
  CommandTable& t = *m_commands;
  Program& p = m_program;
  auto active = [this] { return activeEditWindow(); };
  auto control = [this] { return activeEditWindow() ? activeEditWindow()->text1() : nullptr; };
  auto toggle = [&p](bool ProgramOptions::*field) {
    return [&p, field] { p.Options.*field = !(p.Options.*field); };
  };
  auto ticked = [&p](bool ProgramOptions::*field) { return [&p, field] { return p.Options.*field; }; };
  auto addToggle = [&](const char* id, const char* caption, bool ProgramOptions::*field,
                       unsigned flags = 0) {
    Command c{id, caption, {}, {}, {}, cmd::Checkable | flags, toggle(field)};
    c.isChecked = ticked(field);
    t.add(c);
  };
  auto later = [&t](const char* id, const char* caption, QKeySequence shortcut = {},
                    unsigned flags = 0) {
    // A command whose feature is not built yet: present and disabled.
    t.add({id, caption, shortcut, {}, {}, flags | cmd::Unfinished, [] {}});
  };
  auto wrap = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapWithTag(p, tag, control()); };
  };
  auto block = [&p, control](const QString& tag) {
    return [&p, control, tag] { WrapBlock(p, tag, control()); };
  };
  const unsigned needs = cmd::NeedsWindow;

  // --- File ------------------------------------------------------------------------
  t.add({"mnuFnew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), {}, {}, 0, [&p] { NewDocument(p); }});
  t.add({"mnuFopen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), {}, {}, 0,
         [&p] { OpenDocumentDialog(p); }});
  t.add({"mnuFileImportRTF", "Import a word processor (.rtf) file", {}, {}, {}, 0,
         [&p] { ImportRtfFileDialog(p); }});
  t.add({"mnuImportTextFile", "Import a text file...", {}, {}, {}, 0, [&p] { ImportTextFileDialog(p); }});
  t.add({"mnuFileDelete", "&Delete file...", {}, {}, {}, 0, [&p] { DeleteFileCommand(p); }});
  t.add({"mnuclearBackupDirectory", "Clear backup directory...", {}, {}, {}, cmd::Hidden,
         [&p] { ClearBackupDirectory(p); }});
  later("mnuMultiplefilereplace", "M&ultiple file replace...");
  later("mnuFileUseTextSearch", "&Text search...");
  later("mnufileusefilesearch", "&File search...");
  later("mnfextractlinks", "Copy && display &link URLs from file...", {}, cmd::Hidden);
  later("mnuEnterTestProgramName", "S&elect test browser(s)...");
  t.add({"mnuFExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), {}, {}, 0, [this] { close(); }});
  for (int i = 1; i <= 4; ++i) {
    t.add({QStringLiteral("mnuRecentFile(%1)").arg(i), QString(), {}, {}, {}, 0, [&p, i] {
             const RecentFileEntry& e = p.RecentFiles[size_t(i - 1)];
             if (e.visible) OpenDocument(p, e.caption);
           }});
  }
  t.add({"mnuFInsertFile", "&Insert file at cursor...", QKeySequence(Qt::CTRL | Qt::Key_F2), {}, {},
         cmd::WindowOnly, [&p, active] { InsertFileAtCursor(p, active()); }});
  t.add({"mnuFClose", "&Close", {}, {}, {}, cmd::WindowOnly, [active] {
           if (frmZideEditor* w = active())
             if (QWidget* sub = w->parentWidget()) sub->close();
         }});
  t.add({"mnuFSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), {}, {}, cmd::WindowOnly,
         [&p, active] { SaveDocument(p, active()); }});
  t.add({"mnuFSaveAs", "Save &as...", {}, {}, {}, cmd::WindowOnly,
         [&p, active] { SaveDocumentAs(p, active()); }});
  later("mnuFTest", "&Test", {}, cmd::Hidden);
  later("mnuFPrintSetup", "Print Setup...", {}, cmd::Hidden);
  t.add({"mnuFPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), {}, {}, cmd::WindowOnly,
         [&p, active] { PrintDocument(p, active()); }});

  // --- Edit --------------------------------------------------------------------------
  auto edit = [&p, active](EditCommandKind kind) {
    return [&p, active, kind] { EditCommand(p, active(), kind); };
  };
  t.add({"mnuEUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::Undo)});
  t.add({"mnuERedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::Redo)});
  t.add({"mnuECut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::Cut)});
  t.add({"mnuECopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::Copy)});
  t.add({"mnuEPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::Paste)});
  t.add({"mnuEDelete", "&Delete", {}, {}, {}, cmd::WindowOnly, edit(EditCommandKind::Delete)});
  t.add({"mnuESelectAll", "Select &all", QKeySequence(Qt::CTRL | Qt::Key_A), {}, {}, cmd::WindowOnly,
         edit(EditCommandKind::SelectAll)});
  {
    Command c{"mnuEPasteAsHTML", "Paste as HTML", {}, {}, {}, cmd::WindowOnly,
              edit(EditCommandKind::PasteAsHtml)};
    c.isEnabled = [] { return ClipboardHasRichText(); };
    t.add(c);
  }
  // Find and Replace are tool windows of the main window, entered in its register.
  t.add({"mnuEFind", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), {}, {}, cmd::WindowOnly,
         [this, &p] { m_toolWindows.add(ShowFindDialog(p, this)); }});
  t.add({"mnuEReplace", "&Replace...", QKeySequence(Qt::CTRL | Qt::Key_H), {}, {}, cmd::WindowOnly,
         [this, &p] { m_toolWindows.add(ShowReplaceDialog(p, this)); }});
  later("mnuESpell", "&Spell checker", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));

  // --- Options -------------------------------------------------------------------------
  addToggle("mnuInsertStartTemplateonOpen", "Insert start template in ne&w document",
            &ProgramOptions::InsertStartTemplate);
  addToggle("mnuAutosave", "&Autosave file before test", &ProgramOptions::AutoSaveFlag);
  addToggle("mnuFileBackup", "Create backup (.bak file) when file is opened",
            &ProgramOptions::AutoBackup);
  addToggle("mnuSaveOnClose", "Save on close", &ProgramOptions::SaveOnClose,
            cmd::Hidden | cmd::Unfinished);
  addToggle("mnuSaveEveryFive", "Save every five minutes", &ProgramOptions::SaveEveryFive,
            cmd::Hidden | cmd::Unfinished);
  addToggle("mnuOptAutoConvert", "Autoco&nvert UNIX files to DOS", &ProgramOptions::ConvertUnixFlag);
  addToggle("mnuOptUseLowerCase", "Use l&ower case HTML", &ProgramOptions::LowerCaseFlag);
  {
    Command c{"mnuOptUseColoredTags", "Use &Colored Tags", QKeySequence(Qt::Key_F12), {}, {},
              cmd::Checkable, toggle(&ProgramOptions::UseColoredTags)};
    c.isChecked = ticked(&ProgramOptions::UseColoredTags);
    t.add(c);
  }
  later("mnuoptEditUserTools", "Edit &User Tools...");
  later("mnuoptDefToolsDirectory", "Select default User Tools directory...");
  {
    Command c{"MnuOptHideToolBar", "Hide &upper tool bar", {}, {}, {}, cmd::Checkable | cmd::Hidden,
              [this] { setUpperToolBarVisible(!upperToolBarVisible()); }};
    c.isChecked = [this] { return !upperToolBarVisible(); };
    t.add(c);
  }
  {
    Command c{"mnuOptHideLowerToolBar", "&Hide tag tools palette", {}, {}, {}, cmd::Checkable,
              [this] { setPaletteVisible(!paletteVisible()); }};
    c.isChecked = [this] { return !paletteVisible(); };
    t.add(c);
  }
  {
    Command c{"mnuOptToolTips", "Display 'Tool Ti&ps'", {}, {}, {}, cmd::Checkable, [this, &p] {
                p.Options.ToolTips = !p.Options.ToolTips;
                applyToolTips(p.Options.ToolTips);
              }};
    c.isChecked = ticked(&ProgramOptions::ToolTips);
    t.add(c);
  }
  t.add({"mnuDefaultfont", "Default &font...", {}, {}, {}, 0,
         [&p, active] { DefaultFontCommand(p, active()); }});
  t.add({"mnuBackgroundColor", "Back&ground color...", {}, {}, {}, 0,
         [&p, active] { BackgroundColorCommand(p, active()); }});
  // The edit window's own entries.
  addToggle("mnuAltBrowseMode", "Use alternate browser access mode", &ProgramOptions::AlternateBrowseMode);
  {
    auto choice = [&t, &p](const char* id, const char* caption, bool ProgramOptions::*field, bool value) {
      Command c{id, caption, {}, {}, {}, cmd::Checkable, [&p, field, value] { p.Options.*field = value; }};
      c.isChecked = [&p, field, value] { return p.Options.*field == value; };
      t.add(c);
    };
    choice("mnuStartupName", "Pass file NAME to browser at startup", &ProgramOptions::StartupUseURL, false);
    choice("mnuStartupURL", "Pass file URL to browser at startup", &ProgramOptions::StartupUseURL, true);
    choice("mnuDDEName", "Pass file NAME to browser for DDE", &ProgramOptions::DDEUseURL, false);
    choice("mnuDDEURL", "Pass file URL to browser for DDE", &ProgramOptions::DDEUseURL, true);
  }
  {
    Command c{"mnuOptLowerCaseTags", "Use &lower case tags", QKeySequence(Qt::Key_F12), {}, {},
              cmd::Checkable | cmd::WindowOnly, [this] { toggleLowerCase(); }};
    c.isChecked = ticked(&ProgramOptions::LowerCaseFlag);
    t.add(c);
  }
  t.add({"mnuOptConvertCase", "Convert tags to preferred case", QKeySequence(Qt::CTRL | Qt::Key_F12),
         {}, {}, cmd::WindowOnly, [&p, active] {
           if (frmZideEditor* w = active()) ConvertTagCase(p, w->text1(), w->coloredTags());
         }});
  {
    Command c{"mnuOptColoredDefault", "Use colored tags as default", {}, {}, {},
              cmd::Checkable | cmd::WindowOnly, [this, &p, active] {
                p.Options.UseColoredTags = !p.Options.UseColoredTags;
                if (frmZideEditor* w = active()) switchColoredTags(w, p.Options.UseColoredTags);
              }};
    c.isChecked = ticked(&ProgramOptions::UseColoredTags);
    t.add(c);
  }
  t.add({"mnuOptRefreshColors", "Refresh Colors", QKeySequence(Qt::Key_F6), {}, {}, cmd::WindowOnly,
         [this, active] {
           if (frmZideEditor* w = active()) refreshColors(w);
         }});
  later("mnuEditUserTools", "Edit User &Tools...");
  later("mnuDefToolsDirectory", "Select default User Tools &directory...");
  {
    Command c{"mnuWordWrap", "&Word wrap on", {}, {}, {}, cmd::Checkable | cmd::WindowOnly,
              [&p, active] { ToggleWordWrap(p, active()); }};
    c.isChecked = [active] { return active() && active()->wordWrap(); };
    t.add(c);
  }

  // Paragraph button sub-menu.
  static const char* const lineBreakCaptions[] = {"&No newline", "Newline be&fore <P>",
                                                  "Newline &after <P>",
                                                  "Newline b&oth before and after <P>"};
  for (int i = 0; i < 4; ++i) {
    Command c{QStringLiteral("mnulinebreaks(%1)").arg(i), lineBreakCaptions[i], {}, {}, {},
              cmd::Checkable, [&p, i] { p.Options.LineBreaks = i; }};
    c.isChecked = [&p, i] { return p.Options.LineBreaks == i; };
    t.add(c);
  }
  {
    Command c{"mnuParagraphTagOnly", "&Insert <P> tag only", {}, {}, {}, cmd::Checkable,
              [&p] { p.Options.BracketParagraphs = false; }};
    c.isChecked = [&p] { return !p.Options.BracketParagraphs; };
    t.add(c);
  }
  static const char* const bracketCaptions[] = {
      "&Bracket with <P></P>", "Bracket with <P ALIGN=&LEFT></P>",
      "Bracket with <P ALIGN=&CENTER></P>", "Bracket with <P ALIGN=&RIGHT></P>"};
  for (int i = 0; i < 4; ++i) {
    Command c{QStringLiteral("mnuBracketParagraphs(%1)").arg(i), bracketCaptions[i], {}, {}, {},
              cmd::Checkable, [&p, i] {
                // The style already in force switches bracketing off again.
                if (p.Options.BracketParagraphs && p.Options.BracketParagraphsStyle == i)
                  p.Options.BracketParagraphs = false;
                else
                  p.Options.BracketParagraphs = true;
                p.Options.BracketParagraphsStyle = i;
                Q_EMIT p.optionsChanged();
              }};
    c.isChecked = [&p, i] { return p.Options.BracketParagraphs && p.Options.BracketParagraphsStyle == i; };
    t.add(c);
  }

  // --- Filters (text filters come with their own feature) -----------------------------------
  {
    struct FilterEntry {
      const char* id;
      const char* caption;
      FilterMenu which;
    };
    static const FilterEntry filters[] = {
        {"mnuFilterUnixToDos", "Convert &UNIX text to DOS text", FilterMenu::UnixToDos},
        {"mnuFilterDosToUnix", "Con&vert DOS text to UNIX text", FilterMenu::DosToUnix},
        {"mnuFilterIso", "Convert &ISO ASCII codes to HTML", FilterMenu::ConvertToIso},
        {"mnuFilterSpurious", "Remove &spurious characters", FilterMenu::SpuriousCharacters},
        {"mnuFilterStripHtml", "Stri&p HTML", FilterMenu::StripHtml},
        {"mnuFilterReformat", "Reformat para&graphs", FilterMenu::ReformatParagraphs},
        {"mnuFilterNewlines", "Strip e&xtra newlines", FilterMenu::ExtraNewlines},
        {"mnuFilterLinks", "Extract && display link &URLs", FilterMenu::ExtractLinks},
    };
    for (const FilterEntry& e : filters) {
      const FilterMenu which = e.which;
      t.add({e.id, e.caption, {}, {}, {}, cmd::WindowOnly,
             [&p, active, which] { FilterMenuCommand(p, active(), which); }});
    }
  }

  // --- ISO ------------------------------------------------------------------------------------
  {
    Command c{"mnuISOList", "Show ISO Characters l&ist", {}, {}, {}, cmd::Checkable, [this, &p] {
                if (frmISOList* open = OpenIsoList(p)) {
                  open->close();
                  return;
                }
                frmISOList* list = ShowIsoList(p, this, upperToolBar());
                m_toolWindows.add(list);
              }};
    c.isChecked = [&p] { return OpenIsoList(p) != nullptr; };
    t.add(c);
  }
  for (int i = 0; i < int(std::size(IsoCaptions)); ++i) {
    const QString caption = QString::fromUtf8(IsoCaptions[i]);
    const QString entity = EntityOfIsoCaption(caption);
    t.add({QStringLiteral("mnuISO(%1)").arg(i), caption, {}, {}, {}, needs,
           [&p, control, entity] { InsertIsoEntity(p, entity, control()); }});
  }

  // --- Command ------------------------------------------------------------------------------
  t.add({"mnuCmdTitle", "Mark selected text as &TITLE", {}, {}, {}, needs, wrap("TITLE")});
  t.add({"mnuCmdHead", "Mark selected text as &HEAD", {}, {}, {}, needs, block("HEAD")});
  t.add({"mnuCmdBody", "Mark selected text as &BODY", {}, {}, {}, needs, block("BODY")});
  t.add({"mnuCmdHtml", "Mark selected text as HT&ML", {}, {}, {}, needs, block("HTML")});
  for (int level = 1; level <= 6; ++level)
    t.add({QStringLiteral("mnuCmdHeading(%1)").arg(level), QStringLiteral("Heading &%1").arg(level),
           {}, {}, {}, needs, wrap(QStringLiteral("H%1").arg(level))});
  t.add({"mnuCmdComment", "Co&mment", {}, {}, {}, needs, [&p, control] { WrapComment(p, control()); }});
  t.add({"mnuCmdDefinitionList", "&Definition list", {}, {}, {}, needs, block("DL")});
  t.add({"mnuCmdNumberedList", "&Numbered list", {}, {}, {}, needs,
         [&p] { ListFromSelection(p, QStringLiteral("OL")); }});
  t.add({"mnuCmdBulletedList", "B&ulleted list", {}, {}, {}, needs,
         [&p] { ListFromSelection(p, QStringLiteral("UL")); }});
  t.add({"mnuCmdParagraph", "&Paragraph", {}, {}, {}, needs, [&p, control] { ParagraphButton(p, control()); }});
  t.add({"mnuCmdLineBreaks", "Autoinsert &line breaks", {}, {}, {}, needs, [&p, active] {
           if (frmZideEditor* w = active()) AutoinsertLineBreaks(p, w->text1(), w->coloredTags());
         }});
  t.add({"mnuCmdParagraphMarkings", "Autoinsert &paragraph markings", {}, {}, {}, needs, [&p, active] {
           if (frmZideEditor* w = active()) AutoinsertParagraphMarkings(p, w->text1(), w->coloredTags());
         }});
  t.add({"mnuCmdTemplate", "Display &standard document template", {}, {}, {}, needs, [&p, active] {
           if (frmZideEditor* w = active()) InsertStartTemplate(p, w);
         }});
  t.add({"mnuCmdRepeat", "Repeat last command", QKeySequence(Qt::CTRL | Qt::Key_R), {}, {}, needs,
         [&p, control] { RepeatLastCommand(p, control()); }});
  later("mnuCmdHorizontalLine", "Insert &horizontal line", QKeySequence(Qt::CTRL | Qt::Key_L));
  for (const StyleItem& s : StyleItems)
    t.add({s.id, s.caption, QKeySequence(s.key), {}, {}, needs,
           wrap(QString::fromLatin1(s.tag))});
  t.add({"mnuStyleComment", "Co&mment", {}, {}, {}, needs, [&p, control] { WrapComment(p, control()); }});

  // --- Special --------------------------------------------------------------------------------
  later("mnuBackgroundAssistant", "&Background Assistant", QKeySequence(Qt::Key_F5));
  t.add({"mnuTableToolBar", "&Table tool bar", QKeySequence(Qt::Key_F11), {}, {}, 0,
         [this, &p] { ShowTableAssistant(p, assistantHost()); }});
  t.add({"mnuTableTable", "Table...", {}, {}, {}, 0, [this, &p] { ShowTableTagsDialog(p, assistantHost()); }});
  t.add({"mnuTableRow", "Row...", {}, {}, {}, 0, [this, &p] { ShowTableRowDialog(p, assistantHost()); }});
  t.add({"mnuTableHeader", "Header...", {}, {}, {}, 0,
         [this, &p] { ShowTableHeaderDialog(p, assistantHost()); }});
  t.add({"mnuTableData", "Data...", {}, {}, {}, 0, [this, &p] { ShowTableDataDialog(p, assistantHost()); }});
  later("mnuDizavIzadid", "&DizavIzadid...", QKeySequence(Qt::CTRL | Qt::Key_F5));
  later("mnuImageMap", "Image &Map...", QKeySequence(Qt::SHIFT | Qt::Key_F6));
  later("mnuFormToolBar", "Form tool &bar", QKeySequence(Qt::Key_F8));
  later("mnuFormForm", "Form...");
  later("mnuFormText", "Text box...");
  later("mnuFormRadio", "Radio button...");
  later("mnuFormCheck", "Check box...");
  later("mnuFormSelection", "Selection list...");
  later("mnuFormSubmit", "Submit button...");
  later("mnuFormReset", "Reset button...");
  later("mnuFontTags", "Apply font ta&gs", QKeySequence(Qt::CTRL | Qt::Key_F8));
  later("mnuFontAttributes", "Font attributes...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8));
  later("mnuBaseFont", "Set base font...", QKeySequence(Qt::SHIFT | Qt::Key_F8));
  later("mnuMarqueeTags", "Apply mar&quee tags", QKeySequence(Qt::CTRL | Qt::Key_F7));
  later("mnuMarqueeAttributes", "Marquee attributes...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
  later("mnuSoundTags", "Apply s&ound tags", QKeySequence(Qt::CTRL | Qt::Key_F9));
  later("mnuSoundAttributes", "Sound attributes", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
  later("mnuVideoClip", "Video clip");

  // --- URL --------------------------------------------------------------------------------------
  later("mnuURLAssistant", "&URL Assistant", QKeySequence(Qt::Key_F2));
  t.add({"mnuLocalFileReference", "Create local &file reference...", {}, {}, {}, needs,
         [&p, control] { LocalFileReference(p, control()); }});
  later("mnuCreateURLLink", "Create URL link...");
  later("mnuFormattedLink", "Create formatted lin&k", QKeySequence(Qt::CTRL | Qt::Key_K));
  later("mnuEditURLFiles", "&Edit/Build Veltrane URL files...");
  later("mnuConvertURLFile", "&Autoconvert Veltrane URL file to HTML...");
  later("mnucmdConverttHTML", "Autoconvert Veltrane URL file to HTML...");
  later("mnucmdConvertBookmarkfile", "Convert bookmark file...", {}, cmd::Hidden);
  later("mnucmdConvertMosaicIniFile", "Convert Mosaic INI file...", {}, cmd::Hidden);
  later("cmdURLEditBuildURLFiles", "&Edit/build URL files...");
  later("mnuUrlAutoCreateBrowserPage", "Automatically create a browser &page...", QKeySequence(Qt::Key_F4));
  later("mnuUrlAutoCreateBrowserPageEdit", "Automatically create a browser &page...");

  // --- Objects ------------------------------------------------------------------------------------
  later("mnuObjectActiveX", "Active&X Object...");
  later("mnuObjectApplet", "&Applet tag...");
  later("mnuObjectEmbed", "&Embed tag...");
  later("mnuObjectScript", "&Script tag...");

  // --- Publish ------------------------------------------------------------------------------------
  later("mnuQuickPublish", "&Quick Publish");
  later("mnuSiteAssistant", "Site &Assistant...");
  later("mnuQuickPublishEdit", "Quick &Publish...", QKeySequence(Qt::Key_F4));
  later("mnuSiteAssistantEdit", "Site &Assistant...", QKeySequence(Qt::CTRL | Qt::Key_F4));
  later("mnuSetWebRoot", "Set local &web root...");
  later("mnuDefineRemoteSites", "Define &remote sites...");
  t.add({"mnuInsertWebRoot", "Insert &web root", QKeySequence(Qt::CTRL | Qt::Key_W), {}, {}, needs,
         [&p, control] { InsertWebRoot(p, control()); }});
  t.add({"mnuCreatedWith", "Insert \"Created with ... \" link ", {}, {}, {}, needs,
         [&p, control] { InsertCreatedWithLink(p, control()); }});

  // --- Window and Help ------------------------------------------------------------------------------
  t.add({"mnuWCascade", "&Cascade", {}, {}, {}, 0, [this] { m_mdi->cascadeSubWindows(); }});
  t.add({"mnuWTile", "&Tile", {}, {}, {}, 0, [this] { m_mdi->tileSubWindows(); }});
  t.add({"mnuWArrange", "&Arrange icons", {}, {}, {}, 0, [this] {
           // Minimized windows line up along the bottom of the area.
           int x = 0;
           for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
             if (!sub->isMinimized()) continue;
             sub->move(x, m_mdi->viewport()->height() - sub->height());
             x += sub->width();
           }
         }});
  t.add({"HTMLHelp", "&Help", {}, {}, {}, 0, [&p] { ShowHelp(p); }});
  t.add({"mnuAboutVeltrane", "&About Veltrane Pro", {}, {}, {}, 0,
         [this, &p] { ShowAboutBox(p, this); }});

  // --- Tool bars, palette and pop-up entries -------------------------------------------------------
  registerToolBarCommands();
  registerPaletteCommands();

  // Right Mouse Button pop-up entries that are not menu entries elsewhere.
  t.add({"rmbCut", "Cut", {}, {}, {}, cmd::WindowOnly, edit(EditCommandKind::Cut)});
  t.add({"rmbCopy", "Copy", {}, {}, {}, cmd::WindowOnly, edit(EditCommandKind::Copy)});
  t.add({"rmbPaste", "Paste", {}, {}, {}, cmd::WindowOnly, edit(EditCommandKind::Paste)});
  later("rmbSpellCheck", "Spell Check");
  static const char* const literalTags[] = {"<P>", "</P>", "<BR>", "<HR>", "<LI>",
                                           "<UL>", "</UL>", "<OL>", "</OL>"};
  for (int i = 0; i < 9; ++i) {
    const QString tag = QString::fromLatin1(literalTags[i]);
    t.add({QStringLiteral("rmb(%1)").arg(i), tag, {}, {}, {}, needs,
           [&p, control, tag] { InsertTextBlock(p, tag, control()); }});
  }
  later("rmbFontTags", "&Font tags");
  later("rmbFontAttributes", "Font attri&butes...");
  t.add({"rmbDiv", "&Div Tags", {}, {}, {}, needs, wrap("DIV")});
  t.add({"rmbPre", "&Preformatted text", {}, {}, {}, needs, wrap("PRE")});
  t.add({"rmbStrong", "&Strong", {}, {}, {}, needs, wrap("strong")});
  t.add({"rmbAddress", "&Address", {}, {}, {}, needs, wrap("ADDRESS")});
  t.add({"rmbCenter", "&Center", {}, {}, {}, needs, wrap("CENTER")});
  t.add({"rmbComment", "Comm&ent", {}, {}, {}, needs, [&p, control] { WrapComment(p, control()); }});
  t.add({"rmbNumbered", "&Numbered list", {}, {}, {}, needs,
         [&p] { ListFromSelection(p, QStringLiteral("OL")); }});
  t.add({"rmbBulleted", "&Bulleted list", {}, {}, {}, needs,
         [&p] { ListFromSelection(p, QStringLiteral("UL")); }});
}

void MDIfrmMainForm::buildRecentFileEntries(QMenu* menu, int set) {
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

QMenu* MDIfrmMainForm::addMenu(QWidget* parent, const QString& title, int set,
                               std::initializer_list<const char*> ids) {
  QMenu* m = nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(parent))
    m = bar->addMenu(title);
  else if (auto* menu = qobject_cast<QMenu*>(parent))
    m = menu->addMenu(title);
  CommandTable* t = m_commands;
  connect(m, &QMenu::aboutToShow, m, [t, m] { t->refresh(m); });
  for (const char* id : ids) {
    if (qstrcmp(id, "-") == 0)
      m->addSeparator();
    else
      t->addTo(m, QString::fromLatin1(id), set);
  }
  return m;
}

void MDIfrmMainForm::buildParagraphMenu(QMenu* parent, int set, const QString& title) {
  QMenu* m = addMenu(parent, title, set,
                     {"mnulinebreaks(0)", "mnulinebreaks(1)", "mnulinebreaks(2)", "mnulinebreaks(3)",
                      "-", "mnuParagraphTagOnly", "mnuBracketParagraphs(0)", "mnuBracketParagraphs(1)",
                      "mnuBracketParagraphs(2)", "mnuBracketParagraphs(3)"});
  m->setObjectName(QStringLiteral("mnuConfigureParaBut"));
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

  // --- Main window (set 0) -------------------------------------------------------------------
  {
    QMenu* file = addMenu(m_mainMenuBar, QStringLiteral("&File"), 0,
                          {"mnuFnew", "mnuFopen", "-", "mnuFileImportRTF", "mnuImportTextFile", "-",
                           "mnuFileDelete", "mnuclearBackupDirectory", "-", "mnuMultiplefilereplace",
                           "mnuFileUseTextSearch", "mnufileusefilesearch", "mnfextractlinks", "-",
                           "mnuEnterTestProgramName", "-", "mnuFExit"});
    buildRecentFileEntries(file, 0);
    QMenu* options = addMenu(m_mainMenuBar, QStringLiteral("&Options"), 0,
                             {"mnuInsertStartTemplateonOpen", "mnuAutosave", "mnuFileBackup",
                              "mnuSaveOnClose", "mnuSaveEveryFive"});
    buildParagraphMenu(options, 0, QStringLiteral("Configure &paragraph button"));
    for (const char* id :
         {"mnuOptAutoConvert", "mnuOptUseLowerCase", "mnuOptUseColoredTags", "-", "mnuoptEditUserTools",
          "mnuoptDefToolsDirectory", "-", "MnuOptHideToolBar", "mnuOptHideLowerToolBar", "mnuOptToolTips",
          "-", "mnuDefaultfont", "mnuBackgroundColor"}) {
      if (qstrcmp(id, "-") == 0)
        options->addSeparator();
      else
        m_commands->addTo(options, QString::fromLatin1(id), 0);
    }
    addMenu(m_mainMenuBar, QStringLiteral("&Special"), 0, {"mnuDizavIzadid"});
    addMenu(m_mainMenuBar, QStringLiteral("&URL"), 0,
            {"mnucmdConverttHTML", "mnucmdConvertBookmarkfile", "mnucmdConvertMosaicIniFile",
             "cmdURLEditBuildURLFiles", "-", "mnuUrlAutoCreateBrowserPage"});
    QMenu* publish = addMenu(m_mainMenuBar, QStringLiteral("&Publish"), 0,
                             {"mnuQuickPublish", "mnuSiteAssistant"});
    addMenu(publish, QStringLiteral("&Setup"), 0, {"mnuSetWebRoot", "mnuDefineRemoteSites"});
    QMenu* help = addMenu(m_mainMenuBar, QStringLiteral("&Help"), 0, {"HTMLHelp", "-", "mnuAboutVeltrane"});
    help->setObjectName(QStringLiteral("mnuHelp"));
  }

  // --- Edit window (set 1) -------------------------------------------------------------------
  {
    QMenu* file = addMenu(m_editMenuBar, QStringLiteral("&File"), 1,
                          {"mnuFnew", "mnuFopen", "mnuFInsertFile", "mnuFClose", "-", "mnuFSave",
                           "mnuFSaveAs", "-", "mnuFileDelete", "mnuFileImportRTF", "mnuImportTextFile",
                           "-", "mnuMultiplefilereplace", "mnuFileUseTextSearch", "mnufileusefilesearch",
                           "mnfextractlinks", "-", "mnuFTest", "mnuEnterTestProgramName", "-",
                           "mnuFPrintSetup", "mnuFPrint"});
    buildRecentFileEntries(file, 1);
    file->addSeparator();
    m_commands->addTo(file, QStringLiteral("mnuFExit"), 1);

    addMenu(m_editMenuBar, QStringLiteral("&Edit"), 1,
            {"mnuEUndo", "mnuERedo", "-", "mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete", "-",
             "mnuESelectAll", "mnuEPasteAsHTML", "-", "mnuEFind", "mnuEReplace", "-", "mnuESpell"});

    QMenu* options = addMenu(m_editMenuBar, QStringLiteral("&Options"), 1,
                             {"mnuInsertStartTemplateonOpen", "mnuAutosave", "mnuFileBackup",
                              "mnuOptAutoConvert", "mnuSaveOnClose", "mnuSaveEveryFive", "-",
                              "MnuOptHideToolBar", "mnuOptHideLowerToolBar", "mnuOptToolTips"});
    buildParagraphMenu(options, 1, QStringLiteral("Configure &paragraph button"));
    addMenu(options, QStringLiteral("Advanc&ed"), 1,
            {"mnuAltBrowseMode", "-", "mnuStartupName", "mnuStartupURL", "-", "mnuDDEName", "mnuDDEURL"});
    for (const char* id :
         {"-", "mnuOptLowerCaseTags", "mnuOptConvertCase", "mnuOptColoredDefault", "mnuOptRefreshColors",
          "-", "mnuEditUserTools", "mnuDefToolsDirectory", "-", "mnuWordWrap", "-", "mnuDefaultfont",
          "mnuBackgroundColor"}) {
      if (qstrcmp(id, "-") == 0)
        options->addSeparator();
      else
        m_commands->addTo(options, QString::fromLatin1(id), 1);
    }

    addMenu(m_editMenuBar, QStringLiteral("F&ilters"), 1,
            {"mnuFilterUnixToDos", "mnuFilterDosToUnix", "mnuFilterIso", "mnuFilterSpurious", "-",
             "mnuFilterStripHtml", "mnuFilterReformat", "mnuFilterNewlines", "-", "mnuFilterLinks"});

    QMenu* iso = addMenu(m_editMenuBar, QStringLiteral("&ISO"), 1, {"mnuISOList", "-"});
    for (int i = 0; i < int(std::size(IsoCaptions)); ++i)
      m_commands->addTo(iso, QStringLiteral("mnuISO(%1)").arg(i), 1);

    QMenu* command = addMenu(m_editMenuBar, QStringLiteral("&Command"), 1,
                             {"mnuCmdTitle", "mnuCmdHead", "mnuCmdBody", "mnuCmdHtml", "-"});
    addMenu(command, QStringLiteral("&Headings"), 1,
            {"mnuCmdHeading(1)", "mnuCmdHeading(2)", "mnuCmdHeading(3)", "mnuCmdHeading(4)",
             "mnuCmdHeading(5)", "mnuCmdHeading(6)"});
    addMenu(command, QStringLiteral("S&tyles"), 1,
            {"mnuStyleBold", "mnuStyleItalic", "mnuStyleUnderline", "mnuStyleCenter", "mnuStyleAddress",
             "mnuStyleCite", "mnuStyleCode", "mnuStyleDirectory", "mnuStyleFixed", "mnuStyleKeyboard",
             "mnuStylePre", "mnuStyleQuote", "mnuStyleSample", "mnuStyleStrong", "mnuStyleVariable",
             "mnuStyleSub", "mnuStyleSup"});
    for (const char* id :
         {"mnuCmdComment", "-", "mnuCmdParagraph", "mnuCmdNumberedList", "mnuCmdBulletedList",
          "mnuCmdDefinitionList", "-", "mnuCmdLineBreaks", "mnuCmdParagraphMarkings", "-",
          "mnuCmdTemplate", "mnuCmdRepeat", "-", "mnuCmdHorizontalLine"}) {
      if (qstrcmp(id, "-") == 0)
        command->addSeparator();
      else
        m_commands->addTo(command, QString::fromLatin1(id), 1);
    }

    QMenu* special = addMenu(m_editMenuBar, QStringLiteral("&Special"), 1,
                             {"mnuBackgroundAssistant", "-", "mnuTableToolBar"});
    addMenu(special, QStringLiteral("Table components"), 1,
            {"mnuTableTable", "mnuTableRow", "mnuTableHeader", "mnuTableData"});
    for (const char* id : {"-", "mnuDizavIzadid", "mnuImageMap", "-", "mnuFormToolBar"})
      if (qstrcmp(id, "-") == 0)
        special->addSeparator();
      else
        m_commands->addTo(special, QString::fromLatin1(id), 1);
    addMenu(special, QStringLiteral("Form components"), 1,
            {"mnuFormForm", "mnuFormText", "mnuFormRadio", "mnuFormCheck", "mnuFormSelection",
             "mnuFormSubmit", "mnuFormReset"});
    for (const char* id :
         {"-", "mnuFontTags", "mnuFontAttributes", "mnuBaseFont", "-", "mnuMarqueeTags",
          "mnuMarqueeAttributes", "-", "mnuSoundTags", "mnuSoundAttributes", "mnuVideoClip"})
      if (qstrcmp(id, "-") == 0)
        special->addSeparator();
      else
        m_commands->addTo(special, QString::fromLatin1(id), 1);

    addMenu(m_editMenuBar, QStringLiteral("&URL"), 1,
            {"mnuURLAssistant", "-", "mnuLocalFileReference", "mnuCreateURLLink", "mnuFormattedLink", "-",
             "mnuEditURLFiles", "mnuConvertURLFile", "mnucmdConvertBookmarkfile",
             "mnucmdConvertMosaicIniFile", "-", "mnuUrlAutoCreateBrowserPageEdit"});
    addMenu(m_editMenuBar, QStringLiteral("O&bjects"), 1,
            {"mnuObjectActiveX", "mnuObjectApplet", "mnuObjectEmbed", "mnuObjectScript"});
    QMenu* publish = addMenu(m_editMenuBar, QStringLiteral("&Publish"), 1,
                             {"mnuQuickPublishEdit", "mnuSiteAssistantEdit"});
    addMenu(publish, QStringLiteral("&Setup"), 1, {"mnuSetWebRoot", "mnuDefineRemoteSites"});
    publish->addSeparator();
    m_commands->addTo(publish, QStringLiteral("mnuInsertWebRoot"), 1);
    m_commands->addTo(publish, QStringLiteral("mnuCreatedWith"), 1);

    QMenu* window = addMenu(m_editMenuBar, QStringLiteral("&Window"), 1,
                            {"mnuWCascade", "mnuWTile", "mnuWArrange"});
    window->addSeparator();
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

    addMenu(m_editMenuBar, QStringLiteral("&Help"), 1, {"HTMLHelp", "-", "mnuAboutVeltrane"});
  }

  m_popups = new frmPopUpMenus(*this, *m_commands);
  m_menuStack->setCurrentWidget(m_mainMenuBar);
  m_commands->activateShortcuts(0);
}

}  // namespace vt
