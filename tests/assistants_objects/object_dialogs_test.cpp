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
#include "assistants/common/kept_window.h"
#include "assistants/objects/object_dialogs.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// Joins the text before and after the caret with "|", so one comparison checks both the document
// text and where the caret ended up.
QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// Each test gets a fresh program, a fake host and one kept window per dialog type. state() reads
// the objects state held by the program, which keeps the dialog values after a dialog closes or
// unloads.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  Program& program() { return tp.program(); }
  ObjectsState& state() { return objectsStateOf(tp.program()); }
  KeptWindow<ObjectDialog> objectDialog;
  KeptWindow<AppletDialog> appletDialog;
  KeptWindow<EmbedDialog> embedDialog;
  KeptWindow<ScriptDialog> scriptDialog;
  // Shows the dialog through showObjectDialog on every call, so a reopened dialog is filled from
  // what the last one left in the program state. Callers assert on the returned pointer before
  // using it.
  ObjectDialog* object() {
    showObjectDialog(objectDialog, program(), host);
    return objectDialog.get();
  }
};

TEST(ObjectDialog, ExampleWithAndWithoutSelectionAndTheMemory) {
  Fixture f;
  ObjectDialog* d = f.object();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Object tag"));
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(d->resizeButton->collapsed());
  EXPECT_FALSE(d->lowerPanel->isVisible());
  EXPECT_TRUE(d->fullPathRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->convertToLowerCaseCheckBox->isChecked());
  EXPECT_TRUE(d->objAlignmentRadioButtons[0]->isChecked());
  // The type combo has 20 entries, as many as mimeTypes() returns in the tag tests, and the url
  // prefix combo has five.
  EXPECT_EQ(d->comCodeType->count(), 20);
  EXPECT_EQ(d->urlPrefixesCombo->count(), 5);
  // The lower panel starts collapsed and hidden; one click on the resize button shows it.
  d->resizeButton->click();
  EXPECT_TRUE(d->lowerPanel->isVisible());

  d->idEdit->setText(QStringLiteral("clock1"));
  d->useDeclareCheckBox->setChecked(true);
  d->classIDEdit->setText(QStringLiteral("clsid:D27CDB6E-AE6D-11CF-96B8-444553540000"));
  d->objWidthEdit->setText(QStringLiteral("100"));
  const QString start = QStringLiteral(
      "<OBJECT DECLARE\r\n    ID=\"clock1\"\r\n    CLASSID=\"clsid:D27CDB6E-AE6D-11CF-96B8-444553540000\"\r\n"
      "    WIDTH=100\r\n>\r\n");
  // Apply with nothing selected inserts the start tag and leaves the caret before the end tag. It
  // also brings the host's painting-off depth back to 0 and unloads the dialog.
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), start + QStringLiteral("|</OBJECT>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_TRUE(d->unloaded());

  // On reopen the fields are restored but the panel is collapsed again, so the expansion is not
  // kept in the state.
  d = f.object();
  EXPECT_TRUE(d->resizeButton->collapsed());
  EXPECT_EQ(d->idEdit->text(), QStringLiteral("clock1"));
  EXPECT_TRUE(d->useDeclareCheckBox->isChecked());
  // Selecting offsets 1 to 11 covers "<B>sel</B>". Apply then wraps that text, putting the caret
  // after it and before the end tag, with "x" and "y" untouched around it.
  f.host.setDocument(QStringLiteral("x<B>sel</B>y"), 1, 11);
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("x") + start + QStringLiteral("<B>sel</B>|</OBJECT>\r\ny"));

  // Reset defaults empties the boxes and selects Bottom again.
  d = f.object();
  d->objAlignmentRadioButtons[4]->setChecked(true);
  d->resetButton->click();
  EXPECT_TRUE(d->idEdit->text().isEmpty());
  EXPECT_FALSE(d->useDeclareCheckBox->isChecked());
  EXPECT_TRUE(d->objAlignmentRadioButtons[0]->isChecked());
  // Close after the reset writes alignment 0, the Bottom choice, back into the shared state.
  d->closeButton->click();
  EXPECT_EQ(f.state().object.alignment, 0);
}

