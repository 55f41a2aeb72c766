// Tests script the program's own dialogs and the print dialog through the
// Prompter: the script sees the dialog up, works its controls and decides the
// outcome; a dialog nobody scripted fails the test instead of hanging it.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/scripted_prompter.h"

namespace vt {
namespace {

class NameDialog : public QDialog {
  Q_OBJECT
 public:
  NameDialog() {
    setWindowTitle(QStringLiteral("Name"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name = new QLineEdit(this));
    layout->addWidget(ok = new QPushButton(QStringLiteral("OK"), this));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  QLineEdit* name;
  QPushButton* ok;
};

class OtherDialog : public QDialog {
  Q_OBJECT
};

TEST(ScriptedPrompterTest, ModalDialogIsUpWhileItsScriptRunsAndClosesWithItsOutcome) {
  test::ScriptedPrompter prompter;
  NameDialog dialog;
  bool upAndModal = false;
  prompter.onModal<NameDialog>([&](NameDialog& d) {
    upAndModal = d.isVisible() && QApplication::activeModalWidget() == &d;
    d.name->setText(QStringLiteral("index.html"));
    d.ok->click();
  });
  prompter.onModal([](QDialog&) {});  // left open: closed as Esc closes it
  prompter.answer(test::Modal{[](QDialog& d) {
    d.done(7);  // a dialog's own code passes through
    return d.result();
  }});
  prompter.answer(test::Cancel{});

  EXPECT_EQ(prompter.runModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(upAndModal);
  EXPECT_EQ(dialog.name->text(), "index.html");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prompter.runModal(dialog), QDialog::Rejected);  // the last Accepted does not linger
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prompter.runModal(dialog), 7);
  EXPECT_EQ(prompter.runModal(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_ShowModal));

  ASSERT_EQ(prompter.count(), 4);
  for (const test::Shown& s : prompter.shown()) {
    EXPECT_EQ(s.kind, test::Shown::Dialog);
    EXPECT_EQ(s.title, "Name");
  }
  EXPECT_FALSE(prompter.answersLeft());
}

TEST(ScriptedPrompterTest, DialogsThatDoNotMatchTheScriptFailTheTest) {
  test::ScriptedPrompter prompter;
  NameDialog dialog;
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(prompter.runModal(dialog), QDialog::Rejected),
                          "The dialog \"Name\" (vt::");

  bool ran = false;
  prompter.onModal<OtherDialog>([&](OtherDialog&) { ran = true; });
  EXPECT_NONFATAL_FAILURE(prompter.runModal(dialog), "came up where a");
  EXPECT_FALSE(ran);

  // A box before the scripted dialog fails and leaves the script for the dialog.
  prompter.onModal<NameDialog>([](NameDialog& d) { d.ok->click(); });
  EXPECT_NONFATAL_FAILURE(
      prompter.message(QStringLiteral("Save changes?"), QStringLiteral("Veltrane"), MsgIcon::Question,
                       MsgButtons::YesNo),
      "A box came up (\"Save changes?\") where a dialog was scripted next");
  EXPECT_EQ(prompter.runModal(dialog), QDialog::Accepted);

  prompter.answer(MsgResult::OK);
  EXPECT_NONFATAL_FAILURE(prompter.runModal(dialog), "next scripted answer is for another box");
}

TEST(ScriptedPrompterTest, PrintDialogIsScriptedWithThePrinter) {
  test::ScriptedPrompter prompter;
  QPrinter printer;
  prompter.onPrint([](QPrinter& p) {
    p.setOutputFileName(QStringLiteral("/tmp/out.pdf"));
    return true;
  });
  prompter.answer(test::Cancel{});
  EXPECT_TRUE(prompter.choosePrinter(printer, nullptr));
  EXPECT_EQ(printer.outputFileName(), "/tmp/out.pdf");
  EXPECT_FALSE(prompter.choosePrinter(printer, nullptr));
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(prompter.choosePrinter(printer, nullptr)),
                          "The print dialog came up unscripted");
  ASSERT_EQ(prompter.count(), 3);
  EXPECT_EQ(prompter.last().kind, test::Shown::Print);
  EXPECT_EQ(prompter.last().title, "Print");
}

}  // namespace
}  // namespace vt

#include "scripted_prompter_test.moc"
