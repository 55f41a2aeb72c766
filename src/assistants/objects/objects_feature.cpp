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
    t.add({.id = "mnuObjectActiveX", .caption = "Active&X Object...", .run = [&p, &a] { ShowObjectDialog(p, a); }});
    t.add({.id = "mnuObjectApplet", .caption = "&Applet tag...", .run = [&p, &a] { ShowAppletDialog(p, a); }});
    t.add({.id = "mnuObjectEmbed", .caption = "&Embed tag...", .run = [&p, &a] { ShowEmbedDialog(p, a); }});
    t.add({.id = "mnuObjectScript", .caption = "&Script tag...", .run = [&p, &a] { ShowScriptDialog(p, a); }});
    host.layout().add("edit/O&bjects", "objects",
                      {"mnuObjectActiveX", "mnuObjectApplet", "mnuObjectEmbed", "mnuObjectScript"});
  }
};

}  // namespace

std::unique_ptr<Feature> MakeObjectsFeature() { return std::make_unique<ObjectsFeature>(); }

}  // namespace vt
