// The frame-set builder in the main window: "&DizavIzadid..." in both Special
// menus and the "Frame" button of the lower tool bar (both mouse buttons).
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/frames/frame_command.h"

namespace vt {

namespace {

class FramesFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    auto run = [&host] { dizavIzadid(host.program(), &host.editorHost(), host.mainWindow()); };
    t.add({.id = "FrameSetBuilder", .caption = "&DizavIzadid...", .shortcut = Qt::CTRL | Qt::Key_F5, .run = run});
    t.add({.id = "LowerToolBarButton(4)", .caption = "Frame", .tip = "Create a frame set",
           .flags = cmd::PressGuarded | cmd::MouseUp, .run = run, .runRight = run});
    l.add("main/&Special", "frames", {"FrameSetBuilder"});
    l.add("edit/&Special", "frames", {"FrameSetBuilder"});
    l.add("toolbar/lower", "tools", {"LowerToolBarButton(4)"}, 4);
  }
};

}  // namespace

std::unique_ptr<Feature> makeFramesFeature() { return std::make_unique<FramesFeature>(); }

}  // namespace vt
