// The form builder in the main window: its menu entries, its tool bar button,
// the form tool bar opened at start, its tool tips and its remembered place.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/forms/form_tools.h"
#include "settings/program.h"

namespace vt {

namespace {

class FormsFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    m_windows = std::make_unique<FormWindows>(host.program(), host.assistantHost());
    FormWindows& w = *m_windows;
    t.add({.id = "FormToolBar", .caption = "Form tool &bar", .shortcut = Qt::Key_F8,
           .run = [&w] { w.showToolBar(); }});
    // The dialogs in the order of the tool bar's buttons.
    const struct {
      const char* id;
      const char* caption;
      int dialog;
    } entries[] = {{"FormForm", "Form...", 0},           {"FormText", "Text box...", 1},
                   {"FormRadio", "Radio button...", 2},  {"FormCheck", "Check box...", 3},
                   {"FormSelection", "Selection list...", 4}, {"FormSubmit", "Submit button...", 5},
                   {"FormReset", "Reset button...", 6}};
    for (const auto& e : entries) {
      const int dialog = e.dialog;
      t.add({.id = QString::fromLatin1(e.id), .caption = QString::fromLatin1(e.caption),
             .run = [&w, dialog] { w.showDialog(dialog); }});
    }
    t.add({.id = "FormToolBarButton", .caption = "Forms", .tip = "Display form toolbar", .status = "Display Form Assistant",
           .run = [&w] { w.showToolBar(); }});
    l.add("edit/&Special", "forms", {"FormToolBar", ">Form components"});
    l.add("edit/&Special/Form components", "",
          {"FormForm", "FormText", "FormRadio", "FormCheck", "FormSelection", "FormSubmit",
           "FormReset"});
    l.add("toolbar/upper", "assistants", {"FormToolBarButton"}, 0);
  }

  void start(FeatureHost& host) override {
    if (host.program().options.formToolsVisible) m_windows->showToolBar();
  }

  void applyToolTips(bool on) override {
    if (m_windows) m_windows->toolBar().applyToolTips(on);
  }

  // Its place while open, and whether it is open at the save.
  void rememberState(FeatureHost&) override { m_windows->toolBar().rememberState(); }

 private:
  std::unique_ptr<FormWindows> m_windows;
};

}  // namespace

std::unique_ptr<Feature> makeFormsFeature() { return std::make_unique<FormsFeature>(); }

}  // namespace vt
