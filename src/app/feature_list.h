#pragma once
// The subsystems the main window is built with (feature_list.cpp).

#include <memory>
#include <vector>

#include "app/feature.h"

namespace vt {

std::vector<std::unique_ptr<Feature>> makeFeatures();

}  // namespace vt
