// The edit windows' Filters menu and the ISO menu with its character list window.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "filters/iso_list.h"
#include "filters/run_filter.h"
#include "settings/program.h"

namespace vt {

namespace {

// The ISO menu: each caption shows the character and its entity.
const char* const IsoCaptions[] = {
    "<  (&&lt;)",       ">  (&&gt;)",       "&&  (&&amp;)",     "\"  (&&quot;)",
    "nbsp  (&&nbsp;)",  "\xc2\xa9  (&&copy;)",   "\xc2\xae  (&&reg;)",    "\xc3\xa0  (&&agrave;)",
    "\xc3\xa1  (&&aacute;)", "\xc3\xa2  (&&acirc;)",  "\xc3\xa8  (&&egrave;)", "\xc3\xa9  (&&eacute;)",
    "\xc3\xaa  (&&ecirc;)",  "\xc3\xa7  (&&ccedil;)", "\xc3\xa4  (&&auml;)",   "\xc3\xb6  (&&ouml;)",
    "\xc3\xa5  (&&aring;)",
};

struct FilterEntry {
  const char* id;
  const char* caption;
  FilterMenu which;
};

const FilterEntry Filters[] = {
    {"mnuFilterUnixToDos", "Convert &UNIX text to DOS text", FilterMenu::UnixToDos},
    {"mnuFilterDosToUnix", "Con&vert DOS text to UNIX text", FilterMenu::DosToUnix},
    {"mnuFilterIso", "Convert &ISO ASCII codes to HTML", FilterMenu::ConvertToIso},
    {"mnuFilterSpurious", "Remove &spurious characters", FilterMenu::SpuriousCharacters},
    {"mnuFilterStripHtml", "Stri&p HTML", FilterMenu::StripHtml},
    {"mnuFilterReformat", "Reformat para&graphs", FilterMenu::ReformatParagraphs},
    {"mnuFilterNewlines", "Strip e&xtra newlines", FilterMenu::ExtraNewlines},
    {"mnuFilterLinks", "Extract && display link &URLs", FilterMenu::ExtractLinks},
};

class FiltersFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    for (const FilterEntry& e : Filters) {
      const FilterMenu which = e.which;
      t.add({.id = e.id, .caption = e.caption, .flags = cmd::WindowOnly,
             .run = [&p, &host, which] { FilterMenuCommand(p, host.activeEditWindow(), which); }});
    }
    l.add("edit/F&ilters", "filters",
          {"mnuFilterUnixToDos", "mnuFilterDosToUnix", "mnuFilterIso", "mnuFilterSpurious", "-",
           "mnuFilterStripHtml", "mnuFilterReformat", "mnuFilterNewlines", "-", "mnuFilterLinks"});

    t.add({.id = "mnuISOList", .caption = "Show ISO Characters l&ist", .flags = cmd::Checkable,
           .run =
               [&p, &host] {
                 if (frmISOList* open = OpenIsoList(p)) {
                   open->close();
                   return;
                 }
                 host.registerToolWindow(ShowIsoList(p, host.editorHost(), host.upperToolBar()));
               },
           .isChecked = [&p] { return OpenIsoList(p) != nullptr; }});
    QStringList iso{QStringLiteral("mnuISOList"), QStringLiteral("-")};
    for (int i = 0; i < int(std::size(IsoCaptions)); ++i) {
      const QString caption = QString::fromUtf8(IsoCaptions[i]);
      const QString entity = EntityOfIsoCaption(caption);
      t.add({.id = QStringLiteral("mnuISO(%1)").arg(i), .caption = caption, .flags = cmd::NeedsWindow,
             .run = [&p, &host, entity] {
               frmZideEditor* w = host.activeEditWindow();
               InsertIsoEntity(InsertionOf(p), entity, w ? w->text1() : nullptr);
             }});
      iso << QStringLiteral("mnuISO(%1)").arg(i);
    }
    l.add("edit/&ISO", "iso", iso);
  }
};

}  // namespace

std::unique_ptr<Feature> MakeFiltersFeature() { return std::make_unique<FiltersFeature>(); }

}  // namespace vt
