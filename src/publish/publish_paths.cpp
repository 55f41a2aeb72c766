/*
 * Works out where local files land on a remote site and which local files a page names, without
 * any shared state. Attribute values are found through the tag classifier's per-character classes.
 * resolveReference turns each value into a cleaned local path, and referenceRefusal follows
 * symbolic links to keep that path inside the web root; findReferencedFiles joins the two and
 * drops repeats. Before upload, page text can be rewritten by stripWebRootText and
 * lowerCaseReferences. remotePathFor and directoriesToMake give the remote target and the
 * directories it needs, and fixed extension sets decide scanning and transfer type.
 */
#include "publish/publish_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "editor/tags/tag_classifier.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// A local path with "/" separators, "." and ".." resolved.
QString cleanLocal(const QString& path) {
  // Backslashes become "/" before cleaning, so Windows-style input cleans too. For example, "
  // C:\site\..\a.htm " becomes "C:/a.htm". Empty input is returned as it is rather than passed to
  // QDir::cleanPath.
  QString p = path.trimmed();
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (p.isEmpty()) return p;
  return QDir::cleanPath(p);
}

QString cleanDirectory(const QString& dir) {
  QString d = cleanLocal(dir);
  // For example, "/www" becomes "/www/". An empty directory stays empty and never gains a lone
  // "/".
  if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
  return d;
}

bool startsWithNoCase(const QString& text, const QString& prefix) {
  // An empty prefix never matches. An empty web root or site prefix is thus treated as absent
  // instead of matching every path.
  return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive);
}

QString extensionOf(const QString& path) {
  // Only the last path component is searched, so a dot in a directory gives nothing: "/a.b/file"
  // has no extension. The result keeps the dot and is upper-case, so "x.Htm" gives ".HTM".
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot).toUpper();
}

// The path with symbolic links resolved as far as it exists; the part that does
// not exist yet is appended as it is. A link that points nowhere is followed
// too: what it names is where a file would come from.
QString realPath(const QString& path) {
  QString existing = QDir::cleanPath(path);
  // The loop continues only while the path is a link whose target is missing, because exists()
  // follows links. A link to an existing file leaves the loop at once and is resolved by
  // canonicalFilePath below. The cap of 40 ends a cycle of links.
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(existing);
    if (!info.isSymLink() || info.exists()) break;
    // A relative link target is taken from the link's own directory.
    existing = QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(info.symLinkTarget()));
  }
  QString rest;
  // Missing trailing components move into rest until an existing ancestor or "/" remains. For
  // example, if "/www" exists but "/www/new/a.htm" does not, existing becomes "/www" and rest
  // becomes "/new/a.htm".
  while (!existing.isEmpty() && existing != QLatin1String("/") && !QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    rest = existing.mid(slash) + rest;
    existing = slash <= 0 ? QStringLiteral("/") : existing.left(slash);
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  // When canonicalization yields nothing, the uncanonicalized ancestor is used as it is.
  return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

bool isUrlSchemeStart(const QString& value) {
  const qsizetype colon = value.indexOf(QLatin1Char(':'));
  // Two or more characters must come before the colon. A drive letter such as "C:" is therefore
  // not a scheme, while "http:" and "file:" are.
  return colon > 1;
}

}  // namespace

