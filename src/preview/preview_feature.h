#pragma once
// What the preview feature keeps for the run.

#include <QStringList>
#include <functional>
#include <optional>

namespace vt {

struct PreviewState {
  // Shows the Browsers pop-up with these entries; the chosen index or nothing.
  // Replaceable, so a test can choose without a menu.
  std::function<std::optional<int>(const QStringList& entries)> chooseBrowser;
  // Replaceable likewise: the browsers dialog.
  std::function<void()> browsersDialog;
};

}  // namespace vt
