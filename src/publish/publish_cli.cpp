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
#include "publish/sites.h"
#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

namespace {

void say(QIODevice& err, const QString& text) {
  err.write(text.toUtf8());
  err.write("\n");
}

// Message boxes become lines on standard error; questions take their first
// answer; the password box reads a line.
class StreamPrompter : public Prompter {
 public:
  StreamPrompter(QIODevice& in, QIODevice& err, bool terminal) : m_in(in), m_err(err), m_terminal(terminal) {}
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
  QString openFile(const FileDialogRequest&) override { return QString(); }
  QString saveFile(const FileDialogRequest&) override { return QString(); }
  QString chooseDirectory(const QString&, const QString&) override { return QString(); }
  std::optional<QString> input(const QString& prompt, const QString&, const QString&, bool password) override {
    m_err.write(prompt.toUtf8() + ' ');
    termios saved{};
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

QString PublishCommandLineUsage() {
  return QStringLiteral(
      "  --publish SITE FILE... [--with-references] [--require-tls]\n"
      "               upload each FILE to the site named SITE in sites.def, below the\n"
      "               site's web root, as Quick Publish does; with --with-references\n"
      "               also the local files each page references; --require-tls\n"
      "               refuses a server without TLS. Progress on standard error; exit\n"
      "               code 0 only when every file arrived (1 a transfer or the\n"
      "               connection failed, 2 a wrong command line, site or FILE)\n");
}

std::optional<int> RunPublishCommandLine(int argc, char** argv) {
  if (argc < 2 || QByteArray(argv[1]) != "--publish") return std::nullopt;
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  QFile in;
  QFile err;
  in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  const QString home = Program::defaultProgramDirectory();
  return RunPublishCommandLine(args, home, in, err, isatty(STDIN_FILENO) && isatty(STDERR_FILENO));
}

std::optional<int> RunPublishCommandLine(const QStringList& arguments, const QString& programDirectory,
                                         QIODevice& in, QIODevice& err, bool terminal) {
  QStringList args = arguments;
  if (args.isEmpty() || args.first() != QLatin1String("--publish")) return std::nullopt;
  args.removeFirst();
  bool withReferences = false;
  bool requireTls = false;
  QStringList positional;
  for (const QString& a : args) {
    if (a == QLatin1String("--with-references"))
      withReferences = true;
    else if (a == QLatin1String("--require-tls"))
      requireTls = true;
    else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
      say(err, QStringLiteral("Unknown option: ") + a);
      return 2;
    } else {
      positional << a;
    }
  }
  if (positional.size() < 2) {
    say(err, QStringLiteral("Usage: veltrane --publish SITE FILE... [--with-references] [--require-tls]"));
    return 2;
  }

  StreamPrompter prompter(in, err, terminal);
  Program program(programDirectory, &prompter);
  program.Options.WebRoot = WithTrailingSlash(ReadSetting(program.SettingsPath, QStringLiteral("Publish Options"),
                                                          QStringLiteral("WebRoot"), DefaultWebRoot()));
  PublishState& state = program.state<PublishState>();
  if (!QFileInfo::exists(SitesFilePath(program))) {
    say(err, QStringLiteral("No sites defined: ") + SitesFilePath(program));
    return 2;
  }
  ReadSites(program);
  const QString siteName = positional.takeFirst().trimmed();
  int index = -1;
  for (int i = 0; i < state.sites.size() && index < 0; ++i)
    if (state.sites[i].name.trimmed() == siteName) index = i;
  if (index < 0) {
    say(err, QStringLiteral("Unknown site: ") + siteName);
    return 2;
  }
  SiteDefinition site = state.sites[index];
  if (site.address.trimmed().isEmpty() || site.userName.trimmed().isEmpty() ||
      (site.savePassword && site.password.trimmed().isEmpty())) {
    say(err, QStringLiteral("The site you have selected is incomplete. Each site must have\n"
                            "a site address, username, and password defined for it."));
    return 2;
  }
  if (site.password.trimmed().isEmpty()) {
    const std::optional<QString> typed = prompter.input(
        QStringLiteral("Password for ") + site.userName.trimmed() + QStringLiteral(" on ") +
            site.address.trimmed() + QLatin1Char(':'),
        QStringLiteral("Veltrane Pro"), QString(), true);
    if (!typed) return 2;
    site.password = *typed;
  }

  QStringList pages;
  for (const QString& file : positional) {
    const QFileInfo info(file);
    if (!info.isFile()) {
      say(err, QStringLiteral("Cannot open source file ") + file);
      return 2;
    }
    pages << info.absoluteFilePath();
  }

  FtpClient client;
  client.setRequireTls(requireTls || RequireTlsSetting(program));
  client.setSetting(15);
  StreamView view(err, terminal);
  Publisher publisher(program, client, view);
  publisher.setConnection(ConnectionFor(site));
  const QuickPublishOptions options;
  publisher.mode = options.mode;
  publisher.stripWebRoot = options.stripWebRoot;
  say(err, QStringLiteral("Connecting to ") + site.address.trimmed() + QStringLiteral(", please wait..."));
  if (!publisher.connect()) {
    say(err, QStringLiteral("Cannot connect to remote site"));
    return 1;
  }
  int failed = 0;
  int sent = 0;
  for (const QString& page : pages) {
    const QStringList refs = withReferences ? FindReferencedFilesOfPage(page, program.Options.WebRoot) : QStringList();
    const QString remote = RemotePathFor(page, program.Options.WebRoot, publisher.connection().sitePrefix,
                                         options.lowerCase, options.fullPath);
    int arrived = 0;
    const bool all = publisher.PublishFiles(page, remote, refs, options.lowerCase, options.fullPath,
                                            [&](int) { ++arrived; });
    view.finishLine();
    if (all) {
      sent += 1 + arrived;
    } else {
      // The page itself failed when nothing else was tried.
      failed += 1;
      sent += arrived;
    }
  }
  publisher.disconnect();
  if (failed > 0) {
    say(err, QStringLiteral("%1 file(s) arrived; %2 page(s) not published completely").arg(sent).arg(failed));
    return 1;
  }
  say(err, QStringLiteral("%1 file(s) published to %2").arg(sent).arg(siteName));
  return 0;
}

}  // namespace vt
