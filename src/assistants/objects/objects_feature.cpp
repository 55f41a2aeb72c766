// The Objects menu: object, applet, embed and script tags.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/common/kept_window.h"
#include "assistants/objects/object_dialogs.h"

namespace vt {

namespace {

// Owns one KeptWindow per Objects dialog. Each command hands its own KeptWindow to the matching
// show function, so the holders must live as long as the commands.
class ObjectsFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    // The lambdas capture this, the program and the assistant host by reference. The feature and
    // both of those objects must therefore outlive the registered commands.
    t.add({.id = "ObjectActiveX", .caption = "Active&X Object...", .run = [this, &p, &a] { showObjectDialog(m_object, p, a); }});
    t.add({.id = "ObjectApplet", .caption = "&Applet tag...", .run = [this, &p, &a] { showAppletDialog(m_applet, p, a); }});
    t.add({.id = "ObjectEmbed", .caption = "&Embed tag...", .run = [this, &p, &a] { showEmbedDialog(m_embed, p, a); }});
    t.add({.id = "ObjectScript", .caption = "&Script tag...", .run = [this, &p, &a] { showScriptDialog(m_script, p, a); }});
    // The ids listed here must match those added above, in the order the menu shows them.
    host.layout().add("edit/O&bjects", "objects",
                      {"ObjectActiveX", "ObjectApplet", "ObjectEmbed", "ObjectScript"});
  }

 private:
  KeptWindow<ObjectDialog> m_object;
  KeptWindow<AppletDialog> m_applet;
  KeptWindow<EmbedDialog> m_embed;
  KeptWindow<ScriptDialog> m_script;
};

}  // namespace

std::unique_ptr<Feature> makeObjectsFeature() { return std::make_unique<ObjectsFeature>(); }

}  // namespace vt
