/*
 * Turns site definitions into the fixed-width records of sites.def and back, keeps the list in the
 * program's PublishState, and offers small helpers for site addresses, web roots and two stored
 * publish options. writeSites moves the typed passwords of sites that do not save them into
 * sessionPasswords, and readSites puts them back. Such passwords therefore survive a write and a
 * reread within one run without reaching the file. Each record is built field by field with
 * field(), and readField and the password reader strip its padding again. After records are read,
 * currentSiteIndex brings currentSite back into range.
 */
#include "publish/sites.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "settings/safe_write.h"
#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

namespace {

// The widths plus the 2-byte flag add up to 30+40+20+20+2+40 = 152 = SiteRecordSize.
// decodeSiteRecord uses literal offsets, so changing a width means changing those offsets as well.
constexpr int NameWidth = 30;
constexpr int AddressWidth = 40;
constexpr int UserWidth = 20;
constexpr int PasswordWidth = 20;
constexpr int WebRootWidth = 40;

// The text as UTF-8 cut at a character boundary and padded to width bytes.
QByteArray field(const QString& text, int width) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair is measured as one character so it is never split. Example, width 3 with
    // "aé€": 'a' takes 1 byte and 'é' 2 bytes (3 in all), '€' needs 3 more and stops the loop, so
    // no padding is added.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray bytes = text.mid(i, n).toUtf8();
    // The loop stops at the first character that does not fit. Later characters are dropped even
    // if they are shorter.
    if (out.size() + bytes.size() > width) break;
    out += bytes;
    i += n;
  }
  out.append(width - out.size(), ' ');
  return out;
}

QString readField(const QByteArray& record, int offset, int width) {
  // Reads are trimmed, so blanks at either end of a stored name are lost on the way back.
  return QString::fromUtf8(record.mid(offset, width)).trimmed();
}

}  // namespace

QString sessionPasswordKey(const SiteDefinition& site) {
  // Only the address and the user name form the key, so two sites with the same server and user
  // share one session password whatever their names.
  return site.address.trimmed() + QLatin1Char('\n') + site.userName.trimmed();
}

QString scramblePassword(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const ushort u = c.unicode();
    // Example: 'A' (0x41) becomes 0x9F-0x41 = 0x5E '^', and '^' becomes 'A' again; the blank 0x20
    // becomes 0x7F. Non-ASCII characters are left alone.
    if (u >= 0x20 && u <= 0x7F) c = QChar(ushort(0x9F - u));
  }
  return out;
}

bool passwordTooLongToSave(const QString& password) {
  // The scrambled UTF-8 bytes are measured because that is what field() writes. A longer password
  // would be cut without notice there.
  return scramblePassword(password).toUtf8().size() > PasswordWidth;
}

QByteArray encodeSiteRecord(const SiteDefinition& site) {
  QByteArray record;
  record.reserve(SiteRecordSize);
  record += field(site.name, NameWidth);
  record += field(site.address, AddressWidth);
  record += field(site.userName, UserWidth);
  // When savePassword is off, the field is all blanks and the password never reaches the file.
  record += field(site.savePassword ? scramblePassword(site.password) : QString(), PasswordWidth);
  char flag[2];
  // -1 is stored as the bytes FF FF and 0 as 00 00.
  qToLittleEndian<qint16>(site.savePassword ? -1 : 0, flag);
  record.append(flag, 2);
  record += field(site.webRoot, WebRootWidth);
  return record;
}

SiteDefinition decodeSiteRecord(const QByteArray& given) {
  // A short record reads as if padded with blanks, never past its end.
  QByteArray record = given;
  // Example: a 100-byte record gets 52 blanks. Its flag at offset 110 then reads as 0x2020, which
  // is nonzero, so savePassword comes out true.
  if (record.size() < SiteRecordSize) record.append(QByteArray(SiteRecordSize - record.size(), ' '));
  SiteDefinition site;
  site.name = readField(record, 0, NameWidth);
  site.address = readField(record, 30, AddressWidth);
  site.userName = readField(record, 70, UserWidth);
  // Only the padding is removed: a scrambled password holds no blank.
  QString password = QString::fromUtf8(record.mid(90, PasswordWidth));
  while (password.endsWith(QLatin1Char(' '))) password.chop(1);
  site.password = scramblePassword(password);
  // Any nonzero value counts as on, not only -1.
  site.savePassword = qFromLittleEndian<qint16>(record.constData() + 110) != 0;
  site.webRoot = readField(record, 112, WebRootWidth);
  return site;
}

QString sitesFilePath(const Program& program) {
  return program.programDirectory + QStringLiteral("sites.def");
}

