/*
 * Runs a Quick Publish from the command line when the first argument is "--publish", with no
 * window: message boxes and the password box go through standard error and standard input, and
 * progress goes to standard error. The arguments are parsed, the site is looked up in sites.def,
 * and every page and, optionally, the local files it references are checked before anything is
 * sent; only then does the Publisher connect and upload page by page. The exit code is 0 when
 * every page arrived completely, 1 for a failed connection, a remote name collision or an
 * incomplete page, and 2 for a wrong command line, site or file.
 */
#include "publish/publish_cli.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include "publish/ftp_client.h"
#include "publish/publish_paths.h"
#include "publish/publisher.h"
#include "publish/site_trust.h"
#include "publish/sites.h"
#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

namespace {

// One message on standard error; the CR LF of a message box text becomes a
// plain line end.
void say(QIODevice& err, const QString& text) {
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  err.write(line.toUtf8());
  err.write("\n");
}

// Message boxes become lines on standard error; questions take their first
// answer; the password box reads a line.
class StreamPrompter : public Prompter {
 public:
  StreamPrompter(QIODevice& in, QIODevice& err, bool terminal) : m_in(in), m_err(err), m_terminal(terminal) {}
  // The answer is fixed by the button set: Yes for Yes/No boxes, Abort for Abort/Retry/Ignore,
  // Cancel for Retry/Cancel and OK for anything else, so no run waits on a reply.
  MsgResult message(const QString& text, const QString&, MsgIcon, MsgButtons buttons) override {
    say(m_err, text);
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
      case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
      case MsgButtons::RetryCancel:
        return MsgResult::Cancel;
      default:
        return MsgResult::OK;
    }
  }
  // File and directory dialogs always return an empty path.
  QString openFile(const FileDialogRequest&) override { return QString(); }
  QString saveFile(const FileDialogRequest&) override { return QString(); }
  QString chooseDirectory(const QString&, const QString&) override { return QString(); }
  std::optional<QString> input(const QString& prompt, const QString&, const QString&, bool password) override {
    m_err.write(prompt.toUtf8() + ' ');
    termios saved{};
    // Echo is turned off only for a password read from a terminal whose settings could be read;
    // the saved settings are restored after the line.
    const bool hide = password && m_terminal && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hide) {
      termios quiet = saved;
      quiet.c_lflag &= ~tcflag_t(ECHO);
      tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QByteArray line;
    char c = 0;
    while (m_in.getChar(&c) && c != '\n') line.append(c);
    if (hide) {
      tcsetattr(STDIN_FILENO, TCSANOW, &saved);
      m_err.write("\n");
    }
    if (line.endsWith('\r')) line.chop(1);
    // An empty line at the end of input counts as no answer (nullopt); an empty line with more
    // input after it returns an empty string.
    if (line.isEmpty() && m_in.atEnd()) return std::nullopt;
    return QString::fromUtf8(line);
  }
  std::optional<uint32_t> chooseColor(uint32_t, const QString&) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override { return std::nullopt; }

 private:
  QIODevice& m_in;
  QIODevice& m_err;
  bool m_terminal;
};

// Progress lines: each file once when it starts, its percentage on a
// terminal, and every other message as it comes.
class StreamView : public PublishView {
 public:
  StreamView(QIODevice& err, bool terminal) : m_err(err), m_terminal(terminal) {}
  // Text holding " bytes copied" is progress: on a terminal it overwrites the current line (CR,
  // then ESC [K clears the rest) and leaves that line open; elsewhere it is dropped. Any other
  // text first ends an open progress line.
  void setBytesText(const QString& text) override {
    const bool progressLine = text.contains(QLatin1String(" bytes copied"));
    if (progressLine) {
      if (m_terminal) {
        m_err.write("\r" + text.toUtf8() + "\033[K");
        m_open = true;
      }
      return;
    }
    if (m_open) m_err.write("\n");
    m_open = false;
    say(m_err, text);
  }
  void setPercent(int) override {}
  // Ends an open progress line after a page, so the next message starts on a line of its own.
  void finishLine() {
    if (m_open) m_err.write("\n");
    m_open = false;
  }

 private:
  QIODevice& m_err;
  bool m_terminal;
  bool m_open = false;
};

}  // namespace

QString publishCommandLineUsage() {
  return QStringLiteral(
      "  --publish SITE FILE... [--with-references] [--require-tls]\n"
      "            [--lower-case | --keep-case] [--trust-fingerprint sha256//KEY]\n"
      "               upload each FILE to the site named SITE in sites.def, below the\n"
      "               site's web root, as Quick Publish does; with --with-references\n"
      "               also the local files each page references (only those inside\n"
      "               the local web root); --require-tls refuses a server without\n"
      "               TLS; --lower-case and --keep-case override the stored \"Force\n"
      "               lower case file names\" option; --trust-fingerprint trusts the\n"
      "               server key with that pin for the site (for a certificate that\n"
      "               does not verify). Progress on standard error; exit code 0 only\n"
      "               when every file arrived (1 a transfer, a refused file or the\n"
      "               connection failed, 2 a wrong command line, site or FILE)\n");
}

