#include "publish/publish_paths.h"

#include <QDir>
#include <QFileInfo>

#include "editor/tags/tag_classifier.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// A local path with "/" separators, "." and ".." resolved.
QString cleanLocal(const QString& path) {
  QString p = path.trimmed();
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (p.isEmpty()) return p;
  return QDir::cleanPath(p);
}

QString cleanDirectory(const QString& dir) {
  QString d = cleanLocal(dir);
  if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
  return d;
}

bool startsWithNoCase(const QString& text, const QString& prefix) {
  return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive);
}

QString extensionOf(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot).toUpper();
}

bool hasParentStep(const QString& reference) {
  const QStringList parts = reference.split(QLatin1Char('/'));
  return parts.contains(QStringLiteral(".."));
}

}  // namespace

QString RemotePathFor(const QString& localPath, const QString& webRoot, const QString& sitePrefix,
                      bool lowerCase, bool fullPath) {
  const QString path = cleanLocal(localPath);
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QString directory = path.left(slash + 1);
  const QString name = path.mid(slash + 1);
  const QString root = cleanDirectory(webRoot);
  if (fullPath && startsWithNoCase(directory, root))
    directory = directory.mid(root.size());
  else
    directory.clear();
  QString rest = directory + name;
  if (lowerCase) rest = rest.toLower();
  QString result = sitePrefix + rest;
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

std::optional<QString> ResolveReference(const QString& reference, const QString& pageDirectory,
                                        const QString& webRoot) {
  QString ref = reference;
  ref.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString root = cleanDirectory(webRoot);
  const QString pageDir = cleanDirectory(pageDirectory);
  if (ref.trimmed().isEmpty()) return std::nullopt;
  // A drive letter names nothing on this system.
  if (ref.indexOf(QLatin1Char(':')) == 1) return std::nullopt;

  QString result;
  bool relative = true;
  const qsizetype colon = ref.indexOf(QLatin1Char(':'));
  if (colon >= 0) {
    const QString scheme = ref.left(colon + 1).trimmed().toLower();
    if (scheme != QLatin1String("file:") && scheme != QLatin1String("http:")) return std::nullopt;
    QString rest = ref.mid(colon + 1);
    QString remainder;
    if (rest.startsWith(QLatin1String("///"))) {
      remainder = rest.mid(3);
    } else if (rest.startsWith(QLatin1String("//localhost/"), Qt::CaseInsensitive)) {
      remainder = rest.mid(12);
    } else {
      return std::nullopt;
    }
    if (remainder.indexOf(QLatin1Char(':')) == 1) return std::nullopt;
    if (scheme == QLatin1String("file:")) {
      // file:// + an absolute local path names that path.
      result = QLatin1Char('/') + remainder;
      relative = false;
    } else if (remainder.startsWith(QLatin1Char('/'))) {
      result = root + remainder.mid(1);
    } else {
      result = pageDir + remainder;
    }
  } else if (ref.startsWith(QLatin1Char('/'))) {
    result = root + ref.mid(1);
  } else {
    result = pageDir + ref;
  }
  result = QDir::cleanPath(result);
  // ".." may not climb out of the web root (or, for a page outside it, out of
  // the page's own directory).
  if (relative && hasParentStep(ref) && !result.startsWith(root) && !result.startsWith(pageDir))
    return std::nullopt;
  return result;
}

QStringList FindAttributeReferences(const QString& text) {
  QStringList values;
  const QByteArray classes = ClassifyTags(text, 0);
  const qsizetype n = text.size();
  const char* cls = classes.constData();
  const QChar* chars = text.constData();
  qsizetype i = 0;
  while (i < n) {
    if (cls[i] != AttributeNameClass) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && cls[j] == AttributeNameClass && chars[j] != u'=') ++j;
    const QString name = text.mid(i, j - i).trimmed().toLower();
    i = j + 1;
    if (name != QLatin1String("src") && name != QLatin1String("href") &&
        name != QLatin1String("dynsrc") && name != QLatin1String("background"))
      continue;
    qsizetype k = i;
    while (k < n && (cls[k] == ValueMarkClass || cls[k] == ValueClass)) ++k;
    QString value = text.mid(i, k - i).trimmed();
    i = k;
    for (QChar quote : {QChar(u'"'), QChar(u'\'')}) {
      if (value.startsWith(quote)) {
        value.remove(0, 1);
        if (value.endsWith(quote)) value.chop(1);
        break;
      }
    }
    if (!value.isEmpty()) values << value;
  }
  return values;
}

