// The form element dialogs: their rules between controls, the validation
// boxes, the list items, the template, the kept values and the three heights.

#include <gtest/gtest.h>

#include <QPointer>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>

#include "assistants/forms/form_dialogs.h"
#include "assistants/forms/form_small_dialogs.h"
#include "assistants/forms/form_tools.h"
#include "support/fake_host.h"
#include "support/test_home.h"
#include "support/wait.h"

namespace vt {
namespace {

using test::FakeHost;

// Shows the dialog at the given index and casts it to the expected type, which returns null if the
// type does not match. It then activates the window and waits for it, because the checks that
// follow a change of focus need an active window.
template <class Dialog>
Dialog* open(FormWindows& windows, int index) {
  windows.showDialog(index);
  auto* d = qobject_cast<Dialog*>(windows.dialog(index));
  if (d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
  }
  return d;
}

// Moves the focus from one box to another as the Tab key does, and waits until
// the check that follows the focus change has done what the test expects of it.
void tabTo(QWidget* to, const std::function<bool()>& checked) {
  to->setFocus(Qt::TabFocusReason);
  // waitUntil gives false on timeout, so a check that never runs is reported and the test goes on.
  EXPECT_TRUE(test::waitUntil(checked)) << "the check after leaving the box did not run";
}

// Width values that are zero, negative or not a number each give one critical message and keep the
// focus in the width box; a height of zero is refused only for a text area; Apply repeats the
// refusal, while Cancel closes without any message.
TEST(TextBoxDialog, WidthAndHeightBelowOneAreRefusedOnce) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  auto* d = open<TextInputDialog>(windows, 1);
  ASSERT_NE(d, nullptr);
  // Advanced mode shows the width and height boxes.
  d->setAdvanced(true);
  for (const char* value : {"0", "-4", "abc"}) {
    // The prompter is cleared on every pass so that the count covers only this value.
    tp.prompter().clear();
    d->inputWidthEdit->setFocus(Qt::TabFocusReason);
    d->inputWidthEdit->setText(QString::fromLatin1(value));
    tabTo(d->defaultEdit, [&] { return tp.prompter().count() > 0; });
    ASSERT_EQ(tp.prompter().count(), 1) << value;
    EXPECT_EQ(tp.prompter().last().text, QStringLiteral("Text width cannot be less than 1"));
    EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Form Assistant"));
    EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), d->inputWidthEdit) << value;
  }
  // The height is checked for text areas only.
  d->inputWidthEdit->setText(QStringLiteral("30"));
  tp.prompter().clear();
  d->inputHeightEdit->setText(QStringLiteral("0"));
  // Radio index 1 picks the text area, the only type whose height is checked.
  d->textInputTypeRadioButtons[1]->setChecked(true);
  d->inputHeightEdit->setFocus(Qt::TabFocusReason);
  tabTo(d->defaultEdit, [&] { return tp.prompter().count() > 0; });
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("Text height cannot be less than 1"));
  // Apply refuses while a box is wrong, and inserts nothing.
  tp.prompter().clear();
  d->applyTags();
  EXPECT_EQ(tp.prompter().messages(), QStringList{QStringLiteral("Text height cannot be less than 1")});
  EXPECT_EQ(host.text, QString());
  // Close is never held up: no box, and the record takes the default sizes.
  tp.prompter().clear();
  d->inputWidthEdit->setText(QStringLiteral("0"));
  // The QPointer becomes null once the dialog has been deleted, which is how the test sees the
  // deferred deletion.
  const QPointer<QWidget> alive(d);
  QTest::mouseClick(d->cancelButton, Qt::LeftButton);
  // Gone once its deferred deletion has run, after any work the close queued.
  EXPECT_TRUE(test::waitUntil([&] { return alive.isNull(); }));
  EXPECT_EQ(tp.prompter().count(), 0);
  const TextInputRecord& r = tp.program().state<FormRecords>().text;
  // The invalid width and height are not kept: the record holds 20 and 3, and the text area style
  // is still there.
  EXPECT_EQ(r.width, 20);
  EXPECT_EQ(r.height, 3);
  EXPECT_EQ(r.style, 1);
}

