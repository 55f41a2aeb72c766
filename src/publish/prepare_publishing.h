#pragma once
// The checks made before a publishing window opens, and the web root setting.

#include <QString>

#include <functional>

namespace vt {

class Program;

// What the checks need from the editor and the windows.
struct PublishingSteps {
  // The active document: whether there is one, whether it has unsaved changes
  // or no file name yet, whether it has no file name, and saving it (Save or,
  // for an untitled one, Save As); save returns false when abandoned or failed.
  std::function<bool()> hasDocument;
  std::function<bool()> needsSaving;
  std::function<bool()> isUntitled;
  std::function<bool(bool saveAs)> save;
  // The web root dialog from a start directory: the chosen directory or empty.
  std::function<QString(const QString& start)> chooseWebRoot;
  // The site dialog, modal.
  std::function<void()> defineSites;
};

// True when the publishing window may open: the first-time web root question,
// the unsaved document, and the offer to define sites.
bool preparePublishing(Program& program, const PublishingSteps& steps);

// The web root dialog; a chosen directory becomes the web root. The web root
// question counts as answered afterwards.
void setWebRoot(Program& program, const PublishingSteps& steps);

// Marks the first-time web root question answered ("Done", written at once).
void markWebRootQueryAnswered(Program& program);

}  // namespace vt