// A prefix goes into whichever box was clicked last, at its caret or over its selection.
TEST(ObjectDialog, PrefixesGoToTheLastClickedBox) {
  Fixture f;
  ObjectDialog* d = f.object();
  d->classIDEdit->setText(QStringLiteral("x"));
  d->classIDEdit->setCursorPosition(0);
  d->prefixes->choose(1);
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("HTTP://x"));

  d->dataURLEdit->setText(QStringLiteral("movie.avi"));
  QTest::mouseClick(d->dataURLEdit, Qt::LeftButton);
  d->dataURLEdit->setSelection(0, 5);
  d->prefixes->choose(4);
  EXPECT_EQ(d->dataURLEdit->text(), QStringLiteral("FILE://.avi"));
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("HTTP://x"));
}

// A browsed file is shaped by the dialog's path options. The defaults (file name only, lower case)
// turn "/Web/Pages/Start.HTML" into "start.html". Full path with lower case off keeps the path,
// and forward slashes turn its backslashes into slashes. A cancelled prompt leaves the box
// unchanged.
TEST(ObjectDialog, BrowsesWriteFileReferences) {
  Fixture f;
  ObjectDialog* d = f.object();
  // The option is set after the dialog is open and still affects the second browse, so it is read
  // when the browse happens.
  f.tp->options.useForwardSlashes = true;
  f.tp.prompter().answer(QStringLiteral("/Web/Pages/Start.HTML"));
  d->browseForCodeBaseButton->click();
  EXPECT_EQ(d->codeBaseEdit->text(), QStringLiteral("start.html"));
  d->fullPathRadioButtons[0]->setChecked(true);
  d->convertToLowerCaseCheckBox->setChecked(false);
  f.tp.prompter().answer(QStringLiteral("C:\\Clips\\Intro.AVI"));
  d->browseForDataButton->click();
  EXPECT_EQ(d->dataURLEdit->text(), QStringLiteral("C:/Clips/Intro.AVI"));
  f.tp.prompter().answer(test::Cancel{});
  d->browseForDataButton->click();
  EXPECT_EQ(d->dataURLEdit->text(), QStringLiteral("C:/Clips/Intro.AVI"));
}

TEST(ObjectDialog, ClassIdBrowseGoesThroughThePreview) {
  Fixture f;
  ObjectDialog* d = f.object();
  EXPECT_TRUE(d->previewCheckBox->isChecked());
  // A real PNG file is written in the test home so the preview dialog has an image it can read.
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString file = f.tp.home().path(QStringLiteral("Clock.PNG"));
  ASSERT_TRUE(picture.save(file, "PNG"));
  f.tp.prompter().answer(file);
  bool previewed = false;
  // onModal runs this handler when an ImagePreviewDialog is shown modally, acting as the user.
  f.tp.prompter().onModal<ImagePreviewDialog>([&previewed](ImagePreviewDialog& preview) {
    previewed = true;
    preview.okButton->click();
  });
  d->browseForClassIDButton->click();
  EXPECT_TRUE(previewed);
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("clock.png"));

  // Cancel in the preview ends the browse.
  d->classIDEdit->clear();
  f.tp.prompter().answer(file);
  f.tp.prompter().onModal<ImagePreviewDialog>([](ImagePreviewDialog& preview) { preview.reject(); });
  d->browseForClassIDButton->click();
  EXPECT_TRUE(d->classIDEdit->text().isEmpty());
}