QStringList FindReferencedFiles(const QString& text, const QString& pagePath, const QString& webRoot) {
  const QString page = cleanLocal(pagePath);
  const QString pageDir = page.left(page.lastIndexOf(QLatin1Char('/')) + 1);
  QStringList files;
  QSet<QString> seen;
  QSet<QString> values;  // a page names the same file many times: resolve it once
  for (const QString& value : FindAttributeReferences(text)) {
    if (values.contains(value)) continue;
    values.insert(value);
    const std::optional<QString> path = ResolveReference(value, pageDir, webRoot);
    if (!path || seen.contains(*path)) continue;
    seen.insert(*path);
    files << *path;
  }
  return files;
}

QStringList FindReferencedFilesOfPage(const QString& pagePath, const QString& webRoot) {
  if (!IsScannedExtension(pagePath)) return {};
  QString text;
  if (!readTextFile(pagePath, &text)) return {};
  return FindReferencedFiles(text, QFileInfo(pagePath).absoluteFilePath(), webRoot);
}

bool IsScannedExtension(const QString& path) {
  static const QSet<QString> scanned = {".HTM", ".HTML", ".SHTML", ".SSI",
                                        ".DBM", ".DBML", ".CFM",  ".CFML"};
  return scanned.contains(extensionOf(cleanLocal(path)));
}

bool IsTextExtension(const QString& path, bool siteAssistant) {
  static const QSet<QString> text = {".HTM", ".HTML", ".SHTML", ".SSI", ".INI", ".LOG", ".BAT",
                                     ".C",   ".CPP",  ".BAS",   ".FRM", ".TEMPL", ".URL", ".TXT",
                                     ".DBM", ".DBML", ".CFM",   ".CFML", ".CGI", ".PL"};
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString ext = extensionOf(p);
  if (text.contains(ext)) return true;
  return siteAssistant && (ext == QLatin1String(".XML") || ext == QLatin1String(".ASP"));
}

FtpTransferType TransferTypeFor(PublishMode mode, const QString& path, bool siteAssistant) {
  switch (mode) {
    case PublishMode::Text:
      return FtpTransferType::Text;
    case PublishMode::Binary:
      return FtpTransferType::Binary;
    case PublishMode::Auto:
      break;
  }
  return IsTextExtension(path, siteAssistant) ? FtpTransferType::Text : FtpTransferType::Binary;
}

QString StripWebRootText(const QString& text, const QString& webRoot) {
  const QString forward = QString(webRoot).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString back = QString(webRoot).replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (forward.isEmpty()) return text;
  QString out = text;
  const QString fileScheme = QStringLiteral("file://");
  // A Windows-style root has no leading slash; its file URL has three.
  auto fileUrl = [&](const QString& root) {
    return root.startsWith(QLatin1Char('/')) || root.startsWith(QLatin1Char('\\'))
               ? fileScheme + root
               : fileScheme + QLatin1Char('/') + root;
  };
  for (const QString& pattern : {fileUrl(forward), fileUrl(back), forward, back})
    out.replace(pattern, QStringLiteral("/"), Qt::CaseInsensitive);
  return out;
}

QStringList DirectoriesToMake(const QString& remotePath, const QString& sitePrefix) {
  const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  const QString directory = remotePath.left(slash + 1);
  QString base;
  QString rest = directory;
  if (startsWithNoCase(directory, sitePrefix)) {
    base = directory.left(sitePrefix.size());
    rest = directory.mid(sitePrefix.size());
  }
  QStringList dirs;
  for (qsizetype at = rest.indexOf(QLatin1Char('/'), 1); at >= 0; at = rest.indexOf(QLatin1Char('/'), at + 1))
    dirs << base + rest.left(at);
  return dirs;
}

}  // namespace vt
