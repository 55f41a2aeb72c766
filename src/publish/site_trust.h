#pragma once
// The server keys the user chose to trust, one per site, kept in
// site_settings.ini beside sites.def (mode 0600; one section per site name,
// which later per-site settings share). A trusted key holds only for the
// address it was trusted at.

#include <QString>

#include "publish/ftp_client.h"

namespace vt {

class Program;

QString siteSettingsPath(const Program& program);

// The public key pin trusted for the site at this address; empty when none.
QString trustedKeyFor(const Program& program, const QString& siteName, const QString& address);
// Stores the pin for the site and address; false with the reason when the
// file cannot be written.
bool setTrustedKey(const Program& program, const QString& siteName, const QString& address, const QString& pin,
                   QString* error = nullptr);

// What a refused server showed, one fact a line: why it was refused, the
// subject, issuer, validity and the key's pin.
QString describeCertificate(const ServerCertificate& shown);

// After a connect refused for the server's certificate or key: shows what the
// server showed and asks whether to trust its key for this site from now on
// (for a site whose trusted key changed, as a warning). True when the user
// said yes and the key was stored: the connect may be tried again.
bool askToTrustServerKey(Program& program, const QString& siteName, const QString& address,
                         const ServerCertificate& shown);

}  // namespace vt
