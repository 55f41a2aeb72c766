// The image and anchor buttons of the upper tool bar.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/image/image_dialogs.h"

namespace vt {

namespace {

// Registers the Anchor and Image commands and puts their buttons in the upper tool bar. Both run
// lambdas capture the program and the assistant host by reference, so those objects must outlive
// the command table.
class ImageFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    using namespace cmd;
    t.add({.id = "Anchor", .caption = "Anchor", .tip = "Mark current location for internal linking",
           .status = "Mark selected text as a named \"Anchor\" so that other objects may create a link to it.",
           .flags = NeedsWindow, .run = [&p, &a] { anchorCommand(p, a); }});
    t.add({.id = "Image", .caption = "Image", .tip = "Create a link to an image, image map or video",
           .status = "Create marking for display of an image, image map, or video", .flags = NeedsWindow,
           .run = [&p, &a] { imageCommand(p, a); }});
    // Both buttons go into the same "links" group; the last argument is 1 for Anchor and 2 for
    // Image.
    l.add("toolbar/upper", "links", {"Anchor"}, 1);
    l.add("toolbar/upper", "links", {"Image"}, 2);
  }
};

}  // namespace

// ImageFeature lives in an anonymous namespace, so this factory is the only way other code can get
// one.
std::unique_ptr<Feature> makeImageFeature() { return std::make_unique<ImageFeature>(); }

}  // namespace vt
