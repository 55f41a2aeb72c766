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

TEST(PagesInTheMainWindow, ImageAndAnchorButtonsWriteAndRepeat) {
  test::EditorFixture f;
  f.program().Options.InsertStartTemplate = false;
  ASSERT_NE(NewDocument(f.program(), &f.window()), nullptr);
  f.control()->setTextAll(QStringLiteral("see here"));
  f.control()->setSelection(4, 8);

  f.prompter().onModal<frmTextEntry>([](frmTextEntry& d) {
    d.Text1->setText(QStringLiteral("top"));
    d.Command1->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("cmdAnchor")));
  EXPECT_EQ(f.control()->TextAll(), "see <A NAME=\"top\">here</A>");
  EXPECT_EQ(editorState(f.program()).LastCommand.code, LastCommandAnchor);

  f.control()->setCaretOffset(0);
  f.prompter().onModal<frmImageEntry>([](frmImageEntry& d) {
    d.txtURL->setText(QStringLiteral("pic.gif"));
    d.cmdOK->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("cmdImage")));
  const QString tag = QStringLiteral("<IMG SRC=\"pic.gif\">\r\n");
  EXPECT_TRUE(f.control()->TextAll().startsWith(tag));
  EXPECT_EQ(editorState(f.program()).LastCommand.code, LastCommandImage);

  // Repeat writes the same tag again at the caret.
  ASSERT_TRUE(f.run(QStringLiteral("mnuCmdRepeat")));
  EXPECT_TRUE(f.control()->TextAll().startsWith(tag + tag));
}

TEST(PagesInTheMainWindow, PageCreatorOpensAPageWithoutTheStartTemplate) {
  test::EditorFixture f;
  ASSERT_TRUE(f.program().Options.InsertStartTemplate);
  ASSERT_EQ(f.active(), nullptr);
  f.prompter().onModal<frmAutoPageCreate>([](frmAutoPageCreate& d) {
    d.txtHeading1->setText(QStringLiteral("Links"));
    d.cmdCreatePage->click();
  });
  ASSERT_TRUE(f.run(QStringLiteral("mnuUrlAutoCreateBrowserPage")));
  ASSERT_NE(f.control(), nullptr);
  EXPECT_TRUE(f.control()->TextAll().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n")));
  EXPECT_TRUE(f.control()->TextAll().endsWith(QStringLiteral("<H1>Links</H1>\r\n</BODY>\r\n</HTML>\r\n")));
  EXPECT_TRUE(f.program().Options.InsertStartTemplate);

  // The Image Mapper opens from the edit window's menu.
  f.prompter().onModal<frmQMAP>([](frmQMAP& d) { EXPECT_EQ(d.windowTitle(), "Image Mapper"); });
  EXPECT_TRUE(f.run(QStringLiteral("mnuImageMap")));
}

}  // namespace
}  // namespace vt
