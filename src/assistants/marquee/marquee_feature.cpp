// The marquee in the main window: apply with the remembered settings, and the dialog.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/common/kept_window.h"
#include "assistants/marquee/marquee_dialog.h"

namespace vt {

namespace {

class MarqueeFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    // Both commands capture this and pass the same m_dialog, so they act on one shared dialog.
    t.add({.id = "MarqueeTags", .caption = "Apply mar&quee tags", .shortcut = Qt::CTRL | Qt::Key_F7,
           .run = [this, &p, &a] { applyMarqueeTags(m_dialog, p, a); }});
    t.add({.id = "MarqueeAttributes", .caption = "Marquee attributes...",
           .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F7, .run = [this, &p, &a] { showMarqueeDialog(m_dialog, p, a); }});
    host.layout().add("edit/&Special", "marquee", {"MarqueeTags", "MarqueeAttributes"});
  }

 private:
  // The lambdas in the command table capture this, so the feature must outlive them for this slot
  // to stay valid.
  KeptWindow<MarqueeDialog> m_dialog;
};

}  // namespace

std::unique_ptr<Feature> makeMarqueeFeature() { return std::make_unique<MarqueeFeature>(); }

}  // namespace vt
