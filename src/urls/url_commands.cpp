#include "urls/url_commands.h"

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/work_progress.h"
#include "urls/url_files.h"

namespace vt {

namespace {
constexpr qsizetype LongURLFileEntries = 20000;
}  // namespace

bool convertURLFileToHTML(Program& program, const OpenConvertedText& openDocument, QWidget* parent) {
  const QString path =
      openFileDialog(program, QStringLiteral("Select Veltrane URL File"),
                     QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
  if (path.isEmpty()) return false;
  const QVector<URLEntry> entries = readURLFile(path);
  WorkProgress progress(parent, QStringLiteral("Converting ") + path, entries.size(),
                        &program.interruptFlag);
  // A file of many thousands of lines takes seconds however fast the machine:
  // its progress shows from the start, not only once the work has run a while.
  if (entries.size() >= LongURLFileEntries) progress.showNow();
  // Link by link, so a file of many thousands of lines shows how far it got.
  QStringList links;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    links += urlEntriesToLinks({entries[i]});
    if (!progress.advance(i)) return false;
  }
  if (links.isEmpty()) {
    program.prompter().message(path + QStringLiteral(" could not be converted to HTML."),
                               QStringLiteral("VELTRANE"), MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  return openDocument(urlLinksPageText(links), progress);
}

}  // namespace vt