QString remotePathFor(const QString& localPath, const QString& webRoot, const QString& sitePrefix,
                      bool lowerCase, bool fullPath) {
  // For example, with web root "/www", sitePrefix "/public_html/", fullPath and lowerCase, the
  // path "/www/img/Logo.PNG" keeps "img/" below the root and becomes "/public_html/img/logo.png".
  // A file outside the root keeps only its name.
  const QString path = cleanLocal(localPath);
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QString directory = path.left(slash + 1);
  const QString name = path.mid(slash + 1);
  const QString root = cleanDirectory(webRoot);
  // The root is compared without regard to case, and only the matching length is cut off.
  if (fullPath && startsWithNoCase(directory, root))
    directory = directory.mid(root.size());
  else
    directory.clear();
  QString rest = directory + name;
  if (lowerCase) rest = rest.toLower();
  // The site prefix is never lower-cased. Its backslashes are turned into "/" by the next step
  // along with the rest.
  QString result = sitePrefix + rest;
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

std::optional<QString> resolveReference(const QString& reference, const QString& pageDirectory,
                                        const QString& webRoot) {
  // A fragment or a query names a place in the file or an argument, not the file.
  QString ref = reference.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
  ref.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString root = cleanDirectory(webRoot);
  const QString pageDir = cleanDirectory(pageDirectory);
  if (ref.trimmed().isEmpty()) return std::nullopt;
  // A drive letter names nothing on this system.
  if (ref.indexOf(QLatin1Char(':')) == 1) return std::nullopt;

  QString result;
  const qsizetype colon = ref.indexOf(QLatin1Char(':'));
  if (colon >= 0) {
    // The scheme is compared in lower case, so "FILE:" and "Http:" are accepted. Any other scheme,
    // such as "mailto:", names no local file.
    const QString scheme = ref.left(colon + 1).trimmed().toLower();
    if (scheme != QLatin1String("file:") && scheme != QLatin1String("http:")) return std::nullopt;
    QString rest = ref.mid(colon + 1);
    QString remainder;
    if (rest.startsWith(QLatin1String("///"))) {
      remainder = rest.mid(3);
    } else if (rest.startsWith(QLatin1String("//localhost/"), Qt::CaseInsensitive)) {
      // 12 is the length of "//localhost/", so the remainder begins right after its last slash.
      remainder = rest.mid(12);
    } else {
      return std::nullopt;
    }
    if (remainder.indexOf(QLatin1Char(':')) == 1) return std::nullopt;
    if (scheme == QLatin1String("file:")) {
      // file:// + an absolute local path names that path.
      result = QLatin1Char('/') + remainder;
    } else if (remainder.startsWith(QLatin1Char('/'))) {
      result = root + remainder.mid(1);
    } else {
      result = pageDir + remainder;
    }
  } else if (ref.startsWith(QLatin1Char('/'))) {
    // A rooted reference such as "/img/a.gif" under root "/www/" gives "/www/img/a.gif".
    result = root + ref.mid(1);
  } else {
    result = pageDir + ref;
  }
  // Cleaning resolves "..", so "../x" from page directory "/www/" gives "/x". A path outside the
  // root can come out here; keeping such files back is referenceRefusal's job.
  return QDir::cleanPath(result);
}

QVector<AttributeReference> findAttributeReferenceRanges(const QString& text) {
  QVector<AttributeReference> ranges;
  // The class bytes are read at the same indices as the text's characters, one per character.
  const QByteArray classes = classifyTags(text, 0);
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
    // This skips the character that ended the name, which is usually the "=".
    i = j + 1;
    if (name != QLatin1String("src") && name != QLatin1String("href") &&
        name != QLatin1String("dynsrc") && name != QLatin1String("background"))
      continue;
    // The value is the run of value marks and value characters that follows.
    qsizetype k = i;
    while (k < n && (cls[k] == ValueMarkClass || cls[k] == ValueClass)) ++k;
    // The value without the blanks around it and its quotes.
    qsizetype start = i;
    qsizetype end = k;
    i = k;
    while (start < end && chars[start].isSpace()) ++start;
    while (end > start && chars[end - 1].isSpace()) --end;
    // A leading quote is always stripped. A trailing one is stripped only if it is the same kind
    // of quote, so the value "a.gif (with an opening quote only) gives a.gif.
    for (QChar quote : {QChar(u'"'), QChar(u'\'')}) {
      if (start < end && chars[start] == quote) {
        ++start;
        if (end > start && chars[end - 1] == quote) --end;
        break;
      }
    }
    // Empty values, such as href="", add no range.
    if (end > start) ranges.append({start, end - start});
  }
  return ranges;
}

QStringList findAttributeReferences(const QString& text) {
  QStringList values;
  for (const AttributeReference& r : findAttributeReferenceRanges(text)) values << text.mid(r.start, r.length);
  return values;
}