// Password forces the single-line type, hidden and password exclude each other, and
// caption-as-name copies a caption only when it is not blank.
TEST(TextBoxDialog, HiddenPasswordStyleAndCaptionAsName) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  auto* d = open<TextInputDialog>(windows, 1);
  ASSERT_NE(d, nullptr);
  d->setAdvanced(true);
  // Choosing the text area shows the multi-line frame in place of the single-line one.
  d->textInputTypeRadioButtons[1]->setChecked(true);
  EXPECT_FALSE(d->singleLineFrame->isVisible());
  EXPECT_TRUE(d->multiLineFrame->isVisible());
  d->passwordCheckBox->setChecked(true);
  EXPECT_TRUE(d->textInputTypeRadioButtons[0]->isChecked());
  EXPECT_TRUE(d->singleLineFrame->isVisible());
  EXPECT_FALSE(d->multiLineFrame->isVisible());
  d->hiddenCheckBox->setChecked(true);
  EXPECT_FALSE(d->passwordCheckBox->isChecked());
  d->passwordCheckBox->setChecked(true);
  EXPECT_FALSE(d->hiddenCheckBox->isChecked());

  // Checking takes a non-blank caption; leaving the caption box copies it again.
  d->captionEdit->setText(QStringLiteral("   "));
  d->variableNameEdit->setText(QStringLiteral("kept"));
  // The caption is only spaces, so ticking the box leaves the typed name in place.
  d->variableAsCaptionCheckBox->setChecked(true);
  EXPECT_EQ(d->variableNameEdit->text(), QStringLiteral("kept"));
  d->captionEdit->setFocus(Qt::TabFocusReason);
  d->captionEdit->setText(QStringLiteral("Email"));
  // Leaving the caption box copies the new caption into the name.
  tabTo(d->defaultEdit, [&] { return d->variableNameEdit->text() != QLatin1String("kept"); });
  EXPECT_EQ(d->variableNameEdit->text(), QStringLiteral("Email"));

  d->maxLengthEdit->setText(QStringLiteral("40"));
  // Caption position 2 puts the caption and a BR before the input, and end option 2 writes a P;
  // the caret is left before the P.
  d->captionPositionRadioButtons[2]->setChecked(true);
  d->endTagRadioButtons[2]->setChecked(true);
  d->applyTags();
  EXPECT_EQ(host.beforeCaret() + QLatin1Char('|') + host.afterCaret(),
            QStringLiteral("Email<BR><INPUT TYPE=\"PASSWORD\" NAME=\"Email\" SIZE=\"20\" "
                           "MAXLENGTH=\"40\">|<P>\r\n"));
}

TEST(ChoiceDialogs, CaptionAsValueAndKeptValues) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  // Index 3 is the check box kind.
  auto* d = open<ChoiceInputDialog>(windows, 3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind(), ChoiceKind::CheckBox);
  d->setAdvanced(true);
  d->captionEdit->setText(QStringLiteral("Yes please"));
  // Ticking the box copies the caption into the value at once.
  d->captionAsValueCheckBox->setChecked(true);
  EXPECT_EQ(d->valueEdit->text(), QStringLiteral("Yes please"));
  d->captionEdit->setFocus(Qt::TabFocusReason);
  d->captionEdit->setText(QStringLiteral("No thanks"));
  tabTo(d->nameEdit, [&] { return d->valueEdit->text() != QLatin1String("Yes please"); });
  EXPECT_EQ(d->valueEdit->text(), QStringLiteral("No thanks"));
  d->nameEdit->setText(QStringLiteral("answer"));
  // Caption position 1 puts the caption to the left of the input.
  d->captionPositionRadioButtons[1]->setChecked(true);
  d->defaultCheckBox->setChecked(true);
  QTest::mouseClick(d->okButton, Qt::LeftButton);
  // With the end option unchanged, a BR ends the line.
  EXPECT_EQ(host.text, QStringLiteral("No thanks<INPUT TYPE=\"CHECKBOX\" NAME=\"answer\" "
                                      "VALUE=\"No thanks\" CHECKED><BR>\r\n"));
  // Closed and opened again: the values are back, and the place is kept.
  d->move(140, 120);
  const QPoint place = d->pos();
  QTest::mouseClick(d->cancelButton, Qt::LeftButton);
  auto* again = open<ChoiceInputDialog>(windows, 3);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, d);
  EXPECT_EQ(again->nameEdit->text(), QStringLiteral("answer"));
  EXPECT_TRUE(again->defaultCheckBox->isChecked());
  EXPECT_TRUE(again->advanced());
  EXPECT_EQ(again->pos(), place);
  // The radio button dialog has records of its own.
  auto* radio = open<ChoiceInputDialog>(windows, 2);
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->nameEdit->text(), QString());
  EXPECT_EQ(radio->windowTitle(), QStringLiteral("Radio Button"));
}

