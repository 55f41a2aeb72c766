// A page that another program truncates while the editor opens it: the open
// gets the text as far as it was read, or reports an error, and the editor lives.

#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <thread>
#include <unistd.h>

#include "editor/documents.h"
#include "editor_fixture.h"

using namespace vt;

namespace {

TEST(FileChangingWhileOpening, TruncatedDuringTheOpenGivesTheTextReadSoFar) {
  test::EditorFixture f;
  f.program().options.autoBackup = false;
  QByteArray line = "<P>A line of a large generated page, all of it plain ASCII.</P>\r\n";
  QByteArray content;
  content.reserve(32 << 20);
  while (content.size() < (32 << 20)) content += line;
  const QString path = f.home().path("page.html");
  const QByteArray name = QFile::encodeName(path);

  // Truncations at different moments of the open, as a generator rewriting the page would.
  for (int delayMs : {0, 1, 3, 6, 10, 15, 25, 40, 60, 100}) {
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(content), content.size());
    }
    std::thread truncator([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      ASSERT_EQ(::truncate(name.constData(), 0), 0);
    });
    EditWindow* w = openDocument(f.program(), &f.window(), path, false);
    truncator.join();
    if (!w) {
      // A reported error is fine, as long as it was reported.
      ASSERT_GT(f.prompter().count(), 0) << delayMs;
      EXPECT_EQ(f.prompter().last().title, "File Error") << delayMs;
      f.prompter().clear();
      continue;
    }
    const QByteArray text = w->editControl()->textAll().toUtf8();
    EXPECT_TRUE(content.startsWith(text)) << delayMs << " ms: " << text.size() << " bytes";
    w->setModified(false);
    w->parentWidget()->close();
    f.settle();
  }
}

}  // namespace
