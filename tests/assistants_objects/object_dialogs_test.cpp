// The object, applet, embed and script dialogs, the parameter editor and the
// class-id chooser, driven through their controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "assistants/common/collapse_button.h"
#include "assistants/image/image_dialogs.h"
#include "assistants/objects/object_dialogs.h"
#include "assistants_table/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

QString Doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  Program& program() { return tp.program(); }
  ObjectsState& state() { return ObjectsStateOf(tp.program()); }
  frmObjects* object() {
    ShowObjectDialog(program(), host);
    return state().objectDialog;
  }
};

TEST(ObjectDialog, ExampleWithAndWithoutSelectionAndTheMemory) {
  Fixture f;
  frmObjects* d = f.object();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Object tag"));
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(d->cmdResize->collapsed());
  EXPECT_FALSE(d->lowerPanel->isVisible());
  EXPECT_TRUE(d->optFullPath[1]->isChecked());
  EXPECT_TRUE(d->chkConvertToLowerCase->isChecked());
  EXPECT_TRUE(d->optObjAlignment[0]->isChecked());
  EXPECT_EQ(d->comCodeType->count(), 20);
  EXPECT_EQ(d->lstURLPrefixes->count(), 5);
  d->cmdResize->click();
  EXPECT_TRUE(d->lowerPanel->isVisible());

  d->txtID->setText(QStringLiteral("clock1"));
  d->chkUseDeclare->setChecked(true);
  d->txtClassID->setText(QStringLiteral("clsid:D27CDB6E-AE6D-11CF-96B8-444553540000"));
  d->txtObjWidth->setText(QStringLiteral("100"));
  const QString start = QStringLiteral(
      "<OBJECT DECLARE\r\n    ID=\"clock1\"\r\n    CLASSID=\"clsid:D27CDB6E-AE6D-11CF-96B8-444553540000\"\r\n"
      "    WIDTH=100\r\n>\r\n");
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), start + QStringLiteral("|</OBJECT>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_TRUE(d->unloaded());

  d = f.object();
  EXPECT_TRUE(d->cmdResize->collapsed());
  EXPECT_EQ(d->txtID->text(), QStringLiteral("clock1"));
  EXPECT_TRUE(d->chkUseDeclare->isChecked());
  f.host.setDocument(QStringLiteral("x<B>sel</B>y"), 1, 11);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("x") + start + QStringLiteral("<B>sel</B>|</OBJECT>\r\ny"));

  // Reset defaults empties the boxes and selects Bottom again.
  d = f.object();
  d->optObjAlignment[4]->setChecked(true);
  d->cmdReset->click();
  EXPECT_TRUE(d->txtID->text().isEmpty());
  EXPECT_FALSE(d->chkUseDeclare->isChecked());
  EXPECT_TRUE(d->optObjAlignment[0]->isChecked());
  d->cmdClose->click();
  EXPECT_EQ(f.state().object.alignment, 0);
}

TEST(ObjectDialog, PrefixesGoToTheLastClickedBox) {
  Fixture f;
  frmObjects* d = f.object();
  d->txtClassID->setText(QStringLiteral("x"));
  d->txtClassID->setCursorPosition(0);
  d->prefixes->choose(1);
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("HTTP://x"));

  d->txtDataURL->setText(QStringLiteral("movie.avi"));
  QTest::mouseClick(d->txtDataURL, Qt::LeftButton);
  d->txtDataURL->setSelection(0, 5);
  d->prefixes->choose(4);
  EXPECT_EQ(d->txtDataURL->text(), QStringLiteral("FILE://.avi"));
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("HTTP://x"));
}

TEST(ObjectDialog, BrowsesWriteFileReferences) {
  Fixture f;
  frmObjects* d = f.object();
  f.tp->Options.UseForwardSlashes = true;
  f.tp.prompter().answer(QStringLiteral("/Web/Pages/Start.HTML"));
  d->cmdBrowseForCodeBase->click();
  EXPECT_EQ(d->txtCodeBase->text(), QStringLiteral("start.html"));
  d->optFullPath[0]->setChecked(true);
  d->chkConvertToLowerCase->setChecked(false);
  f.tp.prompter().answer(QStringLiteral("C:\\Clips\\Intro.AVI"));
  d->cmdBrowseForData->click();
  EXPECT_EQ(d->txtDataURL->text(), QStringLiteral("C:/Clips/Intro.AVI"));
  f.tp.prompter().answer(test::Cancel{});
  d->cmdBrowseForData->click();
  EXPECT_EQ(d->txtDataURL->text(), QStringLiteral("C:/Clips/Intro.AVI"));
}

