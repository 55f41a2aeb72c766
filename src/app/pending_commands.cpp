// Commands of subsystems that are not built yet: present and disabled where users
// will find them. Each block belongs to one subsystem; when it is built, its
// feature moves the block into its own folder (rows and places unchanged, the
// Unfinished flag dropped) and deletes it here.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/feature_list.h"
#include "app/menu_layout.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "settings/program.h"

namespace vt {

namespace {

class PendingFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override;
};

void PendingFeature::registerCommands(FeatureHost& host) {
  CommandTable& t = host.commands();
  MenuLayout& l = host.layout();
  Program& p = host.program();
  auto later = [&t](Command c) {
    c.flags |= cmd::Unfinished;
    t.add(std::move(c));
  };
  auto control = [&host] { return host.activeEditWindow() ? host.activeEditWindow()->text1() : nullptr; };
  using namespace cmd;

  // --- Link extraction in the File menus (after the multiple-file search entries) -------------
  for (const char* file : {"main/&File", "edit/&File"}) l.add(file, "search", {"mnfextractlinks"});

  // --- URLs (src/urls): what is left of the block ----------------------------------------------------
  t.add({.id = "mnuLocalFileReference", .caption = "Create local &file reference...", .flags = NeedsWindow,
         .run = [&p, control] { LocalFileReference(p, control()); }});
  later({.id = "mnucmdConvertBookmarkfile", .caption = "Convert bookmark file...", .flags = Hidden});
  later({.id = "mnucmdConvertMosaicIniFile", .caption = "Convert Mosaic INI file...", .flags = Hidden});
  l.add("main/&URL", "urls", {"mnucmdConvertBookmarkfile", "mnucmdConvertMosaicIniFile"}, 1);
  l.add("edit/&URL", "links", {"mnuLocalFileReference"}, 0);
  l.add("edit/&URL", "files", {"mnucmdConvertBookmarkfile", "mnucmdConvertMosaicIniFile"}, 1);

  // --- Publishing (src/publish): Quick Publish, web root and sites are rows of the publish feature ----
  t.add({.id = "mnuInsertWebRoot", .caption = "Insert &web root", .shortcut = Qt::CTRL | Qt::Key_W,
         .flags = NeedsWindow, .run = [&p, control] { InsertWebRoot(p, control()); }});
  t.add({.id = "mnuCreatedWith", .caption = "Insert \"Created with ... \" link ", .flags = NeedsWindow,
         .run = [&p, control] { InsertCreatedWithLink(p, control()); }});
  l.add("main/&Publish", "publish", {"mnuQuickPublish", "mnuSiteAssistant", ">&Setup"});
  l.add("main/&Publish/&Setup", "", {"mnuSetWebRoot", "mnuDefineRemoteSites"});
  l.add("edit/&Publish", "publish", {"mnuQuickPublishEdit", "mnuSiteAssistantEdit", ">&Setup"});
  l.add("edit/&Publish/&Setup", "", {"mnuSetWebRoot", "mnuDefineRemoteSites"});
  l.add("edit/&Publish", "insert", {"mnuInsertWebRoot", "mnuCreatedWith"});
  l.add("toolbar/lower", "tools", {"cmdTB2(0)"}, 0);
}

}  // namespace

std::unique_ptr<Feature> MakePendingFeature() { return std::make_unique<PendingFeature>(); }

}  // namespace vt
