// The Objects menu: object, applet, embed and script tags.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/objects/object_dialogs.h"

namespace vt {

namespace {

class ObjectsFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    t.add({.id = "ObjectActiveX", .caption = "Active&X Object...", .run = [&p, &a] { showObjectDialog(p, a); }});
    t.add({.id = "ObjectApplet", .caption = "&Applet tag...", .run = [&p, &a] { showAppletDialog(p, a); }});
    t.add({.id = "ObjectEmbed", .caption = "&Embed tag...", .run = [&p, &a] { showEmbedDialog(p, a); }});
    t.add({.id = "ObjectScript", .caption = "&Script tag...", .run = [&p, &a] { showScriptDialog(p, a); }});
    host.layout().add("edit/O&bjects", "objects",
                      {"ObjectActiveX", "ObjectApplet", "ObjectEmbed", "ObjectScript"});
  }
};

}  // namespace

std::unique_ptr<Feature> makeObjectsFeature() { return std::make_unique<ObjectsFeature>(); }

}  // namespace vt