std::optional<int> runPublishCommandLine(int argc, char** argv) {
  // Only a command line whose first argument is "--publish" is handled; nullopt tells the caller
  // it is not a publish run.
  if (argc < 2 || QByteArray(argv[1]) != "--publish") return std::nullopt;
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  std::optional<QCoreApplication> app;
  // A QCoreApplication is made only when none exists, and it lives until this function returns.
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  QFile in;
  QFile err;
  in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  const QString home = Program::defaultProgramDirectory();
  // The terminal flag needs both standard input and standard error to be terminals; it decides the
  // password echo and the overwritten progress line.
  return runPublishCommandLine(args, home, in, err, isatty(STDIN_FILENO) && isatty(STDERR_FILENO));
}

std::optional<int> runPublishCommandLine(const QStringList& arguments, const QString& programDirectory,
                                         QIODevice& in, QIODevice& err, bool terminal) {
  QStringList args = arguments;
  if (args.isEmpty() || args.first() != QLatin1String("--publish")) return std::nullopt;
  args.removeFirst();
  bool withReferences = false;
  bool requireTls = false;
  std::optional<bool> lowerCaseOverride;
  QString trustedPin;
  QStringList positional;
  static const QString usage = QStringLiteral(
      "Usage: veltrane --publish SITE FILE... [--with-references] [--require-tls] [--lower-case | --keep-case] "
      "[--trust-fingerprint sha256//KEY]");
  // Options may stand anywhere among SITE and FILE; of --lower-case and --keep-case the last one
  // wins.
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args.at(i);
    if (a == QLatin1String("--with-references")) {
      withReferences = true;
    } else if (a == QLatin1String("--require-tls")) {
      requireTls = true;
    } else if (a == QLatin1String("--lower-case")) {
      lowerCaseOverride = true;
    } else if (a == QLatin1String("--keep-case")) {
      lowerCaseOverride = false;
    } else if (a == QLatin1String("--trust-fingerprint") || a.startsWith(QLatin1String("--trust-fingerprint="))) {
      // Takes the pin from "--trust-fingerprint=PIN" or from the next argument; a missing next
      // argument gives an empty string, which the check below refuses, as it does a bare
      // "sha256//".
      trustedPin = a.contains(QLatin1Char('=')) ? a.section(QLatin1Char('='), 1) : args.value(++i);
      if (!trustedPin.startsWith(QLatin1String("sha256//")) || trustedPin.size() <= 8) {
        say(err, QStringLiteral("--trust-fingerprint takes a key pin of the form sha256//BASE64"));
        return 2;
      }
    } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
      say(err, QStringLiteral("Unknown option: ") + a);
      return 2;
    } else {
      positional << a;
    }
  }
  if (positional.size() < 2) {
    say(err, usage);
    return 2;
  }

  StreamPrompter prompter(in, err, terminal);
  Program program(programDirectory, &prompter);
  // Only the web root is read from the settings here, and it is given a trailing slash.
  program.options.webRoot = withTrailingSlash(readSetting(program.settingsPath, QStringLiteral("Publish Options"),
                                                          QStringLiteral("WebRoot"), defaultWebRoot()));
  PublishState& state = program.state<PublishState>();
  if (!QFileInfo::exists(sitesFilePath(program))) {
    say(err, QStringLiteral("No sites defined: ") + sitesFilePath(program));
    return 2;
  }
  readSites(program);
  const QString siteName = positional.takeFirst().trimmed();
  int index = -1;
  // The first site whose trimmed name equals the trimmed SITE argument is used.
  for (int i = 0; i < state.sites.size() && index < 0; ++i)
    if (state.sites[i].name.trimmed() == siteName) index = i;
  if (index < 0) {
    say(err, QStringLiteral("Unknown site: ") + siteName);
    return 2;
  }
  SiteDefinition site = state.sites[index];
  // A site that saves its password must have one stored; a site that does not is asked for it
  // below.
  if (site.address.trimmed().isEmpty() || site.userName.trimmed().isEmpty() ||
      (site.savePassword && site.password.trimmed().isEmpty())) {
    say(err, QStringLiteral("The site you have selected is incomplete. Each site must have\n"
                            "a site address, username, and password defined for it."));
    return 2;
  }

  QStringList pages;
  for (const QString& file : positional) {
    const QFileInfo info(file);
    if (!info.isFile()) {
      say(err, QStringLiteral("Cannot open source file ") + file);
      return 2;
    }
    // Pages are kept as absolute paths; any FILE that is not a regular file ends the run with 2
    // before connecting.
    pages << info.absoluteFilePath();
  }

  // Default Quick Publish options give the mode, web root stripping and full path; only the lower
  // case choice comes from the command line or the stored setting.
  const QuickPublishOptions options;
  const bool lowerCase = lowerCaseOverride.value_or(forceLowerCaseSetting(program));
  const QString webRoot = program.options.webRoot;
  const QString sitePrefix = siteWebRootPrefix(site.webRoot);

  // What goes, decided before anything is sent: the references each page may
  // send, those refused, and no two files under one remote name.
  QVector<QStringList> references(pages.size());
  QVector<bool> pageHasRefusals(pages.size(), false);
  QStringList refused;
  QStringList everything = pages;
  // References are looked for only with --with-references; each refused reference is printed once,
  // and a page with any refusal counts as not completely published even when all its files arrive.
  for (qsizetype i = 0; i < pages.size() && withReferences; ++i) {
    const ReferencedFiles found = findReferencedFilesOfPage(pages.at(i), webRoot);
    references[i] = found.files;
    everything += found.files;
    pageHasRefusals[i] = !found.refused.isEmpty();
    for (const RefusedReference& r : found.refused) {
      const QString line = r.path + QStringLiteral(" (") + r.reason + QLatin1Char(')');
      if (!refused.contains(line)) refused << line;
    }
  }
  for (const QString& line : refused) say(err, QStringLiteral("Not published: ") + line);
  // Pages and references are checked together, so two local files mapped to one remote name end
  // the run with 1 before connecting.
  const QString collision = findRemoteCollision(everything, webRoot, sitePrefix, lowerCase, options.fullPath);
  if (!collision.isEmpty()) {
    say(err, collision);
    return 1;
  }

  // The password is asked for whenever the site holds none; no answer at the end of input exits
  // with 2.
  if (site.password.trimmed().isEmpty()) {
    const std::optional<QString> typed = prompter.input(
        QStringLiteral("Password for ") + site.userName.trimmed() + QStringLiteral(" on ") +
            site.address.trimmed() + QLatin1Char(':'),
        QStringLiteral("Veltrane Pro"), QString(), true);
    if (!typed) return 2;
    site.password = *typed;
  }

  FtpClient client;
  // TLS is required when either the command line or the stored setting asks for it.
  client.setRequireTls(requireTls || requireTlsSetting(program));
  client.setSetting(15);
  StreamView view(err, terminal);
  Publisher publisher(program, client, view);
  publisher.setConnection(connectionFor(site));
  publisher.mode = options.mode;
  publisher.stripWebRoot = options.stripWebRoot;
  publisher.lowerCase = lowerCase;
  publisher.fullPath = options.fullPath;
  say(err, QStringLiteral("Connecting to ") + site.address.trimmed() + QStringLiteral(", please wait..."));
  // A key given on the command line stands for the stored one, and is kept for
  // the site once the server has shown it.
  publisher.trustedKeyOverride = trustedPin;
  const bool connected = publisher.connect();
  // The pin is stored for the site only after a connection with it succeeded; failing to store it
  // is printed but does not stop the run.
  if (connected && !trustedPin.isEmpty()) {
    QString error;
    if (!setTrustedKey(program, site.name, site.address.trimmed(), trustedPin, &error)) say(err, error);
  }
  if (!connected) {
    say(err, withReason(QStringLiteral("Cannot connect to remote site"), client.lastError()));
    // For a refused certificate, what the server showed is printed along with the pin to pass to
    // --trust-fingerprint.
    if (client.refusedCertificate().isValid()) {
      say(err, describeCertificate(client.refusedCertificate()));
      say(err, QStringLiteral("No user name or password has been sent. If you trust this key for the site, run the "
                              "command again with --trust-fingerprint ") +
                   client.refusedCertificate().publicKeyPin);
    }
    return 1;
  }
  publisher.startRun();
  int failed = 0;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    const QString& page = pages.at(i);
    const QString remote = remotePathFor(page, webRoot, sitePrefix, lowerCase, options.fullPath);
    const bool all = publisher.publishFiles(page, remote, references.at(i));
    view.finishLine();
    // Pages are counted, not files: a page fails when publishFiles reports that not all of its
    // files arrived, or when some of its references were refused.
    if (!all || pageHasRefusals.at(i)) failed += 1;
  }
  publisher.disconnect();
  // The summary gives the files sent and, on failure, the number of incomplete pages.
  const int sent = publisher.filesSent();
  if (failed > 0) {
    say(err, QStringLiteral("%1 file(s) arrived; %2 page(s) not published completely").arg(sent).arg(failed));
    return 1;
  }
  say(err, QStringLiteral("%1 file(s) published to %2").arg(sent).arg(siteName));
  return 0;
}

}  // namespace vt
