// Multiple-file replace, text search and file search in the File menus of the
// main window and of the edit windows.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "filters/multifile/replace_dialog.h"
#include "filters/multifile/search_dialogs.h"

namespace vt {

namespace {

// Each command opens its dialog through one of the QPointer members and hands it to the host as a
// tool window. A QPointer turns null once its dialog is deleted. The lambdas capture this and host
// by reference, so both must outlive the command table.
class MultiFileFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "MultipleFileReplace", .caption = "M&ultiple file replace...", .run = [this, &host] {
             host.registerToolWindow(showMultiFileDialog(host.program(), host.editorHost(), m_replace));
           }});
    t.add({.id = "TextSearch", .caption = "&Text search...", .run = [this, &host] {
             host.registerToolWindow(showFindTextDialog(host.program(), host.editorHost(), m_findText));
           }});
    t.add({.id = "FileSearch", .caption = "&File search...", .run = [this, &host] {
             host.registerToolWindow(showFindFileDialog(host.program(), host.editorHost(), m_findFile));
           }});
    // The same three commands are placed in the "search" group of both the main window's and the
    // edit windows' File menus.
    for (const char* file : {"main/&File", "edit/&File"})
      host.layout().add(file, "search", {"MultipleFileReplace", "TextSearch", "FileSearch"});
  }

 private:
  QPointer<MultiFileReplaceDialog> m_replace;
  QPointer<TextSearchDialog> m_findText;
  QPointer<FindFileDialog> m_findFile;
};

}  // namespace

// Each call gives a new feature with its own dialog pointers.
std::unique_ptr<Feature> makeMultiFileFeature() { return std::make_unique<MultiFileFeature>(); }

}  // namespace vt
