#pragma once
// The remote sites: their records, the file sites.def that keeps them, the
// address test and the run-wide publishing state (current site, options,
// passwords typed for the run).
//
// sites.def: fixed 152-byte records without header, in site order.
//
//   offset size field
//        0   30 site name
//       30   40 site address
//       70   20 user name
//       90   20 password, scrambled (blank when "Save password" is off)
//      110    2 save-password flag, signed 16-bit little-endian, -1 on, 0 off
//      112   40 web root
//
// Text fields are UTF-8, cut at a character boundary and padded with blanks.
// The file is written whole through a temporary file, mode 0600.

#include <QHash>
#include <QString>
#include <QVector>

namespace vt {

class Program;

inline constexpr int SiteRecordSize = 152;

struct SiteDefinition {
  QString name = QStringLiteral("<Unnamed>");
  QString address;
  QString userName;
  QString password;
  bool savePassword = true;
  QString webRoot;
  bool operator==(const SiteDefinition&) const = default;
};

// The transfer type choice of the publishing windows.
enum class PublishMode { Text = 0, Binary = 1, Auto = 2 };

// The options of Quick Publish, kept for the run (lower-case names are a
// stored setting: forceLowerCaseSetting).
struct QuickPublishOptions {
  bool stripWebRoot = true;
  bool fullPath = true;
  PublishMode mode = PublishMode::Auto;
  bool expanded = false;
};

// The run-wide record of publishing (Program::state<PublishState>()).
struct PublishState {
  QVector<SiteDefinition> sites;
  int currentSite = 0;
  QuickPublishOptions quickPublish;
  // Passwords of sites whose password is not saved, kept for the run only,
  // keyed by sessionPasswordKey.
  QHash<QString, QString> sessionPasswords;
};

QString sessionPasswordKey(const SiteDefinition& site);

// The password scrambling of sites.def; its own inverse. Printable ASCII is
// reflected within itself and the blank is exchanged with DEL, so a scrambled
// password never holds a blank that the padding could swallow; other
// characters are kept.
QString scramblePassword(const QString& text);

// True when the password does not fit the 20 bytes of its sites.def field.
bool passwordTooLongToSave(const QString& password);

// One record, and the record read back (fields trimmed, password unscrambled).
QByteArray encodeSiteRecord(const SiteDefinition& site);
SiteDefinition decodeSiteRecord(const QByteArray& record);

// The path of sites.def in the program directory.
QString sitesFilePath(const Program& program);
// Reads sites.def into the publishing state. A missing file, or one shorter
// than a record, gives one "<Unnamed>" site and is written at once. Passwords
// of sites that do not save them come from the run's session passwords.
void readSites(Program& program);
// Writes the state's sites; false (after nothing else) when the file could
// not be written. Passwords of sites that do not save them are kept for the run.
bool writeSites(Program& program, QString* error = nullptr);

// True for a dotted IPv4 address whose four parts are numbers 0-255 written
// without leading zeros, signs or blanks (the text itself is trimmed first).
bool isNumericAddress(const QString& text);

// A site address as sites.def keeps it: the host, then ":" and the port when
// the port is not FTP's own 21 ("ftp.example.org:2121", "[::1]:2121").
inline constexpr int DefaultFtpPort = 21;
inline constexpr int SiteAddressBytes = 40;
struct SiteAddress {
  QString host;
  int port = DefaultFtpPort;
};
// Splits a trimmed address; a text without a port (or with one out of
// 1-65535) is all host, port 21.
SiteAddress splitSiteAddress(const QString& address);
QString joinSiteAddress(const QString& host, int port);
// True when the address fits its field of sites.def (UTF-8 bytes).
bool siteAddressFits(const QString& address);

// The site's web root as a remote prefix: trimmed, "/" appended when it is not
// empty and lacks one.
QString siteWebRootPrefix(const QString& webRoot);

// The "Publish Options" key RequireTLS of the settings file: True refuses a
// server that does not offer TLS (by default TLS is used when offered).
bool requireTlsSetting(const Program& program);

// The "Publish Options" key ForceLowerCase: whether uploaded names (and the
// references to them in uploaded pages) are lower-cased. False when absent.
bool forceLowerCaseSetting(const Program& program);
void setForceLowerCaseSetting(const Program& program, bool on);

// The current site, reset to 0 when out of range.
int currentSiteIndex(PublishState& state);

}  // namespace vt
