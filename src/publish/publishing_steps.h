#pragma once
// The checks before a publishing window opens, over the main window: its
// active document, saving it, the web-root dialog and the site definitions.
// Shared by Quick Publish and the Site Assistant.

#include "publish/prepare_publishing.h"

namespace vt {

class FeatureHost;

PublishingSteps publishingStepsFor(FeatureHost& host);

}  // namespace vt
