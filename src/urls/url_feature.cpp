// URL management in the main window: the URL menus, the link button, the
// hidden link extraction entry, and the URL Assistant window kept for the run.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "settings/program.h"
#include "urls/url_assistant_window.h"
#include "urls/url_commands.h"
#include "urls/url_link_dialog.h"
#include "urls/url_manager_dialog.h"

namespace vt {

namespace {

class URLFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    using namespace cmd;

    auto manager = [&p, &host] {
      RunURLManager(p, host.mainWindow(), false, [&host](const QString& text) { host.setStatusText(text); });
    };
    auto convert = [&p, &host] {
      ConvertURLFileToHTML(p, [&p, &host](const QString& text) {
        if (frmZideEditor* window = NewDocument(p, &host.editorHost())) window->text1()->setTextAll(text);
      });
    };

    t.add({.id = "mnuURLAssistant", .caption = "&URL Assistant", .shortcut = Qt::Key_F2,
           .run = [&p, &a] { ToggleURLAssistant(p, a); }});
    t.add({.id = "mnuCreateURLLink", .caption = "Create URL link...", .flags = NeedsWindow,
           .run = [&p, &a] { CreateURLLink(p, a); }});
    t.add({.id = "mnuFormattedLink", .caption = "Create formatted lin&k", .shortcut = Qt::CTRL | Qt::Key_K,
           .flags = NeedsWindow, .run = [&p, &a] { CreateFormattedLink(p, a); }});
    t.add({.id = "mnuEditURLFiles", .caption = "&Edit/Build Veltrane URL files...", .run = manager});
    t.add({.id = "cmdURLEditBuildURLFiles", .caption = "&Edit/build URL files...", .run = manager});
    t.add({.id = "mnuConvertURLFile", .caption = "&Autoconvert Veltrane URL file to HTML...", .run = convert});
    t.add({.id = "mnucmdConverttHTML", .caption = "Autoconvert Veltrane URL file to HTML...", .run = convert});
    t.add({.id = "cmdLink", .caption = "Link", .tip = "Create a 'clickable' link",
           .status = "Selected text will be marked as linked to another document or anchor",
           .flags = NeedsWindow | PressGuarded, .run = [&p, &a] { LinkCommand(p, a); }});
    t.add({.id = "mnfextractlinks", .caption = "Copy && display &link URLs from file...", .flags = Hidden,
           .run = [&p, &a] { ExtractLinksFromFileCommand(p, a); }});
    t.add({.id = "mnuLocalFileReference", .caption = "Create local &file reference...", .flags = NeedsWindow,
           .run = [&p, &host] {
             LocalFileReference(p, host.activeEditWindow() ? host.activeEditWindow()->text1() : nullptr);
           }});
    // The bookmark and Mosaic conversions are not built: present, hidden and disabled.
    t.add({.id = "mnucmdConvertBookmarkfile", .caption = "Convert bookmark file...", .flags = Hidden | Unfinished});
    t.add({.id = "mnucmdConvertMosaicIniFile", .caption = "Convert Mosaic INI file...", .flags = Hidden | Unfinished});

    // Orders leave room for the entries of the same groups that live elsewhere
    // (the anchor button).
    for (const char* file : {"main/&File", "edit/&File"}) l.add(file, "search", {"mnfextractlinks"}, 1);
    l.add("main/&URL", "urls", {"mnucmdConverttHTML"}, 0);
    l.add("main/&URL", "urls", {"mnucmdConvertBookmarkfile", "mnucmdConvertMosaicIniFile"}, 1);
    l.add("main/&URL", "urls", {"cmdURLEditBuildURLFiles"}, 2);
    l.add("edit/&URL", "assistant", {"mnuURLAssistant"});
    l.add("edit/&URL", "links", {"mnuLocalFileReference"}, 0);
    l.add("edit/&URL", "links", {"mnuCreateURLLink", "mnuFormattedLink"}, 1);
    l.add("edit/&URL", "files", {"mnuEditURLFiles", "mnuConvertURLFile"}, 0);
    l.add("edit/&URL", "files", {"mnucmdConvertBookmarkfile", "mnucmdConvertMosaicIniFile"}, 1);
    l.add("toolbar/upper", "links", {"cmdLink"}, 0);
  }

  // No shutdown step: the URL Assistant is a child of the main window and ends
  // with it, so a shutdown that an edit window cancels keeps its lists.
};

}  // namespace

std::unique_ptr<Feature> MakeURLFeature() { return std::make_unique<URLFeature>(); }

}  // namespace vt
