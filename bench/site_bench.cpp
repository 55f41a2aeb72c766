// Site Assistant: parsing a long listing, a remote listing of 10 000 entries
// read and shown in the window, and the upload of a tree of 1 000 files in 50
// directories, both against a local FTP server started here (or the one named
// by VT_SITE_BENCH_SERVER="host:port", user and password "bench", as
// bench/compare_site.sh does).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "publish/ftp_client.h"
#include "publish/site_assistant/site_assistant_window.h"
#include "publish/site_assistant/site_listing.h"
#include "publish/site_assistant/site_session.h"
#include "publish/sites.h"
#include "settings/program.h"
#include "settings/prompter.h"
#include "silent_prompter.h"

namespace {

using namespace vt;

// Produces Unix-style long listing lines ending in CR LF. Every tenth line is a directory, so 10
// 000 lines give 1 000 directories and 9 000 files. Each name ends with its index and ".html".
QByteArray listingOf(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    text += (i % 10 == 0 ? "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 directory "
                         : "-rw-r--r--   1 owner    group       12345 Jan 01 12:00 some page ");
    text += QByteArray::number(i) + ".html\r\n";
  }
  return text;
}

void BM_ParseListing_10k(benchmark::State& state) {
  const QByteArray text = listingOf(10000);
  for (auto _ : state) {
    // True hides dot files. None of these names begins with a dot, so all 10 000 entries are kept.
    RemoteListing listing = parseSiteListing(text, true);
    benchmark::DoNotOptimize(listing.entries.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParseListing_10k)->Unit(benchmark::kMillisecond);

// Uses an FTP server named in VT_SITE_BENCH_SERVER, with its files at VT_SITE_BENCH_ROOT.
// Otherwise it starts the Python test server in its own temporary directory. The port is taken
// from the server's first output line, "PORT n". If that line never comes, the address stays
// empty.
class Server {
 public:
  Server() {
    const QByteArray given = qgetenv("VT_SITE_BENCH_SERVER");
    if (!given.isEmpty()) {
      m_address = QString::fromUtf8(given);
      m_root = qEnvironmentVariable("VT_SITE_BENCH_ROOT");
      return;
    }
    // The temporary directory is made only for a server started here. With a named server, nothing
    // is created.
    m_dir.emplace();
    m_root = m_dir->path();
    m_process.start("/usr/bin/python3", {QStringLiteral(VT_FTP_TEST_SERVER), "--root", m_root, "--user",
                                         "bench", "--password", "bench", "--nodelay"});
    m_process.waitForStarted(30000);
    QByteArray out;
    while (!out.contains('\n') && m_process.waitForReadyRead(30000)) out += m_process.readAllStandardOutput();
    if (out.startsWith("PORT ")) m_address = "127.0.0.1:" + QString::fromLatin1(out.mid(5).trimmed());
  }
  // A named server never has a process here, so only a server started by this class is killed. The
  // wait is bounded at 5 seconds.
  ~Server() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
  }
  QString address() const { return m_address; }
  QString root() const { return m_root; }

 private:
  std::optional<QTemporaryDir> m_dir;
  QProcess m_process;
  QString m_address;
  QString m_root;
};

// Discards the session's log lines, byte counts and percentages, so the upload draws nothing.
class QuietView : public SiteView {
 public:
  void log(const QString&) override {}
  void setBytesText(const QString&) override {}
  void setPercent(int) override {}
};

void BM_RemoteListingShown_10k(benchmark::State& state) {
  Server server;
  QDir(server.root()).mkpath("many");
  // The entries are created straight in the server's directory on disk, so the root must be a
  // local path. Opening a file for writing creates it empty.
  for (int i = 0; i < 10000; ++i) QFile(server.root() + QStringLiteral("/many/file %1.html").arg(i)).open(QIODevice::WriteOnly);
  QTemporaryDir home;
  bench::SilentPrompter prompter;
  Program program(home.path(), &prompter);
  program.options.webRoot = home.path() + "/";
  SiteDefinition site;
  site.address = server.address();
  site.userName = site.password = "bench";
  site.webRoot = "many";
  // Defines the one site the window will offer. writeSites saves it, so the window can find it
  // when built.
  program.state<PublishState>().sites = {site};
  writeSites(program);
  SiteAssistantWindow window(program, PublishingSteps{});
  // The first call connects and reads the listing before timing starts. The 10 000 rows are
  // checked once here. The call after the loop disconnects.
  window.connectOrDisconnect();
  if (window.remoteFilesList->topLevelItemCount() != 10000) state.SkipWithError("listing incomplete");
  // Each round clicks Refresh, which reads the listing again and shows it in the window.
  for (auto _ : state) window.remoteButtons[SiteAssistantWindow::Refresh]->click();
  window.connectOrDisconnect();
}
BENCHMARK(BM_RemoteListingShown_10k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UploadTree_1000(benchmark::State& state) {
  Server server;
  QTemporaryDir local;
  // A directory given here must already contain "site". Otherwise 50 directories of 20 files are
  // built, 1 000 in all. Each file holds 5 000 bytes: a 42-byte line repeated 200 times is 8 400
  // bytes, then cut to 5 000.
  QString tree = qEnvironmentVariable("VT_SITE_BENCH_TREE");  // holds "site"
  if (tree.isEmpty()) {
    tree = local.path();
    const QByteArray block = QByteArray("<p>publishing benchmark line of text</p>\r\n").repeated(200).left(5000);
    for (int d = 0; d < 50; ++d) {
      // The width of 2 with '0' padding gives dir00 to dir49 and file00 to file19.
      const QString dir = tree + QStringLiteral("/site/dir%1").arg(d, 2, 10, QLatin1Char('0'));
      QDir().mkpath(dir);
      for (int f = 0; f < 20; ++f) {
        QFile file(dir + QStringLiteral("/file%1.txt").arg(f, 2, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(block);
      }
    }
  }
  QTemporaryDir home;
  bench::SilentPrompter prompter;
  Program program(home.path(), &prompter);
  FtpClient client;
  client.setHostAddress(server.address());
  client.setUserName("bench");
  client.setPassword("bench");
  QuietView view;
  SiteSession session(program, client, view);
  session.options.stripWebRoot = false;
  session.options.mode = PublishMode::Binary;
  session.changeLocalDirectory(tree);
  int run = 0;
  // Connecting and making a fresh /oursN directory happen with the clock paused. Each round thus
  // uploads into an empty directory, and only uploadTree is timed.
  for (auto _ : state) {
    state.PauseTiming();
    client.connect();
    client.makeDirectory(QStringLiteral("/ours%1").arg(run));
    client.changeDirectory(QStringLiteral("/ours%1").arg(run++));
    state.ResumeTiming();
    // "site" is resolved against the local directory set by changeLocalDirectory above.
    if (!session.uploadTree("site")) state.SkipWithError("upload failed");
  }
}
BENCHMARK(BM_UploadTree_1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