// The first OK with row 0 chosen fills in "clsid:" followed by that row's id. Later openings check
// that the list length stays the same, so reopening the chooser does not add the entries again.
TEST(ClassIdChooser, ChoosesAGuidAndKeepsTheListWithoutDoubling) {
  Fixture f;
  ObjectDialog* d = f.object();
  int firstCount = 0;
  f.tp.prompter().onModal<ClassIdDialog>([&firstCount](ClassIdDialog& chooser) {
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Controls and Insertable Objects"));
    EXPECT_TRUE(chooser.okButton->isEnabled());
    // The count is kept so later openings can be compared with it.
    firstCount = chooser.namesList->count();
    EXPECT_EQ(chooser.namesList->item(0)->text(), QStringLiteral("Shockwave Flash Object"));
    chooser.namesList->setCurrentRow(0);
    chooser.okButton->click();
  });
  d->insClsidButton->click();
  EXPECT_GT(firstCount, 10);
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("clsid:D27CDB6E-AE6D-11CF-96B8-444553540000"));

  for (int round = 0; round < 2; ++round) {
    int count = 0;
    f.tp.prompter().onModal<ClassIdDialog>([&count](ClassIdDialog& chooser) {
      count = chooser.namesList->count();
      chooser.okButton->click();  // nothing selected: an empty id
    });
    d->insClsidButton->click();
    EXPECT_EQ(count, firstCount);
  }
  // With no row chosen, OK gives an empty id, so only the "clsid:" prefix is written.
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("clsid:"));

  // Cancel in the chooser leaves the class id box as it was.
  f.tp.prompter().onModal<ClassIdDialog>([](ClassIdDialog& dialog) { dialog.cancelButton->click(); });
  d->classIDEdit->setText(QStringLiteral("kept"));
  d->insClsidButton->click();
  EXPECT_EQ(d->classIDEdit->text(), QStringLiteral("kept"));
}

TEST(ParameterEditor, ButtonsAndTheirMessages) {
  Fixture f;
  ObjectParametersDialog editor(f.program(), nullptr);
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Parameters"));
  EXPECT_EQ(editor.comValueType->count(), 4);
  EXPECT_EQ(editor.comParamType->count(), 20);
  // Each refused action shows an information message titled "Parameters"; this helper reads the
  // text of the latest one from the prompter.
  auto lastMessage = [&f] { return f.tp.prompter().last().text; };

  // A double click with a null item, meaning there is no row, reports that there is nothing to
  // edit.
  editor.paramsList->itemDoubleClicked(nullptr);
  EXPECT_EQ(lastMessage(), QStringLiteral("There are no items to edit."));
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Parameters"));
  EXPECT_EQ(f.tp.prompter().last().icon, MsgIcon::Information);
  editor.replaceButton->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("There is nothing to replace."));
  editor.appendButton->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please define a name for the parameter"));

  editor.nameEdit->setText(QStringLiteral("autostart"));
  editor.valueEdit->setText(QStringLiteral("true"));
  // Value type index 2 writes REF before VALUE. The boxes keep their text after the insert.
  editor.comValueType->setCurrentIndex(2);
  editor.insertButton->click();  // an empty list takes it first
  ASSERT_EQ(editor.paramsList->count(), 1);
  EXPECT_EQ(editor.paramsList->item(0)->text(), QStringLiteral("<PARAM NAME=autostart REF VALUE=\"true\">"));
  EXPECT_EQ(editor.nameEdit->text(), QStringLiteral("autostart"));

  // With no current row, insert into a list that is not empty refuses with exactly one message and
  // adds nothing. Append then adds "loop" as row 1, and delete without a selection refuses.
  editor.paramsList->clearSelection();
  editor.paramsList->setCurrentRow(-1);
  const int shown = f.tp.prompter().count();
  editor.nameEdit->setText(QStringLiteral("loop"));
  editor.comValueType->setCurrentIndex(0);
  editor.valueEdit->clear();
  editor.insertButton->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please select a list item to indicate where the text should be inserted."));
  EXPECT_EQ(f.tp.prompter().count(), shown + 1);
  EXPECT_EQ(editor.paramsList->count(), 1);
  editor.appendButton->click();
  editor.deleteButton->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Please select a list item to delete."));

  // Replace the first line with what the boxes hold; a double click fills them back.
  editor.paramsList->setCurrentRow(0);
  // The value is empty and type index 0 adds no keyword, so row 0 becomes "<PARAM NAME=loop>".
  editor.replaceButton->click();
  EXPECT_EQ(editor.paramsList->item(0)->text(), QStringLiteral("<PARAM NAME=loop>"));
  editor.paramsList->setCurrentRow(1);
  // editSelected fills the boxes back from row 1, the row a double click would use.
  editor.editSelected();
  EXPECT_EQ(editor.nameEdit->text(), QStringLiteral("loop"));

  // Delete asks; Cancel keeps, OK removes; the last line leaves nothing selected.
  editor.paramsList->setCurrentRow(1);
  // The prompter's answer goes to the next question: Cancel keeps both rows, then OK removes row
  // 1.
  f.tp.prompter().answer(MsgResult::Cancel);
  editor.deleteButton->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("Delete list item?"));
  EXPECT_EQ(f.tp.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(editor.paramsList->count(), 2);
  f.tp.prompter().answer(MsgResult::OK);
  editor.deleteButton->click();
  EXPECT_EQ(editor.paramsList->count(), 1);
  // Removing the last row leaves nothing selected, matching ParamStore::remove returning -1 in
  // that case.
  EXPECT_TRUE(editor.paramsList->selectedItems().isEmpty());

  // OK clears the cancelled flag and copies the rows into parameters.
  editor.okButton->click();
  EXPECT_FALSE(editor.cancelled);
  EXPECT_EQ(editor.parameters, QStringList{QStringLiteral("<PARAM NAME=loop>")});
}

