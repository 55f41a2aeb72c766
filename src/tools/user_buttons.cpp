/*
 * Stores the user-defined buttons in a flat binary file. For each button in turn it writes the
 * caption, the tip and the text, each as a two-byte little-endian length followed by that many
 * bytes of UTF-8; the bytes are read back through decodeText. Loading starts from default
 * definitions and fills as many fields as the bytes hold, so a short or missing file leaves the
 * rest empty. An empty caption or tip is shown as "User n" or the default tip. Saving goes through
 * writeFileAtomically.
 */
#include "tools/user_buttons.h"

#include <QFileInfo>

#include "settings/safe_write.h"
#include "settings/text_codec.h"
#include "tools/user_tools.h"

namespace vt {

namespace {

// Only spaces are trimmed; tabs and line ends are kept, unlike with QString::trimmed.
QString trimBlanks(const QString& text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b] == u' ') ++b;
  while (e > b && text[e - 1] == u' ') --e;
  return text.mid(b, e - b);
}

// At most 65535 bytes of UTF-8, never ending inside a character.
QByteArray cappedUtf8(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.size() <= 0xFFFF) return bytes;
  qsizetype cut = 0xFFFF;
  // Step back over continuation bytes to the start of the character that
  // would be cut.
  while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80) --cut;
  bytes.truncate(cut);
  return bytes;
}

}  // namespace

QString userButtonCaption(const UserButtonDefinitions& buttons, int index) {
  const QString& c = buttons.at(size_t(index)).caption;
  // The index counts from 0 and the caption from 1, so button 0 shows "User 1".
  return c.isEmpty() ? QStringLiteral("User %1").arg(index + 1) : c;
}

QString userButtonTip(const UserButtonDefinitions& buttons, int index) {
  const QString& t = buttons.at(size_t(index)).tip;
  return t.isEmpty() ? QString::fromLatin1(DefaultUserButtonTip) : t;
}

UserButtonDefinitions parseUserButtons(const QByteArray& bytes) {
  UserButtonDefinitions out;
  qsizetype pos = 0;
  bool ended = false;
  auto next = [&]() -> QString {
    // Once a field is cut short, every later field of every button is left empty, even if some
    // bytes remain.
    if (ended || pos + 2 > bytes.size()) {
      ended = true;
      return QString();
    }
    // The low byte comes first: the bytes 0x34 0x12 give a length of 0x1234, which is 4660.
    const qsizetype length = quint8(bytes[pos]) | (qsizetype(quint8(bytes[pos + 1])) << 8);
    pos += 2;
    if (pos + length > bytes.size()) {
      ended = true;
      return QString();
    }
    const QByteArray piece = bytes.mid(pos, length);
    pos += length;
    return decodeText(piece);
  };
  // Each definition in the default value is filled in order; any bytes after the last one are
  // ignored.
  for (UserButtonDefinition& d : out) {
    d.caption = next();
    d.tip = next();
    d.text = next();
  }
  return out;
}

QByteArray serializeUserButtons(const UserButtonDefinitions& buttons) {
  QByteArray out;
  auto put = [&out](const QString& text) {
    const QByteArray bytes = cappedUtf8(text);
    // cappedUtf8 keeps each length within the two bytes written here.
    out.append(char(bytes.size() & 0xFF));
    out.append(char((bytes.size() >> 8) & 0xFF));
    out.append(bytes);
  };
  for (const UserButtonDefinition& d : buttons) {
    put(d.caption);
    put(d.tip);
    put(d.text);
  }
  return out;
}

QString userButtonsFilePath(const QString& userToolsPath) {
  QString dir = userToolsPath;
  if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir + QStringLiteral("default.udb");
}

bool loadUserButtonsFile(const QString& path, UserButtonDefinitions* buttons, QString* error) {
  *buttons = UserButtonDefinitions{};
  // A missing file is not an error; the buttons simply stay at their defaults.
  if (!QFileInfo::exists(path)) return true;
  QByteArray bytes;
  // On a read error the buttons have already been reset to their defaults.
  if (!readFileBytes(path, &bytes, error)) return false;
  *buttons = parseUserButtons(bytes);
  return true;
}

bool saveUserButtonsFile(const QString& path, const UserButtonDefinitions& buttons,
                         QString* error) {
  return writeFileAtomically(path, serializeUserButtons(buttons), error);
}

UserButtonDefinition definitionFromDialog(int index, const QString& caption, const QString& start,
                                          const QString& end, bool autoset) {
  UserButtonDefinition d;
  const QString c = trimBlanks(caption);
  d.caption = c.isEmpty() ? QStringLiteral("User %1").arg(index + 1) : c;
  // A blank start leaves the button with no text, whatever end and autoset say.
  d.text = isBlankText(start) ? QString() : composeToolEntry(start, end, autoset);
  // The tip is the composed entry itself, with its spaces trimmed.
  const QString tip = trimBlanks(d.text);
  d.tip = tip.isEmpty() ? QString::fromLatin1(DefaultUserButtonTip) : tip;
  return d;
}

QString proposedButtonCaption(const QString& toolText) {
  // The proposed caption is the first seven characters of the dropped tool, after its spaces are
  // trimmed.
  return trimBlanks(toolText).left(7);
}

}  // namespace vt
