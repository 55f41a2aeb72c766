#pragma once
// The path rules of publishing: where a local file goes on the site, which
// files a page references, the transfer type of a file, and the rewriting of
// local web-root references before a text file leaves the machine.
//
// Local paths are native ("/" separated); the web root ends in "/". A local
// path is cleaned (".." and "." resolved) before it is compared with the web
// root, so no remote path can climb out of the site's directory.

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "publish/ftp_client.h"
#include "publish/sites.h"

namespace vt {

// The remote path of a local file: the site web root prefix (already ending in
// "/" or empty), then the file's directory below the local web root (only with
// fullPath, and only for a file inside the web root), then its name. With
// lowerCase everything after the site prefix is lower-cased.
QString RemotePathFor(const QString& localPath, const QString& webRoot, const QString& sitePrefix,
                      bool lowerCase, bool fullPath);

// The local file a reference of a page stands for, or nothing when it names no
// local file (another scheme, another host, a drive letter) or climbs out of
// the web root with "..". pageDirectory and webRoot end in "/".
std::optional<QString> ResolveReference(const QString& reference, const QString& pageDirectory,
                                        const QString& webRoot);

// The values of the src, dynsrc, href and background attributes of a page, in
// order, quotes (double or single) removed.
QStringList FindAttributeReferences(const QString& text);

// The local files the page text references, each once, in order of discovery.
QStringList FindReferencedFiles(const QString& text, const QString& pagePath, const QString& webRoot);
// The same for a page file; nothing for a file that is not a scanned page
// (.htm, .html, .shtml, .ssi, .dbm, .dbml, .cfm, .cfml) or cannot be read.
QStringList FindReferencedFilesOfPage(const QString& pagePath, const QString& webRoot);

bool IsScannedExtension(const QString& path);
// The text extensions of Quick Publish; siteAssistant adds .xml and .asp.
bool IsTextExtension(const QString& path, bool siteAssistant = false);
FtpTransferType TransferTypeFor(PublishMode mode, const QString& path, bool siteAssistant = false);

// The text with every reference to the local web root replaced by "/":
// "file://" + the web root, then the web root itself, each with forward
// slashes and with backslashes, without regard to case.
QString StripWebRootText(const QString& text, const QString& webRoot);

// The directories to make before uploading to remotePath, outermost first,
// each below the site prefix (which itself is never made).
QStringList DirectoriesToMake(const QString& remotePath, const QString& sitePrefix);

}  // namespace vt
