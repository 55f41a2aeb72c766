// Sound and video in the edit windows' Special menu.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/common/kept_window.h"
#include "assistants/media/media_dialogs.h"

namespace vt {

namespace {

// Registers the media commands and holds the two dialog slots, so each command reuses the same
// dialog for as long as the feature lives.
class MediaFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    // The lambdas capture the program and assistant host by reference, so those must outlive the
    // command table. They capture this for the dialog slots.
    t.add({.id = "SoundTags", .caption = "Apply s&ound tags", .shortcut = Qt::CTRL | Qt::Key_F9,
           .flags = cmd::WindowOnly, .run = [this, &p, &a] { applySoundTags(m_sound, p, a); }});
    t.add({.id = "SoundAttributes", .caption = "Sound attributes",
           .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F9, .run = [this, &p, &a] { showSoundDialog(m_sound, p, a); }});
    t.add({.id = "VideoClip", .caption = "Video clip", .run = [this, &p, &a] { showVideoDialog(m_video, p, a); }});
    // All three commands go under edit/&Special in a group named media, in this order.
    host.layout().add("edit/&Special", "media", {"SoundTags", "SoundAttributes", "VideoClip"});
  }

 private:
  KeptWindow<SoundDialog> m_sound;
  KeptWindow<VideoDialog> m_video;
};

}  // namespace

std::unique_ptr<Feature> makeMediaFeature() { return std::make_unique<MediaFeature>(); }

}  // namespace vt