QString referenceRefusal(const QString& path, const QString& webRoot) {
  // Both paths are compared after symbolic links are resolved. Adding "/" to the root keeps
  // "/www2/x" from counting as inside "/www". An empty root refuses every path.
  const QString root = realPath(cleanLocal(webRoot));
  const QString real = realPath(cleanLocal(path));
  if (!root.isEmpty() && real.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
    return QString();
  // A path counts as a link when it is a link itself, or when its real path differs from its
  // cleaned path because a directory above it is a link.
  if (QFileInfo(cleanLocal(path)).isSymLink() || real != cleanLocal(path))
    return QStringLiteral("a link to a file outside the local web root");
  return QStringLiteral("outside the local web root");
}

ReferencedFiles findReferencedFiles(const QString& text, const QString& pagePath, const QString& webRoot) {
  const QString page = cleanLocal(pagePath);
  const QString pageDir = page.left(page.lastIndexOf(QLatin1Char('/')) + 1);
  ReferencedFiles found;
  QSet<QString> seen;
  // values skips repeated spellings before resolving them, while seen drops different spellings
  // that resolve to the same path, such as "a.gif" and "./a.gif".
  QSet<QString> values;  // a page names the same file many times: resolve it once
  for (const QString& value : findAttributeReferences(text)) {
    if (values.contains(value)) continue;
    values.insert(value);
    const std::optional<QString> path = resolveReference(value, pageDir, webRoot);
    if (!path || seen.contains(*path)) continue;
    seen.insert(*path);
    const QString refusal = referenceRefusal(*path, webRoot);
    if (refusal.isEmpty())
      found.files << *path;
    else
      found.refused.append({*path, refusal});
  }
  return found;
}

QString lowerCaseReferences(const QString& text, const QString& pagePath, const QString& webRoot) {
  const QString page = cleanLocal(pagePath);
  const QString pageDir = page.left(page.lastIndexOf(QLatin1Char('/')) + 1);
  const QString forwardRoot = cleanDirectory(webRoot);
  QString out;
  out.reserve(text.size());
  qsizetype copied = 0;
  for (const AttributeReference& r : findAttributeReferenceRanges(text)) {
    const QString value = text.mid(r.start, r.length);
    // References that name no local file, such as another host or scheme, are copied unchanged
    // with the surrounding text.
    if (!resolveReference(value, pageDir, webRoot)) continue;
    // The path only: a fragment or a query is not a file name.
    qsizetype pathEnd = value.size();
    for (QChar stop : {QChar(u'#'), QChar(u'?')}) {
      const qsizetype at = value.indexOf(stop);
      if (at >= 0 && at < pathEnd) pathEnd = at;
    }
    // In a URL, what names the local web root or the host stays as written.
    qsizetype pathStart = 0;
    if (isUrlSchemeStart(value)) {
      QString forward = value.left(pathEnd);
      forward.replace(QLatin1Char('\\'), QLatin1Char('/'));
      const qsizetype root = forward.indexOf(forwardRoot, 0, Qt::CaseInsensitive);
      if (root >= 0) {
        pathStart = root + forwardRoot.size();
      } else {
        const qsizetype slashes = forward.indexOf(QLatin1String("//"));
        const qsizetype hostEnd = slashes < 0 ? -1 : forward.indexOf(QLatin1Char('/'), slashes + 2);
        // A URL with no "/" after its host has nothing to lower, so the start is set to the path's
        // end.
        pathStart = hostEnd < 0 ? pathEnd : hostEnd;
      }
    }
    if (pathStart >= pathEnd) continue;
    // Piece by piece: lower case may change a text's length.
    out += QStringView(text).mid(copied, r.start + pathStart - copied);
    out += value.mid(pathStart, pathEnd - pathStart).toLower();
    // The fragment or query after the path is not copied here. It is copied as written together
    // with the next piece.
    copied = r.start + pathEnd;
  }
  out += QStringView(text).mid(copied);
  return out;
}

QString findRemoteCollision(const QStringList& localPaths, const QString& webRoot, const QString& sitePrefix,
                            bool lowerCase, bool fullPath) {
  // Maps each remote path to the first local file that takes it.
  QHash<QString, QString> byRemote;
  for (const QString& local : localPaths) {
    const QString clean = cleanLocal(local);
    const QString remote = remotePathFor(clean, webRoot, sitePrefix, lowerCase, fullPath);
    const auto it = byRemote.constFind(remote);
    if (it == byRemote.constEnd()) {
      byRemote.insert(remote, clean);
    } else if (*it != clean) {
      return QStringLiteral("\"%1\" and \"%2\" would both be published as \"%3\". Nothing has been sent.")
          .arg(*it, clean, remote);
    }
  }
  return QString();
}

ReferencedFiles findReferencedFilesOfPage(const QString& pagePath, const QString& webRoot) {
  if (!isScannedExtension(pagePath)) return {};
  QString text;
  if (!readTextFile(pagePath, &text)) return {};
  // An absolute path lets a relative page path still give an absolute page directory for resolving
  // references.
  return findReferencedFiles(text, QFileInfo(pagePath).absoluteFilePath(), webRoot);
}

bool isScannedExtension(const QString& path) {
  static const QSet<QString> scanned = {".HTM", ".HTML", ".SHTML", ".SSI",
                                        ".DBM", ".DBML", ".CFM",  ".CFML"};
  // The extension is upper-cased, so "index.Html" is scanned too.
  return scanned.contains(extensionOf(cleanLocal(path)));
}

bool isTextExtension(const QString& path, bool siteAssistant) {
  static const QSet<QString> text = {".HTM", ".HTML", ".SHTML", ".SSI", ".INI", ".LOG", ".BAT",
                                     ".C",   ".CPP",  ".BAS",   ".FRM", ".TEMPL", ".URL", ".TXT",
                                     ".DBM", ".DBML", ".CFM",   ".CFML", ".CGI", ".PL"};
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString ext = extensionOf(p);
  if (text.contains(ext)) return true;
  // Outside Site Assistant, .xml and .asp are sent as binary in Auto mode.
  return siteAssistant && (ext == QLatin1String(".XML") || ext == QLatin1String(".ASP"));
}

FtpTransferType transferTypeFor(PublishMode mode, const QString& path, bool siteAssistant) {
  switch (mode) {
    case PublishMode::Text:
      return FtpTransferType::Text;
    case PublishMode::Binary:
      return FtpTransferType::Binary;
    case PublishMode::Auto:
      break;
  }
  // Only Auto mode looks at the extension; Text and Binary hold for every file.
  return isTextExtension(path, siteAssistant) ? FtpTransferType::Text : FtpTransferType::Binary;
}

QString stripWebRootText(const QString& text, const QString& webRoot) {
  const QString forward = QString(webRoot).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString back = QString(webRoot).replace(QLatin1Char('/'), QLatin1Char('\\'));
  // An empty root leaves the text unchanged, which also avoids replacing an empty pattern.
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

QStringList directoriesToMake(const QString& remotePath, const QString& sitePrefix) {
  const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
  // A remote path without any "/" needs no directories.
  if (slash < 0) return {};
  const QString directory = remotePath.left(slash + 1);
  QString base;
  QString rest = directory;
  // The prefix is matched without regard to case and kept as it is written in the remote path.
  if (startsWithNoCase(directory, sitePrefix)) {
    base = directory.left(sitePrefix.size());
    rest = directory.mid(sitePrefix.size());
  }
  QStringList dirs;
  // The search starts at index 1, so a leading "/" makes no empty directory. For example,
  // "/public_html/img/icons/a.gif" with prefix "/public_html/" gives "/public_html/img", then
  // "/public_html/img/icons".
  for (qsizetype at = rest.indexOf(QLatin1Char('/'), 1); at >= 0; at = rest.indexOf(QLatin1Char('/'), at + 1))
    dirs << base + rest.left(at);
  return dirs;
}

}  // namespace vt
