/*
 * Keeps, for each site, the one server key pin the user accepted and the address it was accepted
 * at, in an INI file beside the program, and asks the user whether to accept a key that a connect
 * refused. askToTrustServerKey reads the stored pin through trustedKeyFor to choose between a
 * first-time question and a changed-key warning, and on Yes stores the shown pin through
 * setTrustedKey. Both paths map the site name through sectionFor, so a read and a write for the
 * same name meet in the same section. The file is created with the private mode before the first
 * value is written into it.
 */
#include "publish/site_trust.h"

#include <QFileInfo>

#include "settings/ini_store.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/prompter.h"
#include "settings/safe_write.h"

namespace vt {

namespace {

// INI section names cannot hold brackets.
QString sectionFor(const QString& siteName) {
  // Example: " My [test] site " becomes "My (test) site". Every blank name falls back to the one
  // section "(unnamed)", so all blank-named sites share one stored key.
  QString name = siteName.trimmed();
  name.replace(QLatin1Char('['), QLatin1Char('('));
  name.replace(QLatin1Char(']'), QLatin1Char(')'));
  return name.isEmpty() ? QStringLiteral("(unnamed)") : name;
}

}  // namespace

QString siteSettingsPath(const Program& program) {
  return program.programDirectory + QStringLiteral("site_settings.ini");
}

QString trustedKeyFor(const Program& program, const QString& siteName, const QString& address) {
  const QString path = siteSettingsPath(program);
  const QString section = sectionFor(siteName);
  // The key counts only when the stored address matches the asked one, compared trimmed and
  // without regard to case. A pin trusted for "ftp.a.org" therefore gives an empty result for
  // "ftp.b.org" under the same site name.
  const QString trustedAt = ini::readValue(path, section, QStringLiteral("Address"), 255).value_or(QString());
  if (trustedAt.trimmed().compare(address.trimmed(), Qt::CaseInsensitive) != 0) return QString();
  return ini::readValue(path, section, QStringLiteral("TrustedKey"), 255).value_or(QString()).trimmed();
}

bool setTrustedKey(const Program& program, const QString& siteName, const QString& address, const QString& pin,
                   QString* error) {
  const QString path = siteSettingsPath(program);
  // Created private before anything is written into it; later writes keep the mode.
  if (!QFileInfo::exists(path) && !writeFileAtomically(path, QByteArray(), PrivateFileMode, error)) return false;
  const QString section = sectionFor(siteName);
  // The address is written before the key, and && skips the key when the address write fails. A
  // failure of either write leaves ok false.
  const bool ok = ini::writeValue(path, section, QStringLiteral("Address"), address.trimmed()) &&
                  ini::writeValue(path, section, QStringLiteral("TrustedKey"), pin.trimmed());
  // The reason is filled in only when the caller passed a pointer. On success *error is left as it
  // was.
  if (!ok && error) *error = QStringLiteral("Cannot write ") + path;
  return ok;
}

QString describeCertificate(const ServerCertificate& shown) {
  QString text;
  // The Problem line appears only when the certificate carries a reason. The last line ends
  // without CRLF so callers can add their own separators.
  if (!shown.problem.isEmpty()) text += QStringLiteral("Problem: ") + shown.problem + QStringLiteral("\r\n");
  text += QStringLiteral("Subject: ") + shown.subject + QStringLiteral("\r\n");
  text += QStringLiteral("Issuer: ") + shown.issuer + QStringLiteral("\r\n");
  text += QStringLiteral("Valid from: ") + shown.validFrom + QStringLiteral("\r\n");
  text += QStringLiteral("Valid until: ") + shown.validUntil + QStringLiteral("\r\n");
  text += QStringLiteral("Key: ") + shown.publicKeyPin;
  return text;
}

bool askToTrustServerKey(Program& program, const QString& siteName, const QString& address,
                         const ServerCertificate& shown) {
  // Without a valid certificate the user is not asked and nothing is stored.
  if (!shown.isValid()) return false;
  const QString trusted = trustedKeyFor(program, siteName, address);
  QString question;
  MsgIcon icon = MsgIcon::Question;
  // A stored pin that differs from the shown one means the key changed at this same address. An
  // empty stored pin (including one stored for another address) and an equal pin both take the
  // plain first-time question.
  if (!trusted.isEmpty() && trusted != shown.publicKeyPin) {
    icon = MsgIcon::Exclamation;
    question = QStringLiteral("Warning: the server at ") + address +
               QStringLiteral(" no longer shows the key you trusted for the site \"") + siteName.trimmed() +
               QStringLiteral("\". Someone may be listening in on the connection, or the site's owner changed "
                              "the key.\r\n\r\nTrusted key: ") +
               trusted + QStringLiteral("\r\n") + describeCertificate(shown) +
               QStringLiteral("\r\n\r\nNo user name or password has been sent. Trust the new key instead? "
                              "Say Yes only if the site's owner told you that the key changed.");
  } else {
    question = QStringLiteral("The certificate of the server at ") + address +
               QStringLiteral(" could not be verified.\r\n\r\n") + describeCertificate(shown) +
               QStringLiteral("\r\n\r\nNo user name or password has been sent. Trust this key for the site \"") +
               siteName.trimmed() + QStringLiteral("\" from now on?");
  }
  // Trust is never given by pressing Enter.
  if (program.prompter().message(question, QString::fromLatin1(ProductName), icon, MsgButtons::YesNo,
                                 MsgResult::No) != MsgResult::Yes)
    return false;
  QString error;
  // When the pin cannot be stored, the user sees the path and the caller gets false, just as for a
  // No.
  if (!setTrustedKey(program, siteName, address, shown.publicKeyPin, &error)) {
    program.prompter().message(error, QString::fromLatin1(ProductName), MsgIcon::Critical, MsgButtons::OK);
    return false;
  }
  return true;
}

}  // namespace vt
