#pragma once
// The background-sound and inline-video tags: the records the two dialogs keep
// for the run and the tags built from them.

#include <QString>
#include "text/tag_style.h"

namespace vt {

// What the sound dialog remembers between openings.
struct SoundMemory {
  QString loopText = QStringLiteral("1\r\n");  // the loop box as designed: "1" and a line break
  QString soundFile;
  bool includeLoop = false;
  bool infinite = false;
  bool openedBefore = false;
};

// <BGSOUND SRC="file"[ LOOP=n|INFINITE]>; the file name keeps its case.
QString soundTag(const TagStyle& style, const SoundMemory& memory);

// The sound test plays wave and MIDI files only; the extension of the file box
// text, lower-cased, decides.
bool soundFileTestable(const QString& fileBoxText);
// "WaveAudio" for a .wav file, otherwise "Sequencer".
QString soundDeviceType(const QString& fileBoxText);

// What the video dialog remembers between openings.
struct VideoMemory {
  bool fullPath = true;
  bool lowerCase = true;
  bool forwardSlashes = true;
  bool showControls = false;
  bool startOnOpen = false;
  bool startOnMouseOver = false;
  QString url;
  QString loopCount = QStringLiteral("1");
  QString loopDelay = QStringLiteral("0");
  QString width;
  QString height;
  QString hspace;
  QString vspace;
  QString altText;
  QString border;
  qint16 alignment = 0;  // index into AlignmentTable; 0 writes nothing
  bool expanded = false;
  bool openedBefore = false;
};

// <IMG DYNSRC="url" ...> followed by CR LF.
QString videoTag(const TagStyle& style, const VideoMemory& memory);

// The text a browsed file puts into a file box: its name alone or the full path
// (backslashes turned into "/" with forwardSlashes), lower-cased when asked.
QString browsedFileText(const QString& path, bool fileNameOnly, bool forwardSlashes, bool lowerCase);

}  // namespace vt
