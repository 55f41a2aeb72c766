// Publishing: uploads to a local FTP server (started here) and the reference
// scan of a large page.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "publish/ftp_client.h"
#include "publish/publish_paths.h"
#include "publish/publisher.h"
#include "settings/program.h"
#include "silent_prompter.h"

namespace {

using namespace vt;

// pyftpdlib on 127.0.0.1 and a free port, for the length of one benchmark.
class BenchServer {
 public:
  // Runs python3 on the script named by VT_FTP_TEST_SERVER, serving `m_root`. It waits up to 30 s
  // for the start, then reads output until a newline arrives or 30 s pass without output.
  explicit BenchServer(bool noDelay) {
    const QString script = QStringLiteral(VT_FTP_TEST_SERVER);
    QStringList args{script, "--root", m_root.path(),
                     "--user", "bench", "--password", "bench"};
    if (noDelay) args << "--nodelay";
    m_process.start("/usr/bin/python3", args);
    m_process.waitForStarted(30000);
    QByteArray out;
    while (!out.contains('\n') && m_process.waitForReadyRead(30000)) out += m_process.readAllStandardOutput();
    // For example "PORT 2121\n" gives mid(5) "2121\n", which trimmed is 2121. Any other first line
    // leaves `m_port` at 0, so `ok()` is false.
    if (out.startsWith("PORT ")) m_port = out.mid(5).trimmed().toInt();
  }
  // The destructor kills the server and waits for it. Only then are the members destroyed:
  // `m_process` first, then `m_root` with its files.
  ~BenchServer() {
    m_process.kill();
    m_process.waitForFinished(5000);
  }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
  bool ok() const { return m_port > 0; }

 private:
  QTemporaryDir m_root;
  QProcess m_process;
  int m_port = 0;
};

// Discards all progress, so no painting enters the upload timing.
class NoView : public PublishView {
 public:
  void setBytesText(const QString&) override {}
  void setPercent(int) override {}
};

// 1 000 files of 5 KB in 50 directories, as Quick Publish uploads them (text
// files stripped of the web root, one MKD per new directory), on one
// connection. Arguments: EPSV on/off, TCP_NODELAY on the server's side.
void BM_PublishFiles_1000(benchmark::State& state) {
  const bool epsv = state.range(0) != 0;
  const bool serverNoDelay = state.range(1) != 0;
  QTemporaryDir home;
  const QString web = home.path() + "/web/";
  // The 42-character line repeated 200 times is 8400 characters; left(5000) makes each file
  // exactly 5000 bytes.
  const QByteArray block = QByteArray("<p>publishing benchmark line of text</p>\r\n").repeated(200).left(5000);
  QStringList files;
  // 50 directories of 20 files give the 1 000 paths.
  for (int d = 0; d < 50; ++d) {
    QDir().mkpath(web + QStringLiteral("dir%1").arg(d));
    for (int f = 0; f < 20; ++f) {
      const QString path = web + QStringLiteral("dir%1/file%2.txt").arg(d).arg(f);
      QFile out(path);
      out.open(QIODevice::WriteOnly);
      out.write(block);
      files << path;
    }
  }
  bench::SilentPrompter prompter;
  Program program(home.path(), &prompter);
  program.options.webRoot = web;
  for (auto _ : state) {
    // The server start and client setup are untimed. Each iteration uploads into a new, empty
    // server root.
    state.PauseTiming();
    BenchServer server(serverNoDelay);
    if (!server.ok()) {
      state.SkipWithError("no FTP server");
      return;
    }
    FtpClient client;
    client.setUseEpsv(epsv);
    NoView view;
    Publisher publisher(program, client, view);
    publisher.setConnection({"Bench", server.address(), "bench", "bench", ""});
    state.ResumeTiming();
    // A failed connect or upload skips the run and returns at once, leaving no partial figures.
    if (!publisher.connect()) {
      state.SkipWithError("no connection");
      return;
    }
    for (const QString& file : files)
      if (!publisher.uploadFile(file, remotePathFor(file, web, "", true, true))) {
        state.SkipWithError("upload failed");
        return;
      }
    publisher.disconnect();
  }
  // Items are files uploaded per iteration.
  state.SetItemsProcessed(state.iterations() * files.size());
}
// Each argument pair runs once: EPSV on and off with the server's delay, then EPSV on with
// TCP_NODELAY.
BENCHMARK(BM_PublishFiles_1000)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

// A 5 MB page full of tags and references.
void BM_FindReferencedFiles_5MB(benchmark::State& state) {
  QString page;
  int i = 0;
  // Rows are added until the page reaches 5 MiB characters. The moduli 500, 300 and 700 make the
  // same references recur, so most of them are duplicates.
  while (page.size() < 5 * 1024 * 1024) {
    page += QStringLiteral("<TR><TD BACKGROUND=\"img/b%1.gif\"><A HREF='page%2.htm#x' TITLE=\"t\">text %3</A>"
                           "<IMG SRC=\"/pics/p%4.jpg\" WIDTH=10 ALT=\"a picture\"> &amp; more text</TD></TR>\r\n")
                .arg(i % 500)
                .arg(i % 300)
                .arg(i)
                .arg(i % 700);
    ++i;
  }
  for (auto _ : state) {
    const ReferencedFiles refs = findReferencedFiles(page, "/home/ann/WebRoot/a/p.htm", "/home/ann/WebRoot/");
    benchmark::DoNotOptimize(refs);
  }
  // Bytes are counted as characters × 2, the UTF-16 size of the QString.
  state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_FindReferencedFiles_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
