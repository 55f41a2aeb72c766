#pragma once
// Acting on a modal dialog while its exec() runs: the action is queued and
// runs on the dialog that is then on top.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vt::test {

template <class Dialog>
void WhenModal(std::function<void(Dialog*)> action, int tries = 200) {
  QTimer::singleShot(tries == 200 ? 0 : 10, [action, tries] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      // Not up yet: try again a little later (a test without its dialog fails, not hangs).
      if (tries > 0) WhenModal<Dialog>(action, tries - 1);
      return;
    }
    action(dialog);
  });
}

}  // namespace vt::test