TEST(ObjectDialog, ClassIdBrowseGoesThroughThePreview) {
  Fixture f;
  frmObjects* d = f.object();
  EXPECT_TRUE(d->chkPreview->isChecked());
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString file = f.tp.home().path(QStringLiteral("Clock.PNG"));
  ASSERT_TRUE(picture.save(file, "PNG"));
  f.tp.prompter().answer(file);
  bool previewed = false;
  f.tp.prompter().onModal<frmImagePreview>([&previewed](frmImagePreview& preview) {
    previewed = true;
    preview.cmdOK->click();
  });
  d->cmdBrowseForClassID->click();
  EXPECT_TRUE(previewed);
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("clock.png"));

  // Cancel in the preview ends the browse.
  d->txtClassID->clear();
  f.tp.prompter().answer(file);
  f.tp.prompter().onModal<frmImagePreview>([](frmImagePreview& preview) { preview.reject(); });
  d->cmdBrowseForClassID->click();
  EXPECT_TRUE(d->txtClassID->text().isEmpty());
}

TEST(ClassIdChooser, ChoosesAGuidAndKeepsTheListWithoutDoubling) {
  Fixture f;
  frmObjects* d = f.object();
  int firstCount = 0;
  f.tp.prompter().onModal<frmClsid>([&firstCount](frmClsid& chooser) {
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Controls and Insertable Objects"));
    EXPECT_TRUE(chooser.cmdOK->isEnabled());
    firstCount = chooser.lstNames->count();
    EXPECT_EQ(chooser.lstNames->item(0)->text(), QStringLiteral("Shockwave Flash Object"));
    chooser.lstNames->setCurrentRow(0);
    chooser.cmdOK->click();
  });
  d->cmdInsClsid->click();
  EXPECT_GT(firstCount, 10);
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("clsid:D27CDB6E-AE6D-11CF-96B8-444553540000"));

  for (int round = 0; round < 2; ++round) {
    int count = 0;
    f.tp.prompter().onModal<frmClsid>([&count](frmClsid& chooser) {
      count = chooser.lstNames->count();
      chooser.cmdOK->click();  // nothing selected: an empty id
    });
    d->cmdInsClsid->click();
    EXPECT_EQ(count, firstCount);
  }
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("clsid:"));

  f.tp.prompter().onModal<frmClsid>([](frmClsid& dialog) { dialog.cmdCancel->click(); });
  d->txtClassID->setText(QStringLiteral("kept"));
  d->cmdInsClsid->click();
  EXPECT_EQ(d->txtClassID->text(), QStringLiteral("kept"));
}

TEST(ParameterEditor, ButtonsAndTheirMessages) {
  Fixture f;
  frmDefParams editor(f.program(), nullptr);
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Parameters"));
  EXPECT_EQ(editor.comValueType->count(), 4);
  EXPECT_EQ(editor.comParamType->count(), 20);
  auto lastMessage = [&f] { return f.tp.prompter().last().text; };

  editor.lstParams->itemDoubleClicked(nullptr);
  EXPECT_EQ(lastMessage(), QStringLiteral("There are no items to edit."));
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Parameters"));
  EXPECT_EQ(f.tp.prompter().last().icon, MsgIcon::Information);
  editor.cmdReplace->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("There is nothing to replace."));
  editor.cmdAppend->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please define a name for the parameter"));

  editor.txtName->setText(QStringLiteral("autostart"));
  editor.txtValue->setText(QStringLiteral("true"));
  editor.comValueType->setCurrentIndex(2);
  editor.cmdInsert->click();  // an empty list takes it first
  ASSERT_EQ(editor.lstParams->count(), 1);
  EXPECT_EQ(editor.lstParams->item(0)->text(), QStringLiteral("<PARAM NAME=autostart REF VALUE=\"true\">"));
  EXPECT_EQ(editor.txtName->text(), QStringLiteral("autostart"));

  editor.lstParams->clearSelection();
  editor.lstParams->setCurrentRow(-1);
  const int shown = f.tp.prompter().count();
  editor.txtName->setText(QStringLiteral("loop"));
  editor.comValueType->setCurrentIndex(0);
  editor.txtValue->clear();
  editor.cmdInsert->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please select a list item to indicate where the text should be inserted."));
  EXPECT_EQ(f.tp.prompter().count(), shown + 1);
  EXPECT_EQ(editor.lstParams->count(), 1);
  editor.cmdAppend->click();
  editor.cmdDelete->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please select a list item to delete."));

  // Replace the first line with what the boxes hold; a double click fills them back.
  editor.lstParams->setCurrentRow(0);
  editor.cmdReplace->click();
  EXPECT_EQ(editor.lstParams->item(0)->text(), QStringLiteral("<PARAM NAME=loop>"));
  editor.lstParams->setCurrentRow(1);
  editor.editSelected();
  EXPECT_EQ(editor.txtName->text(), QStringLiteral("loop"));

  // Delete asks; Cancel keeps, OK removes; the last line leaves nothing selected.
  editor.lstParams->setCurrentRow(1);
  f.tp.prompter().answer(MsgResult::Cancel);
  editor.cmdDelete->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Delete list item?"));
  EXPECT_EQ(f.tp.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(editor.lstParams->count(), 2);
  f.tp.prompter().answer(MsgResult::OK);
  editor.cmdDelete->click();
  EXPECT_EQ(editor.lstParams->count(), 1);
  EXPECT_TRUE(editor.lstParams->selectedItems().isEmpty());

  editor.cmdOK->click();
  EXPECT_FALSE(editor.cancelled);
  EXPECT_EQ(editor.parameters, QStringList{QStringLiteral("<PARAM NAME=loop>")});
}

