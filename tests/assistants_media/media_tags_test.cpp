// The sound and video tags as exact texts.
#include <gtest/gtest.h>

#include "assistants/media/media_tags.h"
#include "support/qt_printers.h"

namespace vt {
namespace {

// Each row pairs a SoundMemory with the exact tag soundTag must write. The style flag lowers only
// the tag and attribute names and keywords; the file name and loop text stay as stored, as the
// "Ring.WAV" row shows.
TEST(SoundTag, Table) {
  struct Case {
    const char* name;
    bool lower;
    SoundMemory m;
    const char* tag;
  };
  // Builds a SoundMemory from the four fields the rows vary. The loop text defaults to "1\r\n",
  // and the third row expects "LOOP=1\r\n>", so soundTag writes the loop text without trimming it.
  auto memory = [](const char* file, bool include, bool infinite, const char* loop = "1\r\n") {
    SoundMemory m;
    m.soundFile = QString::fromLatin1(file);
    m.includeLoop = include;
    m.infinite = infinite;
    m.loopText = QString::fromLatin1(loop);
    return m;
  };
  const Case cases[] = {
      {"designed state", false, SoundMemory{}, "<BGSOUND SRC=\"\">"},
      {"lower case, infinite; the name keeps its case", true, memory("Ring.WAV", true, true),
       "<bgsound src=\"Ring.WAV\" loop=infinite>"},
      {"the designed loop text goes in as it stands", false, memory("a.wav", true, false),
       "<BGSOUND SRC=\"a.wav\" LOOP=1\r\n>"},
      {"a count", false, memory("a.mid", true, false, "3"), "<BGSOUND SRC=\"a.mid\" LOOP=3>"},
      {"infinite without include writes no loop", false, memory("a.wav", false, true), "<BGSOUND SRC=\"a.wav\">"},
      {"upper-case infinite", false, memory("a.wav", true, true), "<BGSOUND SRC=\"a.wav\" LOOP=INFINITE>"},
  };
  // SCOPED_TRACE adds the row name to any failure inside the loop, so a failing row can be told
  // apart from the rest.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(soundTag(TagStyle{c.lower}, c.m), QString::fromLatin1(c.tag));
  }
}

// The extension decides both answers, whatever its case: .wav and .WAV are testable and map to
// WaveAudio, and .MID is testable and maps to Sequencer. A .mp3 file and a name without an
// extension are not testable, yet they still get Sequencer as the device.
TEST(SoundTag, TestableFilesAndDevices) {
  const struct {
    const char* file;
    bool testable;
    const char* device;
  } cases[] = {
      {"ring.wav", true, "WaveAudio"}, {"C:/Sounds/Ring.WAV", true, "WaveAudio"}, {"tune.MID", true, "Sequencer"},
      {"song.mp3", false, "Sequencer"}, {"noextension", false, "Sequencer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(soundFileTestable(QString::fromLatin1(c.file)), c.testable);
    EXPECT_EQ(soundDeviceType(QString::fromLatin1(c.file)), QString::fromLatin1(c.device));
  }
}

// Every expected tag ends in "\r\n". The third row fixes the attribute order: CONTROLS, START,
// LOOPCOUNT, LOOPDELAY, WIDTH, HEIGHT, HSPACE, VSPACE, BORDER, ALT, ALIGN.
TEST(VideoTag, Table) {
  struct Case {
    const char* name;
    bool lower;
    // The setter lets each row change only the fields it tests on a default VideoMemory. The loop
    // below creates that memory fresh for every row.
    std::function<void(VideoMemory&)> set;
    const char* tag;
  };
  const Case cases[] = {
      {"designed state", false, [](VideoMemory&) {}, "<IMG DYNSRC=\"\">\r\n"},
      {"both starts, infinite, width, middle", false,
       [](VideoMemory& m) {
         m.url = "x.avi";
         m.startOnOpen = m.startOnMouseOver = true;
         // A count of "-1" is written as LOOPCOUNT=INFINITE. With both start flags set, START is
         // quoted and lists FILEOPEN before MOUSEOVER; a single start, as in the next rows, is
         // written unquoted.
         m.loopCount = "-1";
         m.width = "160";
         m.alignment = 2;
       },
       "<IMG DYNSRC=\"x.avi\" START=\"FILEOPEN,MOUSEOVER\" LOOPCOUNT=INFINITE WIDTH=160 ALIGN=MIDDLE>\r\n"},
      {"every attribute in order", false,
       [](VideoMemory& m) {
         m.url = "Clip.AVI";
         m.showControls = true;
         m.startOnOpen = true;
         m.loopCount = "3";
         m.loopDelay = "250";
         m.width = "160";
         m.height = "120";
         m.hspace = "4";
         m.vspace = "5";
         m.border = "0";
         m.altText = "A clip";
         // Alignment 8 writes ALIGN=ABSBOTTOM, the same keyword alignmentKeyword(8) returns in the
         // object tag tests.
         m.alignment = 8;
       },
       "<IMG DYNSRC=\"Clip.AVI\" CONTROLS START=FILEOPEN LOOPCOUNT=3 LOOPDELAY=250 WIDTH=160 HEIGHT=120 HSPACE=4 "
       "VSPACE=5 BORDER=0 ALT=\"A clip\" ALIGN=ABSBOTTOM>\r\n"},
      {"lower case: names and keywords, not the values", true,
       [](VideoMemory& m) {
         m.url = "Clip.AVI";
         m.showControls = true;
         m.startOnMouseOver = true;
         m.loopCount = "-1";
         m.altText = "A Clip";
         // Alignment 5 writes TEXTTOP, lowered here with the other keywords, while the alt text
         // and url keep their capitals.
         m.alignment = 5;
       },
       "<img dynsrc=\"Clip.AVI\" controls start=mouseover loopcount=infinite alt=\"A Clip\" align=texttop>\r\n"},
      {"count 1 and delay 0 are not written, nor an empty count", false,
       [](VideoMemory& m) {
         m.url = "a.avi";
         // An empty loop count and a delay of "0" each add no attribute, which leaves DYNSRC alone
         // in the tag.
         m.loopCount = "";
         m.loopDelay = "0";
       },
       "<IMG DYNSRC=\"a.avi\">\r\n"},
      {"bottom alignment writes nothing", false,
       [](VideoMemory& m) {
         m.url = "a.avi";
         // Alignment 0 has an empty keyword, so no ALIGN attribute is written at all.
         m.alignment = 0;
       },
       "<IMG DYNSRC=\"a.avi\">\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new memory for each row keeps one row's fields from reaching the next.
    VideoMemory m;
    c.set(m);
    EXPECT_EQ(videoTag(TagStyle{c.lower}, m), QString::fromLatin1(c.tag));
  }
}

// The flags after the path are name-only, forward slashes and lower case. Name-only takes the last
// component of both backslash and slash paths. Backslashes become slashes only when asked. Lower
// case applies to the whole result, directories included.
TEST(BrowsedFileText, Table) {
  const struct {
    const char* path;
    bool nameOnly, slashes, lower;
    const char* text;
  } cases[] = {
      {"C:\\Clips\\Intro.AVI", true, true, true, "intro.avi"},
      {"C:\\Clips\\Intro.AVI", false, true, false, "C:/Clips/Intro.AVI"},
      {"C:\\Clips\\Intro.AVI", false, false, false, "C:\\Clips\\Intro.AVI"},
      {"/home/ann/Clips/Intro.AVI", true, true, false, "Intro.AVI"},
      {"/home/ann/Clips/Intro.AVI", false, true, true, "/home/ann/clips/intro.avi"},
      {"/home/ann/README", true, true, false, "README"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(browsedFileText(QString::fromLatin1(c.path), c.nameOnly, c.slashes, c.lower), QString::fromLatin1(c.text));
  }
}

}  // namespace
}  // namespace vt
