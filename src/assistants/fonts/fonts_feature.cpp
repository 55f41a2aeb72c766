// Fonts and rules in the main window: the font, base font and rule commands,
// the Font button of the lower tool bar, the pop-up entries and the <HR>
// palette button.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/fonts/font_dialogs.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "settings/program.h"

namespace vt {

namespace {

class FontsFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    // The base font and the rule start a line of their own when the caret is inside one.
    FontsStateOf(p).caretColumn = [&host] {
      frmZideEditor* w = host.activeEditWindow();
      return w && w->text1() ? w->text1()->CaretX() : 0;
    };
    using namespace cmd;
    t.add({.id = "mnuCmdHorizontalLine", .caption = "Insert &horizontal line", .shortcut = Qt::CTRL | Qt::Key_L,
           .run = [&p, &a] { ShowRuleDialog(p, a, true); }});
    t.add({.id = "mnuFontTags", .caption = "Apply font ta&gs", .shortcut = Qt::CTRL | Qt::Key_F8,
           .run = [&p, &a] { ApplyFontTags(p, a); }});
    t.add({.id = "mnuFontAttributes", .caption = "Font attributes...", .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F8,
           .run = [&p, &a] { ShowFontDialog(p, a); }});
    t.add({.id = "mnuBaseFont", .caption = "Set base font...", .shortcut = Qt::SHIFT | Qt::Key_F8,
           .run = [&p, &a] { ShowBaseFontDialog(p, a); }});
    t.add({.id = "rmbFontTags", .caption = "&Font tags", .flags = WindowOnly, .run = [&p, &a] { ApplyFontTags(p, a); }});
    t.add({.id = "rmbFontAttributes", .caption = "Font attri&butes...", .flags = WindowOnly,
           .run = [&p, &a] { ShowFontDialog(p, a); }});
    t.add({.id = "cmdTB2(1)", .caption = "Font", .tip = "Apply font tags (Right button: set font attributes)",
           .flags = PressGuarded | MouseUp | NeedsWindow, .run = [&p, &a] { ApplyFontTags(p, a); },
           .runRight = [&p, &a] { ShowFontDialog(p, a); }});
    l.add("edit/&Command", "rule", {"mnuCmdHorizontalLine"});
    l.add("edit/&Special", "fonts", {"mnuFontTags", "mnuFontAttributes", "mnuBaseFont"});
    l.add("popup/mnuRightMouseButton", "fonts", {"rmbFontTags", "rmbFontAttributes"});
    l.add("toolbar/lower", "tools", {"cmdTB2(1)"}, 1);
    // The palette's <HR>: the left button inserts the remembered rule, the right one
    // opens the rule dialog, not modal.
    if (Command* hr = t.find(QStringLiteral("cmdTag(0)"))) {
      hr->run = [&p, &a] { ApplyRuleTags(p, a); };
      hr->runRight = [&p, &a] { ShowRuleDialog(p, a, false); };
    }
  }
};

}  // namespace

std::unique_ptr<Feature> MakeFontsFeature() { return std::make_unique<FontsFeature>(); }

}  // namespace vt