void readSites(Program& program) {
  PublishState& state = program.state<PublishState>();
  QFile file(sitesFilePath(program));
  QByteArray bytes;
  // A file that cannot be opened reads as no bytes, the same as a missing one.
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  state.sites.clear();
  // The single default site is written at once. The result of that write is not checked.
  if (bytes.size() < SiteRecordSize) {
    state.sites.append(SiteDefinition{});
    writeSites(program);
    return;
  }
  // Trailing bytes short of a full record are ignored. Example: 400 bytes give two records, and
  // the last 96 bytes are dropped.
  for (qsizetype at = 0; at + SiteRecordSize <= bytes.size(); at += SiteRecordSize) {
    SiteDefinition site = decodeSiteRecord(bytes.mid(at, SiteRecordSize));
    if (!site.savePassword) site.password = state.sessionPasswords.value(sessionPasswordKey(site));
    state.sites.append(site);
  }
  currentSiteIndex(state);
}

bool writeSites(Program& program, QString* error) {
  PublishState& state = program.state<PublishState>();
  QByteArray bytes;
  for (const SiteDefinition& site : state.sites) {
    // Only non-empty passwords are kept, so an empty one leaves an earlier session entry in place.
    // The entry is stored before the file write, so it stays even when that write fails.
    if (!site.savePassword && !site.password.isEmpty())
      state.sessionPasswords.insert(sessionPasswordKey(site), site.password);
    bytes += encodeSiteRecord(site);
  }
  const QString path = sitesFilePath(program);
  return writeFileAtomically(path, bytes, PrivateFileMode, error);
}

SiteAddress splitSiteAddress(const QString& address) {
  const QString text = address.trimmed();
  qsizetype colon = -1;
  // Example: "[::1]:2121" has ']' at 4 and ':' at 5, so the host is "[::1]" (brackets kept) and
  // the port is 2121.
  if (text.startsWith(QLatin1Char('['))) {
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close > 0 && close + 1 < text.size() && text.at(close + 1) == u':') colon = close + 1;
  } else if (text.count(QLatin1Char(':')) == 1) {
    colon = text.indexOf(QLatin1Char(':'));  // more than one: an IPv6 address without a port
  }
  if (colon > 0) {
    const QString digits = text.mid(colon + 1);
    // One to five ASCII digits are required. "ftp:", "ftp:0", "ftp:70000" and "ftp:21x" all fall
    // through and become host text with port 21.
    bool ok = !digits.isEmpty() && digits.size() <= 5;
    for (QChar c : digits) ok = ok && c >= u'0' && c <= u'9';
    const int port = ok ? digits.toInt() : 0;
    if (port >= 1 && port <= 65535) return {text.left(colon), port};
  }
  return {text, DefaultFtpPort};
}

QString joinSiteAddress(const QString& host, int port) {
  const QString h = host.trimmed();
  // Port 21 is left out. An empty host gives an empty text whatever the port.
  if (port == DefaultFtpPort || h.isEmpty()) return h;
  return h + QLatin1Char(':') + QString::number(port);
}

bool siteAddressFits(const QString& address) { return address.trimmed().toUtf8().size() <= SiteAddressBytes; }

bool isNumericAddress(const QString& text) {
  auto isPart = [](const QString& part) {
    if (part.isEmpty() || part.size() > 3) return false;
    for (QChar c : part)
      if (c < u'0' || c > u'9') return false;
    const int value = part.toInt();
    // Re-printing the number rejects leading zeros: "01" prints as "1" and fails. "256" fails the
    // range check.
    return value <= 255 && QString::number(value) == part;
  };
  QString rest = text.trimmed();
  // Exactly three dots must separate parts. "1.2.3.4.5" leaves "4.5" as the last part, and its dot
  // fails isPart.
  for (int i = 0; i < 3; ++i) {
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0 || !isPart(rest.left(dot))) return false;
    rest = rest.mid(dot + 1);
  }
  return isPart(rest);
}

QString siteWebRootPrefix(const QString& webRoot) {
  QString root = webRoot.trimmed();
  // Example: "/www" becomes "/www/". A blank root stays empty, so no "/" prefix is added.
  if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return root;
}

bool requireTlsSetting(const Program& program) {
  return iniBool(readSetting(program.settingsPath, QStringLiteral("Publish Options"), QStringLiteral("RequireTLS")),
                 false);
}

bool forceLowerCaseSetting(const Program& program) {
  return iniBool(readSetting(program.settingsPath, QStringLiteral("Publish Options"), QStringLiteral("ForceLowerCase")),
                 false);
}

void setForceLowerCaseSetting(const Program& program, bool on) {
  // The key is written only when the value differs or the stored text is empty, so an unchanged
  // setting is not rewritten.
  if (forceLowerCaseSetting(program) == on &&
      !readSetting(program.settingsPath, QStringLiteral("Publish Options"), QStringLiteral("ForceLowerCase")).isEmpty())
    return;
  writeSetting(program.settingsPath, QStringLiteral("Publish Options"), QStringLiteral("ForceLowerCase"), iniText(on));
}

int currentSiteIndex(PublishState& state) {
  if (state.currentSite < 0 || state.currentSite >= state.sites.size()) state.currentSite = 0;
  return state.currentSite;
}

}  // namespace vt
