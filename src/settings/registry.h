#pragma once
// Read-only lookups of file types and object classes, as the browsers list needs
// them. On this platform they come from the XDG MIME associations:
//   read(".htm", "")                      -> the desktop entry id of the default
//                                            handler of text/html (the "type name")
//   read(<desktop id> "\shell\open", "command")
//                                         -> its command: the program's path in
//                                            double quotes, then the arguments
//   read("CLSID\{...}\LocalServer32", "") -> empty (no object classes here)

#include <QString>

namespace vt {

class SystemRegistry {
 public:
  virtual ~SystemRegistry() = default;
  // The default value of keyPath\subKey, cut at the first NUL, trailing blanks
  // removed, at most 511 characters; empty when missing.
  virtual QString read(const QString& keyPath, const QString& subKey) const = 0;
};

// The XDG implementation: the lookup of `xdg-mime query default text/html`
// (mimeapps.list, defaults.list, the desktop database), made in process.
class XdgRegistry : public SystemRegistry {
 public:
  QString read(const QString& keyPath, const QString& subKey) const override;

  // The desktop entry id that handles text/html, empty when none.
  static QString defaultHtmlHandler();
  // The program path of a desktop entry's Exec line (resolved through PATH).
  static QString desktopEntryProgram(const QString& desktopId);
};

}  // namespace vt