TEST(SelectionListDialog, ItemsAddModifyRemoveClear) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  auto* d = open<SelectionListDialog>(windows, 4);
  ASSERT_NE(d, nullptr);

  // Add: a blank item is refused and the dialog stays; then "Apple", selected.
  tp.prompter().onModal<ListItemDialog>([&](ListItemDialog& item) {
    EXPECT_EQ(item.objectName(), QStringLiteral("frmAddListItem"));
    EXPECT_EQ(item.windowTitle(), QStringLiteral("Add New List Item"));
    item.listItemEdit->setText(QStringLiteral("  "));
    QTest::mouseClick(item.okButton, Qt::LeftButton);
    EXPECT_TRUE(item.isVisible());
    item.listItemEdit->setText(QStringLiteral("Apple"));
    item.defaultCheckBox->setChecked(true);
    QTest::mouseClick(item.okButton, Qt::LeftButton);
  });
  QTest::mouseClick(d->newButton, Qt::LeftButton);
  EXPECT_EQ(tp.prompter().messages(), QStringList{QStringLiteral("List Item field must not be blank.")});
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Form Assistant"));
  EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Critical);
  // ok() is called directly instead of clicking the button.
  tp.prompter().onModal<ListItemDialog>([](ListItemDialog& item) {
    item.listItemEdit->setText(QStringLiteral("Pear"));
    item.ok();
  });
  QTest::mouseClick(d->newButton, Qt::LeftButton);
  ASSERT_EQ(d->buttonsList->count(), 2);
  // A selected item is shown with two spaces and "[selected]" after its text.
  EXPECT_EQ(d->buttonsList->item(0)->text(), QStringLiteral("Apple  [selected]"));
  EXPECT_EQ(d->buttonsList->item(1)->text(), QStringLiteral("Pear"));

  // Modify and Remove do nothing without a selected item (no dialog opens).
  d->buttonsList->clearSelection();
  d->buttonsList->setCurrentRow(-1);
  d->modifyItem();
  d->removeItem();
  EXPECT_EQ(d->items().size(), 2);

  // Modify the first item in place.
  d->buttonsList->setCurrentRow(0);
  tp.prompter().onModal<ListItemDialog>([](ListItemDialog& item) {
    EXPECT_EQ(item.objectName(), QStringLiteral("frmModifyListItem"));
    EXPECT_EQ(item.windowTitle(), QStringLiteral("Modify List Item"));
    EXPECT_EQ(item.listItemEdit->text(), QStringLiteral("Apple"));
    EXPECT_TRUE(item.defaultCheckBox->isChecked());
    item.listItemEdit->setText(QStringLiteral("Plum"));
    item.defaultCheckBox->setChecked(false);
    item.ok();
  });
  QTest::mouseClick(d->modifyButton, Qt::LeftButton);
  EXPECT_EQ(d->items(), (QVector<ListItem>{{QStringLiteral("Plum"), false}, {QStringLiteral("Pear"), false}}));

  // Height below one becomes 1 when the box is left.
  d->setAdvanced(true);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  for (const char* value : {"0", "-3"}) {
    d->numberOfLinesEdit->setFocus(Qt::TabFocusReason);
    d->numberOfLinesEdit->setText(QString::fromLatin1(value));
    tabTo(d->captionEdit, [&] { return d->numberOfLinesEdit->text() != QLatin1String(value); });
    EXPECT_EQ(d->numberOfLinesEdit->text(), QStringLiteral("1")) << value;
  }

  d->variableNameEdit->setText(QStringLiteral("fruit"));
  QTest::mouseClick(d->okButton, Qt::LeftButton);
  // Height 1 and no MULTIPLE; each option is indented by four spaces, and neither is marked
  // SELECTED because Plum was unselected.
  EXPECT_EQ(host.text, QStringLiteral("<SELECT NAME=\"fruit\" SIZE=\"1\">\r\n    <OPTION>Plum\r\n"
                                      "    <OPTION>Pear\r\n</SELECT><P>\r\n"));

  // Remove the selected item; Clear asks, Cancel keeps, OK empties.
  d->buttonsList->setCurrentRow(1);
  QTest::mouseClick(d->deleteButton, Qt::LeftButton);
  EXPECT_EQ(d->items().size(), 1);
  tp.prompter().clear();
  // The queued Cancel answer to the question keeps the item.
  tp.prompter().answer(MsgResult::Cancel);
  QTest::mouseClick(d->clearButton, Qt::LeftButton);
  EXPECT_EQ(d->items().size(), 1);
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("Delete all items from list?"));
  EXPECT_EQ(tp.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Question);
  tp.prompter().answer(MsgResult::OK);
  QTest::mouseClick(d->clearButton, Qt::LeftButton);
  EXPECT_EQ(d->items().size(), 0);
  // An empty list is cleared without a question.
  tp.prompter().clear();
  // With no items there is nothing to ask, so no message appears.
  QTest::mouseClick(d->clearButton, Qt::LeftButton);
  EXPECT_EQ(tp.prompter().count(), 0);
}

