// The Image Mapper in the main window: the edit window's menu entry and the
// lower tool bar's Map button.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/imagemap/image_map_dialog.h"

namespace vt {

namespace {

class ImageMapFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    using namespace cmd;
    t.add({.id = "ImageMap", .caption = "Image &Map...", .shortcut = Qt::SHIFT | Qt::Key_F6,
           .run = [&p, &a] { showImageMapper(p, a); }});
    t.add({.id = "LowerToolBarButton(5)", .caption = "Map", .tip = "Create an image map",
           .flags = PressGuarded | MouseUp | NeedsWindow,
           .run = [&p, &a] { showImageMapper(p, a); }, .runRight = [&p, &a] { showImageMapper(p, a); }});
    l.add("edit/&Special", "imagemap", {"ImageMap"});
    l.add("toolbar/lower", "tools", {"LowerToolBarButton(5)"}, 5);
  }
};

}  // namespace

std::unique_ptr<Feature> makeImageMapFeature() { return std::make_unique<ImageMapFeature>(); }

}  // namespace vt
