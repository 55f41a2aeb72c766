// Fonts and rules in the main window: the font, base font and rule commands,
// the Font button of the lower tool bar, the pop-up entries and the <HR>
// palette button.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/common/kept_window.h"
#include "assistants/fonts/font_dialogs.h"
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
    using namespace cmd;
    t.add({.id = "CommandHorizontalLine", .caption = "Insert &horizontal line", .shortcut = Qt::CTRL | Qt::Key_L,
           .run = [this, &p, &a] { showRuleDialog(m_rule, p, a, true); }});
    t.add({.id = "FontTags", .caption = "Apply font ta&gs", .shortcut = Qt::CTRL | Qt::Key_F8,
           .run = [this, &p, &a] { applyFontTags(m_font, p, a); }});
    t.add({.id = "FontAttributes", .caption = "Font attributes...", .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F8,
           .run = [this, &p, &a] { showFontDialog(m_font, p, a); }});
    t.add({.id = "BaseFont", .caption = "Set base font...", .shortcut = Qt::SHIFT | Qt::Key_F8,
           .run = [this, &p, &a] { showBaseFontDialog(m_baseFont, p, a); }});
    t.add({.id = "PopupFontTags", .caption = "&Font tags", .flags = WindowOnly, .run = [this, &p, &a] { applyFontTags(m_font, p, a); }});
    t.add({.id = "PopupFontAttributes", .caption = "Font attri&butes...", .flags = WindowOnly,
           .run = [this, &p, &a] { showFontDialog(m_font, p, a); }});
    t.add({.id = "LowerToolBarButton(1)", .caption = "Font", .tip = "Apply font tags (Right button: set font attributes)",
           .flags = PressGuarded | MouseUp | NeedsWindow, .run = [this, &p, &a] { applyFontTags(m_font, p, a); },
           .runRight = [this, &p, &a] { showFontDialog(m_font, p, a); }});
    l.add("edit/&Command", "rule", {"CommandHorizontalLine"});
    l.add("edit/&Special", "fonts", {"FontTags", "FontAttributes", "BaseFont"});
    l.add("popup/RightButtonMenu", "fonts", {"PopupFontTags", "PopupFontAttributes"});
    l.add("toolbar/lower", "tools", {"LowerToolBarButton(1)"}, 1);
    // The palette's <HR>: the left button inserts the remembered rule, the right one
    // opens the rule dialog, not modal.
    if (Command* hr = t.find(QStringLiteral("TagPaletteButton(0)"))) {
      hr->run = [this, &p, &a] { applyRuleTags(m_rule, p, a); };
      hr->runRight = [this, &p, &a] { showRuleDialog(m_rule, p, a, false); };
    }
  }

 private:
  KeptWindow<FontTagDialog> m_font;
  KeptWindow<BaseFontDialog> m_baseFont;
  KeptWindow<HorizontalRuleDialog> m_rule;
};

}  // namespace

std::unique_ptr<Feature> makeFontsFeature() { return std::make_unique<FontsFeature>(); }

}  // namespace vt
