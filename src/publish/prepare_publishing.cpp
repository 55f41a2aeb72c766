/*
 * Runs the checks made before a publishing window opens, in a fixed order: the first-time web root
 * question, the active document's unsaved changes, then the offer to define sites. Every question
 * goes through the program's prompter with Yes, No and Cancel, and Cancel at any of them keeps the
 * window closed. The web root answer is written to the settings file at once.
 */
#include "publish/prepare_publishing.h"

#include <QDir>

#include "publish/sites.h"
#include "settings/ini_store.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

// Drops trailing slashes but keeps a lone "/", so "/www/" and "/www" compare equal.
QString withoutSlash(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

MsgResult ask(Program& program, const QString& text) {
  return program.prompter().message(text, QString::fromLatin1(BoxTitle), MsgIcon::Question,
                                    MsgButtons::YesNoCancel);
}

}  // namespace

void markWebRootQueryAnswered(Program& program) {
  program.options.webRootQuery = QStringLiteral("Done");
  writeSetting(program.settingsPath, QStringLiteral("Publish Options"), QStringLiteral("WebRootQuery"),
               program.options.webRootQuery);
}

void setWebRoot(Program& program, const PublishingSteps& steps) {
  // The dialog starts in the web root; the process's own directory is left alone.
  const QString chosen = steps.chooseWebRoot ? steps.chooseWebRoot(program.options.webRoot) : QString();
  // An empty result (no dialog function, or no directory chosen) keeps the current web root, yet
  // the question is still marked answered.
  if (!chosen.isEmpty()) program.options.webRoot = withTrailingSlash(chosen);
  markWebRootQueryAnswered(program);
}

bool preparePublishing(Program& program, const PublishingSteps& steps) {
  // 1. The first-time web root question.
  if (program.options.webRootQuery.trimmed().isEmpty()) {
    const QString defaultRoot = withoutSlash(defaultWebRoot());
    // The question is put only while the web root is still the default, compared
    // case-insensitively with trailing slashes ignored; a web root already changed just marks the
    // question answered.
    if (withoutSlash(program.options.webRoot).compare(defaultRoot, Qt::CaseInsensitive) == 0) {
      const MsgResult answer = ask(
          program,
          QStringLiteral("You are opening a publish related tool for the first time. For\r\n"
                         "effective publishing, you need to indicate in which main\r\n"
                         "directory you currently store your web pages and related\r\n"
                         "files on your system. We refer to this directory as your\r\n"
                         "\"web root\". Do you want to select this directory now? Note:\r\n"
                         "If you choose No, the web root will be set to ") +
              defaultRoot + QStringLiteral("."));
      if (answer == MsgResult::Cancel) return false;
      markWebRootQueryAnswered(program);
      // No keeps the default web root and creates it, with any missing parent directories.
      if (answer == MsgResult::No)
        QDir().mkpath(program.options.webRoot);
      else
        setWebRoot(program, steps);
    } else {
      markWebRootQueryAnswered(program);
    }
  }

  // 2. The active document's unsaved changes.
  if (steps.hasDocument && steps.hasDocument() && steps.needsSaving && steps.needsSaving()) {
    const bool untitled = steps.isUntitled && steps.isUntitled();
    if (program.options.autoSaveFlag) {
      if (!steps.save || !steps.save(untitled)) return false;
    } else {
      const MsgResult answer =
          ask(program, QStringLiteral("Your file has changed. Do you want to save it before continuing?\r\n"
                                      "(Note: It is strongly recommended that you save all\r\n"
                                      "open documents before proceeding.)"));
      if (answer == MsgResult::Cancel) return false;
      if (answer == MsgResult::Yes && (!steps.save || !steps.save(untitled))) return false;
    }
  }

  // 3. Sites.
  readSites(program);
  const PublishState& state = program.state<PublishState>();
  // A single site whose name starts with "<Unnamed>" is taken to mean that no sites are defined.
  if (state.sites.size() == 1 && state.sites.first().name.startsWith(QLatin1String("<Unnamed>"))) {
    const MsgResult answer =
        ask(program, QStringLiteral("You have not yet defined any remote sites on which to\r\n"
                                    "publish your documents. Do you want to do this now?"));
    if (answer == MsgResult::Cancel) return false;
    // No still lets the window open without sites; after the site dialog the sites are read again
    // to take in what was defined.
    if (answer == MsgResult::No) return true;
    if (steps.defineSites) steps.defineSites();
    readSites(program);
  }
  return true;
}

}  // namespace vt