// Lines confirmed in the editor become the object's parameterList, and a cancelled editor leaves
// that list as it was. On apply each line goes in after the start tag, followed by CRLF. The
// lower-case option lowers the tag names but not the parameter lines.
TEST(ParameterEditor, ConfirmedParametersGoIntoTheObject) {
  Fixture f;
  ObjectDialog* d = f.object();
  f.tp.prompter().onModal<ObjectParametersDialog>([](ObjectParametersDialog& editor) {
    editor.nameEdit->setText(QStringLiteral("Src"));
    editor.valueEdit->setText(QStringLiteral("a.swf"));
    editor.appendButton->click();
    editor.okButton->click();
  });
  d->defParamsButton->click();
  EXPECT_EQ(d->parameterList, QStringList{QStringLiteral("<PARAM NAME=Src VALUE=\"a.swf\">")});
  f.tp.prompter().onModal<ObjectParametersDialog>([](ObjectParametersDialog& dialog) { dialog.cancelButton->click(); });
  d->defParamsButton->click();
  EXPECT_EQ(d->parameterList.size(), 1);
  // The option is changed after the dialog was shown and still changes the output, so it is read
  // at apply time.
  f.tp->options.lowerCaseFlag = true;
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<object\r\n>\r\n<PARAM NAME=Src VALUE=\"a.swf\">\r\n|</object>\r\n"));
}

// Browsing for the code splits the chosen path: the file name goes to CODE and its directory to
// CODEBASE, both lowered. Clearing CODEBASE before apply leaves it out of the tag.
TEST(AppletDialog, CodeOnlyBrowseAndMemory) {
  Fixture f;
  showAppletDialog(f.appletDialog, f.program(), f.host);
  AppletDialog* d = f.appletDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Applet tag"));
  EXPECT_FALSE(d->isModal());
  EXPECT_TRUE(d->includeBaseCheckBox->isChecked());
  f.tp.prompter().answer(QStringLiteral("/Java/Applets/Clock.CLASS"));
  d->browseForCodeButton->click();
  // The filter pairs each description with its pattern, separated by "|".
  EXPECT_EQ(f.tp.prompter().last().file.filter, QStringLiteral("Applet Files (*.class)|*.class|All Files (*.*)|*.*"));
  EXPECT_EQ(d->codeEdit->text(), QStringLiteral("clock.class"));
  EXPECT_EQ(d->codeBaseEdit->text(), QStringLiteral("/java/applets/"));
  d->codeBaseEdit->clear();
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<APPLET\r\n    CODE=\"clock.class\"\r\n>\r\n|</APPLET>\r\n"));

  showAppletDialog(f.appletDialog, f.program(), f.host);
  d = f.appletDialog.get();
  EXPECT_EQ(d->codeEdit->text(), QStringLiteral("clock.class"));
  // Reset empties the box, and the following close stores that empty code in the shared state.
  d->resetButton->click();
  EXPECT_TRUE(d->codeEdit->text().isEmpty());
  d->closeButton->click();
  EXPECT_TRUE(f.state().applet.code.isEmpty());
}