TEST(ParameterEditor, ConfirmedParametersGoIntoTheObject) {
  Fixture f;
  frmObjects* d = f.object();
  f.tp.prompter().onModal<frmDefParams>([](frmDefParams& editor) {
    editor.txtName->setText(QStringLiteral("Src"));
    editor.txtValue->setText(QStringLiteral("a.swf"));
    editor.cmdAppend->click();
    editor.cmdOK->click();
  });
  d->cmdDefParams->click();
  EXPECT_EQ(d->parameterList, QStringList{QStringLiteral("<PARAM NAME=Src VALUE=\"a.swf\">")});
  f.tp.prompter().onModal<frmDefParams>([](frmDefParams& dialog) { dialog.cmdCancel->click(); });
  d->cmdDefParams->click();
  EXPECT_EQ(d->parameterList.size(), 1);
  f.tp->Options.LowerCaseFlag = true;
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<object\r\n>\r\n<PARAM NAME=Src VALUE=\"a.swf\">\r\n|</object>\r\n"));
}

TEST(AppletDialog, CodeOnlyBrowseAndMemory) {
  Fixture f;
  ShowAppletDialog(f.program(), f.host);
  frmAppletTag* d = f.state().appletDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Applet tag"));
  EXPECT_FALSE(d->isModal());
  EXPECT_TRUE(d->chkIncludeBase->isChecked());
  f.tp.prompter().answer(QStringLiteral("/Java/Applets/Clock.CLASS"));
  d->cmdBrowseForCode->click();
  EXPECT_EQ(f.tp.prompter().last().file.filter, QStringLiteral("Applet Files (*.class)|*.class|All Files (*.*)|*.*"));
  EXPECT_EQ(d->txtCode->text(), QStringLiteral("clock.class"));
  EXPECT_EQ(d->txtCodeBase->text(), QStringLiteral("/java/applets/"));
  d->txtCodeBase->clear();
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<APPLET\r\n    CODE=\"clock.class\"\r\n>\r\n|</APPLET>\r\n"));

  ShowAppletDialog(f.program(), f.host);
  d = f.state().appletDialog;
  EXPECT_EQ(d->txtCode->text(), QStringLiteral("clock.class"));
  d->cmdReset->click();
  EXPECT_TRUE(d->txtCode->text().isEmpty());
  d->cmdClose->click();
  EXPECT_TRUE(f.state().applet.code.isEmpty());
}

TEST(EmbedDialog, OptionalParametersPaletteAndBrowse) {
  Fixture f;
  ShowEmbedDialog(f.program(), f.host);
  frmEmbed* d = f.state().embedDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Embed Tag"));
  EXPECT_TRUE(d->optPalette[0]->isChecked());
  EXPECT_FALSE(d->chkPalette->isChecked());
  f.tp.prompter().answer(QStringLiteral("/Media/Song.MID"));
  d->cmdBrowseForSrc->click();
  EXPECT_EQ(d->txtSrcURL->text(), QStringLiteral("/media/song.mid"));
  d->txtParameters->setPlainText(QStringLiteral("autostart=true\n   \n"));
  d->txtWidth->setText(QStringLiteral(" 2 "));
  d->chkPalette->setChecked(true);
  d->optPalette[1]->setChecked(true);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<EMBED\r\n    SRC=\"/media/song.mid\"\r\n    WIDTH=2\r\n"
                                        "    PALETTE=BACKGROUND\r\n    autostart=true\r\n>\r\n|"));
  ShowEmbedDialog(f.program(), f.host);
  d = f.state().embedDialog;
  EXPECT_EQ(d->txtWidth->text(), QStringLiteral("2"));
  EXPECT_TRUE(d->optPalette[1]->isChecked());
  d->cmdReset->click();
  EXPECT_TRUE(d->txtParameters->toPlainText().isEmpty());
  EXPECT_TRUE(d->optPalette[0]->isChecked());
  d->cmdClose->click();
}

TEST(ScriptDialog, CommentsLeaveTheCaretOnTheEmptyLine) {
  Fixture f;
  ShowScriptDialog(f.program(), f.host);
  frmScriptTag* d = f.state().scriptDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Script tag"));
  EXPECT_TRUE(d->optLanguage[0]->isChecked());
  EXPECT_TRUE(d->chkIncludeComments->isChecked());
  d->optLanguage[3]->setChecked(true);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<SCRIPT>\r\n<!-- Script starts here ----\r\n|\r\n"
                                        "---- Script ends here -->\r\n</SCRIPT>\r\n"));
  ShowScriptDialog(f.program(), f.host);
  d = f.state().scriptDialog;
  EXPECT_TRUE(d->optLanguage[3]->isChecked());
  d->optLanguage[1]->setChecked(true);
  d->chkIncludeComments->setChecked(false);
  f.host.setDocument(QStringLiteral("go();"), 0, 5);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<SCRIPT LANGUAGE=JSCRIPT>\r\ngo();|</SCRIPT>\r\n"));
}

}  // namespace
}  // namespace vt
