// "Default font..." and "Background color..." at the end of both Options menus.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/appearance/appearance_commands.h"

namespace vt {

namespace {

class AppearanceFeature : public Feature {
 public:
  // Registers both commands, then adds them to the "appearance" group of the main and edit Options
  // menus. The lambdas capture host by reference and look up the active edit window when run, not
  // at registration.
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "DefaultFont", .caption = "Default &font...",
           .run = [&host] { defaultFontCommand(host.program(), host.activeEditWindow()); }});
    t.add({.id = "BackgroundColor", .caption = "Back&ground color...",
           .run = [&host] { backgroundColorCommand(host.program(), host.activeEditWindow()); }});
    for (const char* options : {"main/&Options", "edit/&Options"})
      host.layout().add(options, "appearance", {"DefaultFont", "BackgroundColor"});
  }
};

}  // namespace

std::unique_ptr<Feature> makeAppearanceFeature() { return std::make_unique<AppearanceFeature>(); }

}  // namespace vt
