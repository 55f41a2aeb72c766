#pragma once
// The test button of an edit window: save or copy the document as needed and
// hand it to the selected test browser.

#include <QString>
#include <functional>
#include <optional>

namespace vt {

class Program;
class EditWindow;

// Saves, asks or writes the display copy; the file to show, or nothing when
// the test stops (empty document, Cancel, Save As cancelled, no copy possible).
std::optional<QString> prepareTestFile(Program& program, EditWindow* window);

struct TestHooks {
  // The Browsers pop-up: true when the user chose an entry (already selected).
  std::function<bool()> chooseBrowser;
  // The browsers dialog, modal.
  std::function<void()> browsersDialog;
  // Shows the window in place (the internal viewer is selected).
  std::function<void(EditWindow*)> quickView;
};

// The whole test: the emptiness check, the pop-up for the right button, the
// file, and the browser. chooseFirst: the right button was used.
void testDocument(Program& program, EditWindow* window, bool chooseFirst, const TestHooks& hooks);

// Shows a file in the selected browser, asking for one when none is selected.
void showFileInBrowser(Program& program, const QString& file, const std::function<void()>& browsersDialog);

}  // namespace vt