// The source keeps its full path but is lowered. Blank parameter lines are dropped, and the width
// is trimmed. Palette radio 1 writes BACKGROUND once the palette box is checked. EMBED has no end
// tag, so the caret ends right after the text.
TEST(EmbedDialog, OptionalParametersPaletteAndBrowse) {
  Fixture f;
  showEmbedDialog(f.embedDialog, f.program(), f.host);
  EmbedDialog* d = f.embedDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Embed Tag"));
  EXPECT_TRUE(d->paletteRadioButtons[0]->isChecked());
  EXPECT_FALSE(d->paletteCheckBox->isChecked());
  f.tp.prompter().answer(QStringLiteral("/Media/Song.MID"));
  d->browseForSrcButton->click();
  EXPECT_EQ(d->srcURLEdit->text(), QStringLiteral("/media/song.mid"));
  d->parametersEdit->setPlainText(QStringLiteral("autostart=true\n   \n"));
  d->widthEdit->setText(QStringLiteral(" 2 "));
  d->paletteCheckBox->setChecked(true);
  d->paletteRadioButtons[1]->setChecked(true);
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<EMBED\r\n    SRC=\"/media/song.mid\"\r\n    WIDTH=2\r\n"
                                        "    PALETTE=BACKGROUND\r\n    autostart=true\r\n>\r\n|"));
  showEmbedDialog(f.embedDialog, f.program(), f.host);
  d = f.embedDialog.get();
  // The width was stored trimmed, so " 2 " comes back as "2".
  EXPECT_EQ(d->widthEdit->text(), QStringLiteral("2"));
  EXPECT_TRUE(d->paletteRadioButtons[1]->isChecked());
  d->resetButton->click();
  EXPECT_TRUE(d->parametersEdit->toPlainText().isEmpty());
  EXPECT_TRUE(d->paletteRadioButtons[0]->isChecked());
  d->closeButton->click();
}

// Radio 3 with an empty language writes a bare SCRIPT tag. With comments on, the caret sits on the
// empty line between the two comment lines, and the closing line uses "//".
TEST(ScriptDialog, CommentsLeaveTheCaretOnTheEmptyLine) {
  Fixture f;
  showScriptDialog(f.scriptDialog, f.program(), f.host);
  ScriptDialog* d = f.scriptDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Script tag"));
  EXPECT_TRUE(d->languageRadioButtons[1]->isChecked());  // JavaScript first
  EXPECT_TRUE(d->includeCommentsCheckBox->isChecked());
  d->languageRadioButtons[3]->setChecked(true);
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<SCRIPT>\r\n<!-- Script starts here ----\r\n|\r\n"
                                        "// ---- Script ends here -->\r\n</SCRIPT>\r\n"));
  showScriptDialog(f.scriptDialog, f.program(), f.host);
  d = f.scriptDialog.get();
  EXPECT_TRUE(d->languageRadioButtons[3]->isChecked());
  d->languageRadioButtons[1]->setChecked(true);
  d->includeCommentsCheckBox->setChecked(false);
  // Selecting all of "go();" (0 to 5) with comments off wraps the text directly, with the caret
  // before the end tag.
  f.host.setDocument(QStringLiteral("go();"), 0, 5);
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<SCRIPT LANGUAGE=JSCRIPT>\r\ngo();|</SCRIPT>\r\n"));
}

}  // namespace
}  // namespace vt
