// URL management in the main window: the URL menus, the link button, the
// hidden link extraction entry, and the URL Assistant window kept for the run.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "editor/text_documents.h"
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
      runURLManager(p, host.mainWindow(), false, [&host](const QString& text) { host.setStatusText(text); });
    };
    auto convert = [&p, &host] {
      convertURLFileToHTML(
          p,
          [&p, &host](const QString& text, WorkProgress& progress) {
            return openTextInNewDocument(p, &host.editorHost(), text, progress) != nullptr;
          },
          host.mainWindow());
    };

    t.add({.id = "URLAssistant", .caption = "&URL Assistant", .shortcut = Qt::Key_F2,
           .run = [this, &p, &a] { toggleURLAssistant(m_window, p, a); }});
    t.add({.id = "CreateURLLink", .caption = "Create URL link...", .flags = NeedsWindow,
           .run = [&p, &a] { createURLLink(p, a); }});
    t.add({.id = "FormattedLink", .caption = "Create formatted lin&k", .shortcut = Qt::CTRL | Qt::Key_K,
           .flags = NeedsWindow, .run = [&p, &a] { createFormattedLink(p, a); }});
    t.add({.id = "EditURLFiles", .caption = "&Edit/Build Veltrane URL files...", .run = manager});
    t.add({.id = "EditURLFilesFromMenu", .caption = "&Edit/build URL files...", .run = manager});
    t.add({.id = "ConvertURLFile", .caption = "&Autoconvert Veltrane URL file to HTML...", .run = convert});
    t.add({.id = "ConvertURLFileToHTML", .caption = "Autoconvert Veltrane URL file to HTML...", .run = convert});
    t.add({.id = "Link", .caption = "Link", .tip = "Create a 'clickable' link",
           .status = "Selected text will be marked as linked to another document or anchor",
           .flags = NeedsWindow | PressGuarded, .run = [&p, &a] { linkCommand(p, a); }});
    t.add({.id = "ExtractLinksFromFile", .caption = "Copy && display &link URLs from file...", .flags = Hidden,
           .run = [this, &p, &a] { extractLinksFromFileCommand(m_window, p, a); }});
    t.add({.id = "LocalFileReference", .caption = "Create local &file reference...", .flags = NeedsWindow,
           .run = [&p, &host] {
             localFileReference(p, host.activeEditWindow() ? host.activeEditWindow()->editControl() : nullptr);
           }});
    // The bookmark and Mosaic conversions are not built: present, hidden and disabled.
    t.add({.id = "ConvertBookmarkFile", .caption = "Convert bookmark file...", .flags = Hidden | Unfinished});
    t.add({.id = "ConvertMosaicIniFile", .caption = "Convert Mosaic INI file...", .flags = Hidden | Unfinished});

    // Orders leave room for the entries of the same groups that live elsewhere
    // (the anchor button).
    for (const char* file : {"main/&File", "edit/&File"}) l.add(file, "search", {"ExtractLinksFromFile"}, 1);
    l.add("main/&URL", "urls", {"ConvertURLFileToHTML"}, 0);
    l.add("main/&URL", "urls", {"ConvertBookmarkFile", "ConvertMosaicIniFile"}, 1);
    l.add("main/&URL", "urls", {"EditURLFilesFromMenu"}, 2);
    l.add("edit/&URL", "assistant", {"URLAssistant"});
    l.add("edit/&URL", "links", {"LocalFileReference"}, 0);
    l.add("edit/&URL", "links", {"CreateURLLink", "FormattedLink"}, 1);
    l.add("edit/&URL", "files", {"EditURLFiles", "ConvertURLFile"}, 0);
    l.add("edit/&URL", "files", {"ConvertBookmarkFile", "ConvertMosaicIniFile"}, 1);
    l.add("toolbar/upper", "links", {"Link"}, 0);
  }

  // No shutdown step: the URL Assistant is a child of the main window and ends
  // with it, so a shutdown that an edit window cancels keeps its lists.

 private:
  QPointer<LinkListWindow> m_window;  // made on first use, kept for the run
};

}  // namespace

std::unique_ptr<Feature> makeURLFeature() { return std::make_unique<URLFeature>(); }

}  // namespace vt
