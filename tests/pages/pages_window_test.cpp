// The image, anchor, Image Mapper and page creator commands in the real main
// window with real edit windows.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "assistants/image/image_dialogs.h"
#include "assistants/imagemap/image_map_dialog.h"
#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor_fixture.h"
#include "pages/page_creator_dialog.h"

namespace vt {
namespace {

// Both commands write at the selection or caret of the active edit window, and each records itself
// as the last command, so Repeat can write the same tag again.
TEST(PagesInTheMainWindow, ImageAndAnchorButtonsWriteAndRepeat) {
  test::EditorFixture f;
  // With the start template off the new document starts empty, so the texts below are exactly what
  // the commands wrote.
  f.program().options.insertStartTemplate = false;
  ASSERT_NE(newDocument(f.program(), &f.window()), nullptr);
  f.control()->setTextAll(QStringLiteral("see here"));
  // Offsets 4 to 8 cover "here", which the anchor then wraps.
  f.control()->setSelection(4, 8);

  f.prompter().onModal<TextEntryDialog>([](TextEntryDialog& d) {
    d.textEdit->setText(QStringLiteral("top"));
    d.okButton->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("Anchor")));
  EXPECT_EQ(f.control()->textAll(), "see <A NAME=\"top\">here</A>");
  EXPECT_EQ(editorState(f.program()).lastCommand.code, LastCommandAnchor);

  f.control()->setCaretOffset(0);
  f.prompter().onModal<ImageDialog>([](ImageDialog& d) {
    d.urlEdit->setText(QStringLiteral("pic.gif"));
    d.okButton->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("Image")));
  const QString tag = QStringLiteral("<IMG SRC=\"pic.gif\">\r\n");
  EXPECT_TRUE(f.control()->textAll().startsWith(tag));
  EXPECT_EQ(editorState(f.program()).lastCommand.code, LastCommandImage);

  // Repeat writes the same tag again at the caret.
  ASSERT_TRUE(f.run(QStringLiteral("CommandRepeat")));
  // Two copies at the start show that Repeat wrote the image tag a second time next to the first.
  EXPECT_TRUE(f.control()->textAll().startsWith(tag + tag));
}

// With no window open, the page creator opens its own edit window; the start template option is
// true before the run and after it.
TEST(PagesInTheMainWindow, PageCreatorOpensAPageWithoutTheStartTemplate) {
  test::EditorFixture f;
  ASSERT_TRUE(f.program().options.insertStartTemplate);
  ASSERT_EQ(f.active(), nullptr);
  f.prompter().onModal<PageCreatorDialog>([](PageCreatorDialog& d) {
    d.heading1Edit->setText(QStringLiteral("Links"));
    d.createPageButton->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("PageCreator")));
  ASSERT_NE(f.control(), nullptr);
  EXPECT_TRUE(f.control()->textAll().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n")));
  EXPECT_TRUE(f.control()->textAll().endsWith(QStringLiteral("<H1>Links</H1>\r\n</BODY>\r\n</HTML>\r\n")));
  EXPECT_TRUE(f.program().options.insertStartTemplate);

  // The Image Mapper opens from the edit window's menu.
  f.prompter().onModal<ImageMapDialog>([](ImageMapDialog& d) { EXPECT_EQ(d.windowTitle(), "Image Mapper"); });
  EXPECT_TRUE(f.run(QStringLiteral("ImageMap")));
}

}  // namespace
}  // namespace vt