// The close box keeps every value, while the Cancel button empties only the items and keeps the
// typed name.
TEST(SelectionListDialog, CloseButtonForgetsTheItemsOnly) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  // A reference to the stored record, so what each close does to it can be read afterwards.
  SelectionListRecord& r = tp.program().state<FormRecords>().list;
  r.items = {{QStringLiteral("One"), false}};
  auto* d = open<SelectionListDialog>(windows, 4);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->buttonsList->count(), 1);
  d->variableNameEdit->setText(QStringLiteral("pick"));
  // The close box keeps everything.
  d->close();
  EXPECT_EQ(r.items.size(), 1);
  d = open<SelectionListDialog>(windows, 4);
  ASSERT_NE(d, nullptr);
  QTest::mouseClick(d->cancelButton, Qt::LeftButton);
  EXPECT_TRUE(r.items.isEmpty());
  EXPECT_EQ(r.name, QStringLiteral("pick"));
}

// The sample button follows the caption, grows and shrinks within its panel, and clicking it only
// explains; the title does not change.
TEST(ButtonDialogs, SampleFollowsTheCaptionAndOnlyExplains) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  auto* d = open<ButtonInputDialog>(windows, 5);
  ASSERT_NE(d, nullptr);
  // Index 5 starts with the caption "Submit".
  EXPECT_EQ(d->sampleButton->text(), QStringLiteral("Submit"));
  const int width = d->sampleButton->width();
  QWidget* panel = d->sampleButton->parentWidget();
  d->captionEdit->setText(QStringLiteral("Send the whole order to the shop now"));
  EXPECT_EQ(d->sampleButton->text(), QStringLiteral("Send the whole order to the shop now"));
  EXPECT_GT(d->sampleButton->width(), width);
  EXPECT_LE(d->sampleButton->geometry().right(), panel->width());
  // The left gap x equals the right gap, panel width minus right edge minus 1, within one pixel,
  // so the button is centred.
  EXPECT_NEAR(d->sampleButton->x(), panel->width() - d->sampleButton->geometry().right() - 1, 1);
  d->captionEdit->setText(QString(200, QLatin1Char('W')));
  // A very long caption is limited to less than the panel's width.
  EXPECT_LT(d->sampleButton->width(), panel->width());
  d->captionEdit->setText(QStringLiteral("Go"));
  // "Go" gives the same width as "Submit", so the button does not shrink below that width.
  EXPECT_EQ(d->sampleButton->width(), width);
  QTest::mouseClick(d->sampleButton, Qt::LeftButton);
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_EQ(tp.prompter().last().text,
            QStringLiteral("This button is for display only.\nPlease use the 'Apply tags' button to "
                           "insert tags."));
  EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Information);
  EXPECT_EQ(host.text, QString());
  // The title still names 'Submit' after the caption was changed to "Go".
  EXPECT_EQ(d->titleLabel->text(), QStringLiteral("'Submit' Button"));
}

