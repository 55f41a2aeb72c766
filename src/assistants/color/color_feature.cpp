// The Background Assistant in the main window: its menu entry and its button
// on the lower tool bar.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/color/color_dialog.h"
#include "assistants/common/kept_window.h"

namespace vt {

namespace {

// Adds the Background Assistant to the main window; the menu entry, F5 and the tool bar button all
// open one window kept in m_dialog.
class ColorFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    using namespace cmd;
    // F5 and the menu entry run the same action, so pressing it while the window is open only
    // brings it to the front.
    t.add({.id = "BackgroundAssistant", .caption = "&Background Assistant", .shortcut = Qt::Key_F5,
           .run = [this, &p, &a] { showColorSelect(m_dialog, p, a); }});
    // The button opens the assistant on a left or a right click, released with the mouse up, and
    // only while a document window is present.
    t.add({.id = "LowerToolBarButton(3)", .caption = "Background", .tip = "Display Background Assistant",
           .flags = PressGuarded | MouseUp | NeedsWindow, .run = [this, &p, &a] { showColorSelect(m_dialog, p, a); },
           .runRight = [this, &p, &a] { showColorSelect(m_dialog, p, a); }});
    host.layout().add("edit/&Special", "background", {"BackgroundAssistant"});
    // Puts the button at position 3 of the lower tool bar's tools group, matching the 3 in its
    // command name.
    host.layout().add("toolbar/lower", "tools", {"LowerToolBarButton(3)"}, 3);
  }

 private:
  // One slot for the feature's lifetime: every command passes it to showColorSelect, so at most
  // one assistant window exists at a time.
  KeptWindow<ColorAssistantDialog> m_dialog;
};

}  // namespace

std::unique_ptr<Feature> makeColorFeature() { return std::make_unique<ColorFeature>(); }

}  // namespace vt
