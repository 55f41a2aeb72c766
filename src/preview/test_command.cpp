/*
 * Runs the Test command for an edit window. testDocument refuses an empty text and, for the right
 * button, lets the user choose a browser first. For the internal viewer it hands the window to the
 * quick view hook; otherwise it gets a file from prepareTestFile and passes it to
 * showFileInBrowser. prepareTestFile shows the saved file or writes a display copy of the text,
 * and an empty result stops the whole test.
 */
#include "preview/test_command.h"

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "preview/display_file.h"
#include "preview/test_browser.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

const char* const EmptyText = "Edit window is empty. There is nothing to test.";
const char* const ChangedText = "Your file has changed. Do you want to save it before testing?";
const char* const NoCopyText =
    "Problem creating temporary display file. Unable to use Quick Display feature at this time.";

// Save As for an untitled document; false when it was cancelled.
bool savedAs(Program& program, EditWindow* w) {
  // Success is judged by whether the window has a name afterwards.
  saveDocumentAs(program, w);
  return !w->isUntitled();
}

}  // namespace

std::optional<QString> prepareTestFile(Program& program, EditWindow* w) {
  QString file;
  // With auto-save on, a modified document is saved without asking, and an untitled one gets Save
  // As.
  if (program.options.autoSaveFlag) {
    if (w->modified()) {
      if (w->isUntitled()) {
        if (!savedAs(program, w)) return std::nullopt;
      } else {
        saveDocument(program, w);  // a failure was reported; the file is still shown
      }
    }
    if (!w->isUntitled()) file = w->caption();
  } else if (w->modified()) {
    // Without auto-save, a modified document asks first: Cancel stops, and No leaves file empty,
    // so the copy below shows the unsaved text.
    const MsgResult r = program.prompter().message(QString::fromLatin1(ChangedText), QString::fromLatin1(BoxTitle),
                                                   MsgIcon::None, MsgButtons::YesNoCancel);
    if (r == MsgResult::Cancel) return std::nullopt;
    if (r == MsgResult::Yes) {
      if (w->isUntitled()) {
        if (!savedAs(program, w)) return std::nullopt;
      } else {
        saveDocument(program, w);
      }
      file = w->caption();
    }
  } else if (!w->isUntitled()) {
    file = w->caption();
  }

  // A copy is written when there is no saved file to show, or when the file would be the window's
  // own display copy. For example, an untitled, unmodified window with auto-save off leaves file
  // empty and gets a copy.
  if (file.isEmpty() || file == w->displayFile()) {
    removeDisplayFile(w->displayFile());
    w->setDisplayFile(QString());
    const QString dir = displayFileDirectory(program, w->caption(), w->isUntitled());
    if (dir.isEmpty()) {
      program.prompter().message(QString::fromLatin1(NoCopyText), QString::fromLatin1(ProgramTitle), MsgIcon::None,
                                 MsgButtons::OK);
      return std::nullopt;
    }
    QString error;
    const QString copy = writeDisplayFile(program, w->fileNames(), dir, w->editControl()->textAll(),
                                          w->editControl()->encoding(), &error);
    if (copy.isEmpty()) {
      showErrorText(program, error);
      return std::nullopt;
    }
    w->setDisplayFile(copy);
    file = copy;
  }
  return file;
}

void showFileInBrowser(Program& program, const QString& fileName, const std::function<void()>& browsersDialog) {
  const QString file = fileName.trimmed();
  if (file.isEmpty()) return;
  TestBrowser& t = program.selectedBrowser;
  // With no browser path and no internal viewer, the user is asked to choose one. If the path is
  // still empty after the dialog, the test stops.
  if (t.path.isEmpty() && !t.internal) {
    const MsgResult r = program.prompter().message(
        QStringLiteral("To begin the test you must select the name of the browser to use for viewing your file. "
                       "\r\n\r\nWould you like to do so now?"),
        QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OKCancel);
    if (r != MsgResult::OK) return;
    if (browsersDialog) browsersDialog();
    if (t.path.isEmpty()) return;
  }
  // The program name is derived on demand; a path with no file name gives an empty name and ends
  // the test silently.
  if (t.programName.isEmpty()) t.programName = browserProgramName(t.path);
  if (t.programName.isEmpty()) return;
  // A browser that cannot be started is not reported.
  startBrowser(t.path, file);
}

void testDocument(Program& program, EditWindow* w, bool chooseFirst, const TestHooks& hooks) {
  if (!w) return;
  // A document whose text supertrim leaves empty is refused before anything is saved.
  if (StringFunctionsObject::supertrim(w->editControl()->textAll()).isEmpty()) {
    program.prompter().message(QString::fromLatin1(EmptyText), QString::fromLatin1(BoxTitle), MsgIcon::Information,
                               MsgButtons::OK);
    return;
  }
  // With the right button, a dismissed pop-up or a missing hook ends the test.
  if (chooseFirst && !(hooks.chooseBrowser && hooks.chooseBrowser())) return;
  // The internal viewer shows the document in place.
  if (program.selectedBrowser.internal && hooks.quickView) {
    hooks.quickView(w);
    return;
  }
  const std::optional<QString> file = prepareTestFile(program, w);
  if (!file) return;
  showFileInBrowser(program, *file, hooks.browsersDialog);
}

}  // namespace vt
