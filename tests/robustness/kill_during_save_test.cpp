// The editor killed in the middle of saving a large page: the file holds the
// old or the new text, never a mix and never nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "support/test_home.h"
#include "support/wait.h"

namespace {

QByteArray page(char mark, qsizetype bytes) {
  QByteArray line = "<P>Line of version " + QByteArray(1, mark) + " of a large page.</P>\r\n";
  QByteArray text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

TEST(KilledWhileSaving, TheFileIsTheOldOrTheNewTextNeverAMix) {
  vt::test::TestHome home;
  const QByteArray first = page('A', 24 << 20);
  const QByteArray second = page('B', 25 << 20);
  const QString a = home.writeFile("a.html", first);
  const QString b = home.writeFile("b.html", second);
  const QString target = home.writeFile("page.html", first);

  for (int round = 0; round < 3; ++round) {
    QProcess saver;
    saver.start(QStringLiteral(SAVE_LOOP_PATH), {target, a, b});
    ASSERT_TRUE(saver.waitForStarted(30000));
    // Wait until a few saves have started, then kill at a random point of the next one.
    const QByteArray wanted = "saving " + QByteArray::number(1 + round % 2) + "\n";
    QByteArray out;
    vt::test::waitUntil(
        [&] {
          out += saver.readAllStandardOutput();
          return out.contains(wanted) || saver.state() != QProcess::Running;
        },
        60000);
    ASSERT_EQ(saver.state(), QProcess::Running) << saver.readAllStandardError().constData();
    ASSERT_TRUE(out.contains(wanted));
    // Not a wait for anything: the kill lands at a random moment of that save.
    QThread::msleep(QRandomGenerator::global()->bounded(200));
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished(30000));

    const QByteArray now = home.readFile(target);
    EXPECT_TRUE(now == first || now == second)
        << "round " << round << ": " << now.size() << " bytes, neither version";
  }
}

}  // namespace
