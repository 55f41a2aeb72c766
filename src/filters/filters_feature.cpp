// The edit windows' Filters menu and the ISO menu with its character list window.
#include "app/command_line_mode.h"
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "filters/iso_list.h"
#include "filters/filter_cli.h"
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

// Ties a command id to its menu caption and to the filter that the command runs.
struct FilterEntry {
  const char* id;
  const char* caption;
  FilterMenu which;
};

// Commands are registered in this order, but the menu takes its order from the id list given to
// the layout, which adds "-" separators between groups.
const FilterEntry Filters[] = {
    {"FilterUnixToDos", "Convert &UNIX text to DOS text", FilterMenu::UnixToDos},
    {"FilterDosToUnix", "Con&vert DOS text to UNIX text", FilterMenu::DosToUnix},
    {"FilterIso", "Convert &ISO ASCII codes to HTML", FilterMenu::ConvertToIso},
    {"FilterSpurious", "Remove &spurious characters", FilterMenu::SpuriousCharacters},
    {"FilterStripHtml", "Stri&p HTML", FilterMenu::StripHtml},
    {"FilterReformat", "Reformat para&graphs", FilterMenu::ReformatParagraphs},
    {"FilterNewlines", "Strip e&xtra newlines", FilterMenu::ExtraNewlines},
    {"FilterLinks", "Extract && display link &URLs", FilterMenu::ExtractLinks},
};

class FiltersFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    for (const FilterEntry& e : Filters) {
      // The filter is copied into each lambda so that every command keeps its own filter. The
      // lambdas capture p and host by reference, so both must outlive the command table.
      const FilterMenu which = e.which;
      t.add({.id = e.id, .caption = e.caption, .flags = cmd::WindowOnly,
             .run = [&p, &host, which] { filterMenuCommand(p, host.activeEditWindow(), which); }});
    }
    l.add("edit/F&ilters", "filters",
          {"FilterUnixToDos", "FilterDosToUnix", "FilterIso", "FilterSpurious", "-",
           "FilterStripHtml", "FilterReformat", "FilterNewlines", "-", "FilterLinks"});

    // One command both opens and closes the list. Its check mark follows whether m_isoList still
    // points at a window.
    t.add({.id = "ISOList", .caption = "Show ISO Characters l&ist", .flags = cmd::Checkable,
           .run =
               [this, &p, &host] {
                 // m_isoList is a QPointer and the window deletes itself on close, so the pointer
                 // reads null again once the window is gone.
                 if (m_isoList) {
                   m_isoList->close();
                   return;
                 }
                 // showIsoList creates the window or raises the open one, and the window it
                 // returns is registered as a tool window.
                 host.registerToolWindow(showIsoList(m_isoList, p, host.editorHost(), host.upperToolBar()));
               },
           .isChecked = [this] { return !m_isoList.isNull(); }});
    // The ISO menu starts with the list command and a separator, followed by one entry per
    // caption.
    QStringList iso{QStringLiteral("ISOList"), QStringLiteral("-")};
    for (int i = 0; i < int(std::size(IsoCaptions)); ++i) {
      const QString caption = QString::fromUtf8(IsoCaptions[i]);
      const QString entity = entityOfIsoCaption(caption);
      // Ids are numbered by caption index, for example ISOCharacter(0) for the first caption, and
      // the same id is appended to the menu list.
      t.add({.id = QStringLiteral("ISOCharacter(%1)").arg(i), .caption = caption, .flags = cmd::NeedsWindow,
             .run = [&p, &host, entity] {
               EditWindow* w = host.activeEditWindow();
               // The entity was taken from the caption once, at registration. When no edit window
               // is active, null is passed as the edit control.
               insertIsoEntity(insertionOf(p), entity, w ? w->editControl() : nullptr);
             }});
      iso << QStringLiteral("ISOCharacter(%1)").arg(i);
    }
    l.add("edit/&ISO", "iso", iso);
  }

 private:
  QPointer<ISOListWindow> m_isoList;  // while the list is open
};

}  // namespace

// Each call returns a new, separate feature.
std::unique_ptr<Feature> makeFiltersFeature() { return std::make_unique<FiltersFeature>(); }

// veltrane --filter NAME [FILE] and --extract-links FILE.
CommandLineMode makeFiltersCommandLineMode() {
  // argc and argv go to runFilterCommandLine unchanged, and its result is returned.
  return {.run = [](int argc, char** argv) { return runFilterCommandLine(argc, argv); },
          .usage = filterCommandLineUsage};
}

}  // namespace vt
