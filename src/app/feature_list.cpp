// The subsystems of the program, one line each. A subsystem defines
// `std::unique_ptr<Feature> make<Name>Feature()` in its folder and adds its
// library to VT_FEATURE_LIBS in its CMakeLists.txt; the line below is the only
// change it makes in src/app. Order: rows of one menu group from features listed
// earlier come first (unless they give an order), start steps run top to bottom.
#include "app/feature_list.h"

#define VT_FEATURES(X) \
  X(Find)              \
  X(Appearance)        \
  X(Filters)           \
  X(MultiFile)         \
  X(Table)             \
  X(Forms)             \
  X(Frames)            \
  X(URL)               \
  X(ImageMap)          \
  X(Image)             \
  X(Pages)             \
  X(Color)             \
  X(Fonts)             \
  X(Marquee)           \
  X(Objects)           \
  X(Tools)             \
  X(Spell)             \
  X(Publish)           \
  X(Preview)           \
  X(Media)             \
  X(SiteAssistant)

namespace vt {

#define VT_DECLARE_FEATURE(Name) std::unique_ptr<Feature> make##Name##Feature();
VT_FEATURES(VT_DECLARE_FEATURE)
#undef VT_DECLARE_FEATURE

std::vector<std::unique_ptr<Feature>> makeFeatures() {
  std::vector<std::unique_ptr<Feature>> features;
#define VT_MAKE_FEATURE(Name) features.push_back(make##Name##Feature());
  VT_FEATURES(VT_MAKE_FEATURE)
#undef VT_MAKE_FEATURE
  return features;
}

}  // namespace vt
