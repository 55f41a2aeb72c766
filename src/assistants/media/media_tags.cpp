/*
 * Turns the remembered sound and video fields into tag text, and builds the text Browse puts into
 * a file box. soundTag and videoTag read only the memory structs, so callers must store the dialog
 * controls first. Letter case follows the tag style. The two sound helpers decide from the box's
 * extension whether the test window can play the file and which device type it gets.
 */
#include "assistants/media/media_tags.h"

#include "assistants/common/media_tables.h"
#include "settings/helpers.h"

namespace vt {

// Example: file a.wav, loop included with text 3, lower-case style gives <bgsound src="a.wav"
// loop=3>. With Infinite ticked, the value becomes INFINITE, lowered too in that style. The file
// name keeps its own case.
QString soundTag(const TagStyle& style, const SoundMemory& m) {
  const bool lower = style.lowerCase;
  QString name = QStringLiteral("BGSOUND SRC=");
  if (lower) name = name.toLower();
  QString tag = name + QLatin1Char('"') + m.soundFile + QLatin1Char('"');
  if (m.includeLoop) {
    QString loop = QStringLiteral("LOOP=") + (m.infinite ? QStringLiteral("INFINITE") : m.loopText);
    if (lower) loop = loop.toLower();
    tag += QLatin1Char(' ') + loop;
  }
  return QLatin1Char('<') + tag + QLatin1Char('>');
}

// Only .wav and .mid, in any case, count as testable; .mp3, which Browse offers, does not.
bool soundFileTestable(const QString& fileBoxText) {
  const QString ext = splitPath(fileBoxText).extension.toLower();
  return ext == QLatin1String(".wav") || ext == QLatin1String(".mid");
}

// Any extension other than .wav, including .mid, gets Sequencer.
QString soundDeviceType(const QString& fileBoxText) {
  return splitPath(fileBoxText).extension.toLower() == QLatin1String(".wav") ? QStringLiteral("WaveAudio")
                                                                             : QStringLiteral("Sequencer");
}

QString videoTag(const TagStyle& style, const VideoMemory& m) {
  const bool lower = style.lowerCase;
  // Empty values add nothing, so blank boxes leave their attribute out. The name is lowered with
  // the style; the value is written as passed.
  auto attribute = [lower](const char* name, const QString& value, bool quoted) {
    if (value.isEmpty()) return QString();
    QString n = QString::fromLatin1(name);
    if (lower) n = n.toLower();
    return QLatin1Char(' ') + n + QLatin1Char('=') +
           (quoted ? QLatin1Char('"') + value + QLatin1Char('"') : value);
  };
  QString tag = style(QStringLiteral("<IMG DYNSRC=")) + QLatin1Char('"') + m.url + QLatin1Char('"');
  if (m.showControls) tag += style(QStringLiteral(" CONTROLS"));
  // Both start conditions together give a quoted comma list, while a single one is written
  // unquoted.
  if (m.startOnOpen && m.startOnMouseOver)
    tag += attribute("START", style(QStringLiteral("FILEOPEN,MOUSEOVER")), true);
  else if (m.startOnOpen)
    tag += attribute("START", style(QStringLiteral("FILEOPEN")), false);
  else if (m.startOnMouseOver)
    tag += attribute("START", style(QStringLiteral("MOUSEOVER")), false);
  // -1 means infinite, and 1 is the default and is left out. Example: 3 gives LOOPCOUNT=3; an
  // empty count adds nothing through attribute.
  if (m.loopCount == QLatin1String("-1"))
    tag += attribute("LOOPCOUNT", style(QStringLiteral("INFINITE")), false);
  else if (m.loopCount != QLatin1String("1"))
    tag += attribute("LOOPCOUNT", m.loopCount, false);
  // A delay of 0 is left out.
  if (m.loopDelay != QLatin1String("0")) tag += attribute("LOOPDELAY", m.loopDelay, false);
  tag += attribute("WIDTH", m.width, false);
  tag += attribute("HEIGHT", m.height, false);
  tag += attribute("HSPACE", m.hspace, false);
  tag += attribute("VSPACE", m.vspace, false);
  tag += attribute("BORDER", m.border, false);
  tag += attribute("ALT", m.altText, true);
  if (m.alignment > 0) tag += attribute("ALIGN", style(alignmentKeyword(m.alignment)), false);
  // Unlike soundTag, the video tag ends with a CR LF line break.
  return tag + QStringLiteral(">\r\n");
}

// Example: C:\Clips\Intro.AVI with file name only gives Intro.AVI, or intro.avi when lowerCase is
// set. As a full path with forwardSlashes it gives C:/Clips/Intro.AVI. An extension that is only a
// dot is dropped.
QString browsedFileText(const QString& path, bool fileNameOnly, bool forwardSlashes, bool lowerCase) {
  QString text;
  if (fileNameOnly) {
    const SplitPathResult parts = splitPath(path);
    text = parts.name + (parts.extension == QLatin1String(".") ? QString() : parts.extension);
  } else {
    text = path;
    if (forwardSlashes) text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  }
  return lowerCase ? text.toLower() : text;
}

}  // namespace vt
