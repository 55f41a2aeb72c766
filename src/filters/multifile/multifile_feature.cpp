// Multiple-file replace, text search and file search in the File menus of the
// main window and of the edit windows.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "filters/multifile/replace_dialog.h"
#include "filters/multifile/search_dialogs.h"

namespace vt {

namespace {

class MultiFileFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "mnuMultiplefilereplace", .caption = "M&ultiple file replace...", .run = [this, &host] {
             host.registerToolWindow(ShowMultiFileDialog(host.program(), host.editorHost(), m_replace));
           }});
    t.add({.id = "mnuFileUseTextSearch", .caption = "&Text search...", .run = [this, &host] {
             host.registerToolWindow(ShowFindTextDialog(host.program(), host.editorHost(), m_findText));
           }});
    t.add({.id = "mnufileusefilesearch", .caption = "&File search...", .run = [this, &host] {
             host.registerToolWindow(ShowFindFileDialog(host.program(), host.editorHost(), m_findFile));
           }});
    for (const char* file : {"main/&File", "edit/&File"})
      host.layout().add(file, "search", {"mnuMultiplefilereplace", "mnuFileUseTextSearch", "mnufileusefilesearch"});
  }

 private:
  QPointer<frmMultiFile> m_replace;
  QPointer<frmFindText> m_findText;
  QPointer<frmFindFile> m_findFile;
};

}  // namespace

std::unique_ptr<Feature> MakeMultiFileFeature() { return std::make_unique<MultiFileFeature>(); }

}  // namespace vt