// Rejecting the template inserts nothing and keeps the form dialog; accepting it inserts the
// chosen sections through InsertTaggedText and closes the form dialog; the choices are kept for
// the next time.
TEST(FormDialog, TemplateInsertsTheChosenSectionsAndClosesTheFormDialog) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  auto* d = open<FormInputDialog>(windows, 0);
  ASSERT_NE(d, nullptr);
  // Cancel: nothing inserted, the dialog stays.
  tp.prompter().onModal<FormTemplateDialog>([](FormTemplateDialog& t) { t.reject(); });
  QTest::mouseClick(d->createFormTemplateButton, Qt::LeftButton);
  EXPECT_EQ(host.text, QString());
  EXPECT_FALSE(d->unloaded());

  tp.prompter().onModal<FormTemplateDialog>([](FormTemplateDialog& t) {
    // Box 2 is the radio button section, which the inserted text expects right after the FORM
    // start tag.
    t.inputsCheckBoxes[2]->setChecked(true);
    QTest::mouseClick(t.okButton, Qt::LeftButton);
  });
  QTest::mouseClick(d->createFormTemplateButton, Qt::LeftButton);
  EXPECT_TRUE(host.text.startsWith(QStringLiteral(
      "<FORM METHOD=\"POST\" ACTION=\"mailto: yourname@example.com\">\r\n\r\nRadio Button Selection 1")));
  EXPECT_TRUE(host.calls.contains(QStringLiteral("InsertTaggedText")));
  EXPECT_TRUE(d->unloaded());
  // The choices are kept for the next template.
  tp.prompter().onModal<FormTemplateDialog>([](FormTemplateDialog& t) {
    EXPECT_TRUE(t.inputsCheckBoxes[2]->isChecked());
    EXPECT_FALSE(t.inputsCheckBoxes[0]->isChecked());
    t.reject();
  });
  // The handler above checks the kept choices and then rejects the template.
  open<FormInputDialog>(windows, 0)->createFormTemplate();
}

TEST(FormDialog, MethodAndActionAroundTheSelection) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  // Characters 1 to 9 are "<B>y</B>", the part that the form tags should wrap.
  host.setDocument(QStringLiteral("x<B>y</B>z"), 1, 9);
  auto* d = open<FormInputDialog>(windows, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->methodEdit->text(), QStringLiteral("POST"));
  d->methodEdit->setText(QStringLiteral("get"));
  d->actionEdit->setText(QStringLiteral("/cgi-bin/x"));
  QTest::mouseClick(d->okButton, Qt::LeftButton);
  // The method is written as typed, "get", and a line break follows each of the two tags.
  EXPECT_EQ(host.text, QStringLiteral("x<FORM METHOD=\"get\" ACTION=\"/cgi-bin/x\">\r\n<B>y</B></FORM>\r\nz"));
  EXPECT_EQ(tp.program().state<FormRecords>().form.method, QStringLiteral("get"));
}

// Each dialog from index 1 to 6 must be shorter folded than normal and shorter normal than
// advanced; unfolding brings back the advanced height, and the resize button folds the dialog
// again.
TEST(FormDialogs, FoldedNormalAndFullHeights) {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows(tp.program(), host);
  for (int index : {1, 2, 3, 4, 5, 6}) {
    FormDialog* d = &windows.loadDialog(index);
    d->open();
    // Heights are read only once the window is exposed, after it has been laid out and shown.
    ASSERT_TRUE(test::waitUntil([d] { return d->windowHandle() && d->windowHandle()->isExposed(); })) << index;
    d->setAdvanced(false);
    const int normal = d->height();
    d->setAdvanced(true);
    const int full = d->height();
    d->setCollapsed(true);
    const int folded = d->height();
    EXPECT_LT(folded, normal) << index;
    EXPECT_LT(normal, full) << index;
    // A folded dialog hides its normal part but keeps the OK button visible.
    EXPECT_FALSE(d->normalPart->isVisible());
    EXPECT_TRUE(d->okButton->isVisible());
    d->setCollapsed(false);
    EXPECT_EQ(d->height(), full) << index;
    QTest::mouseClick(d->resizeButton, Qt::LeftButton);
    EXPECT_TRUE(d->collapsed());
  }
  FormDialog* form = &windows.loadDialog(0);
  // The form dialog at index 0 has no advanced box.
  EXPECT_EQ(form->advancedCheckBox, nullptr);
}

}  // namespace
}  // namespace vt
