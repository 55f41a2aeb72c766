#include "urls/url_commands.h"

#include "settings/helpers.h"
#include "settings/program.h"
#include "urls/url_files.h"

namespace vt {

bool convertURLFileToHTML(Program& program, const std::function<void(const QString& text)>& openDocument) {
  const QString path =
      openFileDialog(program, QStringLiteral("Select Veltrane URL File"),
                     QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
  if (path.isEmpty()) return false;
  const QStringList links = urlEntriesToLinks(readURLFile(path));
  if (links.isEmpty()) {
    program.prompter().message(path + QStringLiteral(" could not be converted to HTML."),
                               QStringLiteral("VELTRANE"), MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  openDocument(urlLinksPageText(links));
  return true;
}

}  // namespace vt
