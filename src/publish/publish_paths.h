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
#include <QVector>

#include <optional>

#include "publish/ftp_client.h"
#include "publish/sites.h"

namespace vt {

// The remote path of a local file: the site web root prefix (already ending in
// "/" or empty), then the file's directory below the local web root (only with
// fullPath, and only for a file inside the web root), then its name. With
// lowerCase everything after the site prefix is lower-cased.
QString remotePathFor(const QString& localPath, const QString& webRoot, const QString& sitePrefix,
                      bool lowerCase, bool fullPath);

// The local file a reference of a page stands for (".." and "." resolved), or
// nothing when it names no local file (another scheme, another host, a drive
// letter). pageDirectory and webRoot end in "/". Whether the file may be sent
// is referenceRefusal's question.
std::optional<QString> resolveReference(const QString& reference, const QString& pageDirectory,
                                        const QString& webRoot);

// Where the value of one src, dynsrc, href or background attribute sits in a
// page: its offset and length, quotes (double or single) excluded.
struct AttributeReference {
  qsizetype start = 0;
  qsizetype length = 0;
};
QVector<AttributeReference> findAttributeReferenceRanges(const QString& text);
// Their values, in order.
QStringList findAttributeReferences(const QString& text);

// Why a local file a page references may not be published, or an empty text
// when it may: its real path (symbolic links resolved) must lie inside the
// local web root, whatever the reference looked like.
QString referenceRefusal(const QString& path, const QString& webRoot);

struct RefusedReference {
  QString path;
  QString reason;
  bool operator==(const RefusedReference&) const = default;
};

// The local files a page references, each once, in order of discovery: those
// that may be published, and those refused with their reason.
struct ReferencedFiles {
  QStringList files;
  QVector<RefusedReference> refused;
};
ReferencedFiles findReferencedFiles(const QString& text, const QString& pagePath, const QString& webRoot);
// The same for a page file; nothing for a file that is not a scanned page
// (.htm, .html, .shtml, .ssi, .dbm, .dbml, .cfm, .cfml) or cannot be read.
ReferencedFiles findReferencedFilesOfPage(const QString& pagePath, const QString& webRoot);

// The page text with the path of every reference to a local file lower-cased
// as the remote names are (a "#fragment" or "?query" keeps its case), so that
// links keep working when the files are published under lower-case names.
QString lowerCaseReferences(const QString& text, const QString& pagePath, const QString& webRoot);

// The first two different local files that would be published under one
// remote path, as a message naming both; empty when there are none.
QString findRemoteCollision(const QStringList& localPaths, const QString& webRoot, const QString& sitePrefix,
                            bool lowerCase, bool fullPath);

bool isScannedExtension(const QString& path);
// The text extensions of Quick Publish; siteAssistant adds .xml and .asp.
bool isTextExtension(const QString& path, bool siteAssistant = false);
FtpTransferType transferTypeFor(PublishMode mode, const QString& path, bool siteAssistant = false);

// The text with every reference to the local web root replaced by "/":
// "file://" + the web root, then the web root itself, each with forward
// slashes and with backslashes, without regard to case.
QString stripWebRootText(const QString& text, const QString& webRoot);

// The directories to make before uploading to remotePath, outermost first,
// each below the site prefix (which itself is never made).
QStringList directoriesToMake(const QString& remotePath, const QString& sitePrefix);

}  // namespace vt
