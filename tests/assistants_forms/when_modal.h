#pragma once
// Acts on a modal dialog once it is up: a dialog run with exec() blocks the
// test, so the action is queued first and runs when the dialog named appears
// (checked every few milliseconds, up to a generous limit).

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vt::test {

inline void WhenModal(const QString& name, std::function<void(QDialog*)> action, int tries = 500) {
  QTimer::singleShot(tries == 500 ? 0 : 10, [name, action, tries] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->objectName() == name && dialog->isVisible()) {
      action(dialog);
      return;
    }
    if (tries > 0) WhenModal(name, action, tries - 1);
  });
}

}  // namespace vt::test
