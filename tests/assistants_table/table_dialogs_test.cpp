// The table, template, preview, row, header and data dialogs, driven through
// their controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "assistants/common/bg_image_frame.h"
#include "assistants/common/bg_selector.h"
#include "assistants/common/collapse_button.h"
#include "assistants/common/color_rows.h"
#include "assistants/common/spin_button.h"
#include "assistants/table/table_assistant.h"
#include "assistants/table/table_cell_dialogs.h"
#include "assistants/table/table_dialog.h"
#include "assistants/table/table_row_dialog.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_template_dialog.h"
#include "assistants/table/table_windows.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// The caret is marked with "|" so that the text and the caret position are checked together.
QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// Each accessor loads its dialog through TableWindows and then shows it. A test can therefore
// drive the controls as a user would, with the host and the shared records behind them.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  TableWindows windows{tp.program(), host};
  Program& program() { return tp.program(); }
  // The dialogs read from and write to the program's TableRecords, which is why tests can preset
  // or inspect a value there.
  TableRecords& records() { return tableRecordsOf(tp.program()); }
  TableDialog& table() {
    TableDialog& d = windows.loadTableDialog();
    d.showDialog();
    return d;
  }
  TableRowDialog& row() {
    TableRowDialog& d = windows.loadRowDialog();
    d.showDialog();
    return d;
  }
  TableHeaderDialog& header() {
    TableHeaderDialog& d = windows.loadHeaderDialog();
    d.showDialog();
    return d;
  }
  TableDataDialog& data() {
    TableDataDialog& d = windows.loadDataDialog();
    d.showDialog();
    return d;
  }
};

// ---- Table Tags ----

TEST(TableTagsDialog, OpensFoldedFirstAndKeepsTheFoldForTheRun) {
  // The Table Tags dialog opens folded at a fixed height with extraPart hidden. Expanding it shows
  // extraPart and sets the height to the button's fullHeight. After closing and reloading, the
  // dialog stays expanded, so the fold state outlives the dialog.
  Fixture f;
  TableDialog* d = &f.table();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Table Tags"));
  EXPECT_TRUE(d->resizeButton->collapsed());
  EXPECT_EQ(d->resizeButton->arrowType(), Qt::DownArrow);
  EXPECT_EQ(d->height(), 2430 / 15);
  EXPECT_FALSE(d->extraPart->isVisible());

  d->resizeButton->click();
  EXPECT_EQ(d->resizeButton->arrowType(), Qt::UpArrow);
  EXPECT_TRUE(d->extraPart->isVisible());
  EXPECT_GT(d->height(), 2430 / 15);
  EXPECT_EQ(d->height(), d->resizeButton->fullHeight());

  d->closeButton->click();
  EXPECT_TRUE(d->unloaded());
  // Closing unloads the dialog, so d must be fetched again from the fresh load.
  d = &f.table();
  EXPECT_FALSE(d->resizeButton->collapsed());
  EXPECT_TRUE(d->extraPart->isVisible());
}

TEST(TableTagsDialog, AppliesAroundTheSelectionWithTheCaretBeforeTheClosingText) {
  Fixture f;
  TableDialog& d = f.table();
  // The selection spans the whole document. The table tags wrap it, the caption goes right after
  // the opening tag, and the caret ends before </TABLE>.
  f.host.setDocument(QStringLiteral("<TR>x</TR>"), 0, 10);
  d.captionEdit->setText(QStringLiteral("Sales"));
  // The second caption position writes ALIGN="BOTTOM" on CAPTION.
  d.captionPositionRadioButtons[1]->click();
  d.okButton->click();
  EXPECT_EQ(doc(f.host),
            QStringLiteral("<TABLE BORDER>\r\n<CAPTION ALIGN=\"BOTTOM\">Sales</CAPTION>\r\n"
                           "<TR>x</TR>|</TABLE>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_GE(f.host.focusCalls, 1);
  // OK applies the tags and returns focus to the host, but it leaves the dialog open.
  EXPECT_TRUE(d.isVisible());
}

TEST(TableTagsDialog, BorderCenterAndTypedNumbers) {
  struct Case {
    const char* name;
    std::function<void(TableDialog&)> set;
    const char* start;  // the start text of the applied table tags
  };
  // No Border drops BORDER only when Default border width is also unchecked. Centering is written
  // as a separate CENTER element before the table, whether or not Default is checked. Right
  // alignment becomes an ALIGN attribute only once its Default box is unchecked.
  const Case cases[] = {
      {"default border beside No Border",
       [](TableDialog& d) { d.noBorderCheckBox->setChecked(true); }, "<TABLE BORDER>\r\n"},
      {"No Border alone",
       [](TableDialog& d) {
         d.noBorderCheckBox->setChecked(true);
         d.defaultBorderWidthCheckBox->setChecked(false);
       },
       "<TABLE>\r\n"},
      {"center while Default is checked",
       [](TableDialog& d) { d.hAlignRadioButtons[1]->click(); }, "<CENTER>\r\n<TABLE BORDER>\r\n"},
      {"center without Default",
       [](TableDialog& d) {
         d.hAlignRadioButtons[1]->click();
         d.defaultHAlignCheckBox->setChecked(false);
       },
       "<CENTER>\r\n<TABLE BORDER>\r\n"},
      {"right", 
       [](TableDialog& d) {
         d.hAlignRadioButtons[2]->click();
         d.defaultHAlignCheckBox->setChecked(false);
       },
       "<TABLE BORDER ALIGN=\"RIGHT\">\r\n"},
      {"numbers beyond 16 bits are clamped",
       [](TableDialog& d) {
         d.defaultBorderWidthCheckBox->setChecked(false);
         d.borderWidthEdit->setText(QStringLiteral("99999"));
         d.defaultCellSpacingCheckBox->setChecked(false);
         d.cellSpacingEdit->setText(QStringLiteral("-70000"));
       },
       "<TABLE BORDER=\"32767\" CELLSPACING=\"-32768\">\r\n"},
      {"letters read as 0",
       [](TableDialog& d) {
         d.defaultBorderWidthCheckBox->setChecked(false);
         d.borderWidthEdit->setText(QStringLiteral("wide"));
         d.defaultCellPaddingCheckBox->setChecked(false);
         d.cellPaddingEdit->setText(QStringLiteral("4px"));
       },
       "<TABLE CELLPADDING=\"4\">\r\n"},
      {"width as typed",
       [](TableDialog& d) {
         // The width text is copied exactly as typed, including the space and the percent sign.
         d.defaultTableWidthCheckBox->setChecked(false);
         d.tableWidthEdit->setText(QStringLiteral("75 %"));
         d.vAlignRadioButtons[1]->click();
         d.defaultValignCheckBox->setChecked(false);
       },
       "<TABLE BORDER WIDTH=\"75 %\" VALIGN=\"BOTTOM\">\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Fixture for each case keeps settings from leaking through the shared records.
    Fixture f;
    TableDialog& d = f.table();
    c.set(d);
    d.okButton->click();
    // Only the start of the inserted text is checked, and the whole text is printed if the check
    // fails.
    EXPECT_TRUE(f.host.text.startsWith(QString::fromLatin1(c.start)))
        << f.host.text.toStdString();
  }
}

TEST(TableTagsDialog, NumberBoxesShowTheNumberRead) {
  Fixture f;
  TableDialog& d = f.table();
  d.borderWidthEdit->setText(QStringLiteral("99999"));
  d.cellPaddingEdit->setText(QStringLiteral("abc"));
  d.cellSpacingEdit->setText(QStringLiteral("007"));
  // rememberSettings reads each number box with readNumber and writes the number read back into
  // both the box and the record: "99999" becomes 32767, "abc" becomes 0 and "007" becomes 7.
  d.rememberSettings();
  EXPECT_EQ(d.borderWidthEdit->text(), QStringLiteral("32767"));
  EXPECT_EQ(d.cellPaddingEdit->text(), QStringLiteral("0"));
  EXPECT_EQ(d.cellSpacingEdit->text(), QStringLiteral("7"));
  EXPECT_EQ(f.records().table.borderWidth, 32767);
  // A border of 0 shows "No Border" checked.
  f.records().table.borderWidth = 0;
  // The dialog shows a stored border of 0 as No Border checked.
  d.setDisplayFromVariables();
  EXPECT_TRUE(d.noBorderCheckBox->isChecked());
}

TEST(TableTagsDialog, SpinButtonsStepOrBeep) {
  Fixture f;
  TableDialog& d = f.table();
  // The table width steps between 10 and 100, so stepping up from "100%" beeps once and leaves the
  // text alone.
  QSignalSpy beeps(d.tableWidthSpin, &SpinButton::beeped);
  d.tableWidthEdit->setText(QStringLiteral("100%"));
  d.tableWidthSpin->upButton()->click();
  EXPECT_EQ(d.tableWidthEdit->text(), QStringLiteral("100%"));
  EXPECT_EQ(beeps.count(), 1);
  d.tableWidthEdit->setText(QStringLiteral("50"));
  d.tableWidthSpin->upButton()->click();
  EXPECT_EQ(d.tableWidthEdit->text(), QStringLiteral("51"));
  d.tableWidthSpin->downButton()->click();
  EXPECT_EQ(d.tableWidthEdit->text(), QStringLiteral("50"));

  QSignalSpy borderBeeps(d.borderWidthSpin, &SpinButton::beeped);
  // The border width steps between 0 and 999. Stepping down from 0 and up from 999 each beep.
  d.borderWidthEdit->setText(QStringLiteral("0"));
  d.borderWidthSpin->downButton()->click();
  EXPECT_EQ(borderBeeps.count(), 1);
  d.borderWidthEdit->setText(QStringLiteral("998"));
  d.borderWidthSpin->upButton()->click();
  EXPECT_EQ(d.borderWidthEdit->text(), QStringLiteral("999"));
  d.borderWidthSpin->upButton()->click();
  EXPECT_EQ(borderBeeps.count(), 2);
}

TEST(TableTagsDialog, ResetDefaultsKeepsTheCaption) {
  Fixture f;
  TableDialog& d = f.table();
  d.captionEdit->setText(QStringLiteral("Kept"));
  d.tableWidthEdit->setText(QStringLiteral("10"));
  d.noBorderCheckBox->setChecked(true);
  d.colors->row(2)->setUse(true);
  // Reset puts back the default width, border, colours and caption position, but keeps the typed
  // caption.
  d.resetDefaultsButton->click();
  EXPECT_EQ(d.captionEdit->text(), QStringLiteral("Kept"));
  EXPECT_EQ(d.tableWidthEdit->text(), QStringLiteral("90%"));
  EXPECT_EQ(d.borderWidthEdit->text(), QStringLiteral("2"));
  EXPECT_FALSE(d.noBorderCheckBox->isChecked());
  EXPECT_FALSE(d.colors->row(2)->use());
  EXPECT_TRUE(d.captionPositionRadioButtons[0]->isChecked());
}

TEST(TableTagsDialog, WithoutEditWindowOnlyOffersOne) {
  Fixture f;
  f.host.windowActive = false;
  f.host.acceptNewWindow = true;
  TableDialog& d = f.table();
  // Even when the new window is accepted, OK asks for the edit window and inserts nothing.
  d.okButton->click();
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")});
  EXPECT_EQ(f.host.text, QString());
}

// ---- Colours ----

TEST(TableColors, SelectShowsTheColourAndChecksUse) {
  Fixture f;
  // The border colour is set in the record before loading, so the dialog must show it both as
  // quoted text and on the swatch.
  f.records().table.borderColor = QStringLiteral("00FF00");
  TableDialog& d = f.table();
  ColorRow* background = d.colors->row(0);
  ColorRow* border = d.colors->row(1);
  EXPECT_EQ(background->colorLabel()->text(), QStringLiteral("\"000000\""));
  EXPECT_EQ(border->colorLabel()->text(), QStringLiteral("\"00FF00\""));
  EXPECT_EQ(border->colorSwatch()->palette().color(QPalette::Window), QColor(0, 255, 0));
  // Row 0 is the background, row 1 the border and row 3 Border Dark.
  EXPECT_EQ(d.colors->row(3)->nameLabel()->text(), QStringLiteral("Border Dark"));

  // The dialog's value 0x0080FF, read low byte first, gives FF8000. Choosing a colour also checks
  // that row's Use box.
  f.tp.prompter().answer(uint32_t(0x0080FF));  // red in the low byte
  background->selectColorButton()->click();
  EXPECT_EQ(background->colorLabel()->text(), QStringLiteral("\"FF8000\""));
  EXPECT_EQ(background->colorSwatch()->palette().color(QPalette::Window), QColor(255, 128, 0));
  EXPECT_TRUE(background->useColorCheckBox()->isChecked());
  EXPECT_EQ(f.tp.prompter().last().kind, test::Shown::Color);

  // Cancelling the colour dialog leaves the row as it was.
  f.tp.prompter().answer(test::Cancel{});
  border->selectColorButton()->click();
  EXPECT_EQ(border->colorLabel()->text(), QStringLiteral("\"00FF00\""));
  EXPECT_FALSE(border->useColorCheckBox()->isChecked());

  // Only colours whose Use box is checked are written, so just BGCOLOR appears. The record keeps
  // the text without "#".
  d.okButton->click();
  EXPECT_TRUE(f.host.text.startsWith(QStringLiteral("<TABLE BORDER BGCOLOR=\"#FF8000\">")))
      << f.host.text.toStdString();
  EXPECT_EQ(f.records().table.bkColor, QStringLiteral("FF8000"));
}

// ---- Background image ----

struct ImageFiles {
  QString picture;
  QString other;
  QString broken;
  // Two real 6 by 4 PNG files of different colours are written, plus a .gif file holding plain
  // text that cannot be decoded as an image. The upper-case "Sky.PNG" lets the tests see
  // lower-casing.
  explicit ImageFiles(test::TestHome& home) {
    picture = home.path(QStringLiteral("Sky.PNG"));
    other = home.path(QStringLiteral("Grass.png"));
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(picture, "PNG");
    image.fill(Qt::green);
    image.save(other, "PNG");
    broken = home.writeFile(QStringLiteral("Broken.gif"), "not a picture");
  }
};

TEST(TableBackgroundImage, PreviewShowsBothViewsAndOkTakesTheFile) {
  // With default options the chosen file goes through a modal preview first, and the handler runs
  // while it is open. Both views load the picture, and the main view is tiled and wider than the
  // second view. OK puts the lower-cased file name alone into the edit and checks the include box.
  Fixture f;
  ImageFiles files(f.tp.home());
  TableDialog& d = f.table();
  f.tp.prompter().answer(files.picture);
  bool previewed = false;
  f.tp.prompter().onModal<BackgroundImageDialog>([&](BackgroundImageDialog& s) {
    previewed = true;
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Table Background Selector"));
    EXPECT_FALSE(s.view2View()->pixmap().isNull());
    EXPECT_FALSE(s.view()->pixmap().isNull());
    EXPECT_TRUE(s.view()->tiled());
    EXPECT_GT(s.view()->width(), s.view2View()->width());
    s.okButton()->click();
  });
  d.bgImage->browseForBgImageButton()->click();
  EXPECT_TRUE(previewed);
  EXPECT_EQ(d.bgImage->bgImageEdit()->text(), QStringLiteral("sky.png"));
  EXPECT_TRUE(d.bgImage->includeBgAttrCheckBox()->isChecked());
  // The table dialog takes the choice at once.
  EXPECT_EQ(f.records().table.bgImage, QStringLiteral("sky.png"));
  EXPECT_TRUE(f.records().table.useBgImage);
  // The remembered directory has no trailing slash, while home().dir() ends with one, so a slash
  // is appended before comparing.
  EXPECT_EQ(f.tp->options.imageDirectory + QLatin1Char('/'), f.tp.home().dir());
}

TEST(TableBackgroundImage, BrowseInsidePreviewAndCancel) {
  Fixture f;
  ImageFiles files(f.tp.home());
  TableRowDialog& d = f.row();
  // The first full-path radio and lower-case off give the full path with its case unchanged, as
  // the inserted BACKGROUND shows.
  d.bgImage->fullPathRadioButtons(0)->click();
  d.bgImage->convertToLowerCaseCheckBox()->setChecked(false);

  // Browse inside the preview replaces the file; OK takes the new one.
  f.tp.prompter().answer(files.picture);
  f.tp.prompter().onModal<BackgroundImageDialog>([&](BackgroundImageDialog& s) {
    s.browseButton()->click();
    EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Load image file"));
    // The Browse inside the preview starts from the current file's own path and uses a different
    // title.
    EXPECT_EQ(f.tp.prompter().last().file.directory, files.picture);
    EXPECT_EQ(s.file(), files.other);
    s.okButton()->click();
  });
  // The browse inside the preview comes up while it is open.
  f.tp.prompter().answer(QStringLiteral("  ") + files.other + QStringLiteral(" "));
  d.bgImage->browseForBgImageButton()->click();
  EXPECT_EQ(d.bgImage->bgImageEdit()->text(), files.other);
  // The row record takes it when its controls are read.
  EXPECT_EQ(f.records().row.bgImage, QString());
  d.okButton->click();
  EXPECT_EQ(f.host.text, QStringLiteral("<TR BACKGROUND=\"") + files.other +
                             QStringLiteral("\">\r\n\r\n</TR>\r\n"));

  // Cancel in the preview abandons the whole choice.
  f.tp.prompter().answer(files.picture);
  f.tp.prompter().onModal<BackgroundImageDialog>([](BackgroundImageDialog& s) {
    s.cancelButton()->click();
  });
  d.bgImage->includeBgAttrCheckBox()->setChecked(false);
  d.bgImage->browseForBgImageButton()->click();
  EXPECT_EQ(d.bgImage->bgImageEdit()->text(), files.other);
  EXPECT_FALSE(d.bgImage->includeBgAttrCheckBox()->isChecked());
}

TEST(TableBackgroundImage, UnreadablePictureStillChosenAndNoPreviewWithoutIt) {
  Fixture f;
  ImageFiles files(f.tp.home());
  TableDataDialog& d = f.data();
  f.tp.prompter().answer(files.broken);
  // A file that cannot be decoded leaves both views empty, but OK still takes its name.
  f.tp.prompter().onModal<BackgroundImageDialog>([](BackgroundImageDialog& s) {
    EXPECT_TRUE(s.view2View()->pixmap().isNull());
    EXPECT_TRUE(s.view()->pixmap().isNull());
    s.okButton()->click();
  });
  d.bgImage->browseForBgImageButton()->click();
  EXPECT_EQ(d.bgImage->bgImageEdit()->text(), QStringLiteral("broken.gif"));

  // Without "Preview" the file is taken at once.
  d.bgImage->previewCheckBox()->setChecked(false);
  f.tp.prompter().answer(files.picture);
  d.bgImage->browseForBgImageButton()->click();
  EXPECT_EQ(d.bgImage->bgImageEdit()->text(), QStringLiteral("sky.png"));
}

TEST(TableBackgroundImage, ForwardSlashesIsOneSettingForAllDialogs) {
  Fixture f;
  TableRowDialog& row = f.row();
  // The click unchecks forward slashes, and the setting lives in the program options. A header
  // dialog loaded afterwards therefore starts unchecked too.
  row.bgImage->forwardSlashesCheckBox()->click();
  EXPECT_FALSE(f.tp->options.useForwardSlashes);
  TableHeaderDialog& header = f.header();
  EXPECT_FALSE(header.bgImage->forwardSlashesCheckBox()->isChecked());
}

// ---- Template ----

TEST(TableTemplateDialog, ShowsKeptValuesAndRefusesSizesOutOfRange) {
  Fixture f;
  {
    // The dialog is built on the stack inside a block, so the record checks after the block run
    // once it is destroyed.
    TableTemplateDialog d(f.program());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Assistant"));
    EXPECT_EQ(d.numberOfColumnsEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(d.numberOfRowsEdit->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.headingPlacementRadioButton[0]->isChecked());
    d.headingPlacementRadioButton[1]->click();
    // Choosing a heading placement writes it to the record at once, before OK.
    EXPECT_EQ(f.records().templateParameters.headerPlacement, QStringLiteral("ROW"));

    struct Case {
      const char* columns;
      const char* rows;
      const char* message;
    };
    // Each pair is out of range: an empty box reads as 0, and 99999 rows exceeds 999. Columns are
    // checked before rows, so the columns message wins when both are bad.
    const Case cases[] = {
        {"0", "3", "Number of columns must be in the range 1 to 999."},
        {"1000", "3", "Number of columns must be in the range 1 to 999."},
        {"", "3", "Number of columns must be in the range 1 to 999."},
        {"4", "0", "Number of rows must be in the range 1 to 999."},
        {"4", "99999", "Number of rows must be in the range 1 to 999."},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.columns) + " by " + c.rows);
      d.numberOfColumnsEdit->setText(QString::fromLatin1(c.columns));
      d.numberOfRowsEdit->setText(QString::fromLatin1(c.rows));
      d.ok();
      EXPECT_EQ(f.tp.prompter().last().text, QString::fromLatin1(c.message));
      EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Table Assistant"));
      // A refused OK shows a message box titled like the dialog, leaves the dialog unaccepted and
      // records Cancel as the outcome.
      EXPECT_NE(d.result(), QDialog::Accepted);
      EXPECT_EQ(f.records().templateParameters.templateOutcome, DialogOutcome::Cancel);
    }
    // Letters never reach the boxes.
    d.numberOfRowsEdit->clear();
    QTest::keyClicks(d.numberOfRowsEdit, QStringLiteral("1a2"));
    EXPECT_EQ(d.numberOfRowsEdit->text(), QStringLiteral("12"));
    d.numberOfColumnsEdit->setText(QStringLiteral("999"));
    // Columns step within 1 to 999, so stepping up from 999 beeps.
    QSignalSpy beeps(d.numberOfColumnsSpin, &SpinButton::beeped);
    d.numberOfColumnsSpin->upButton()->click();
    EXPECT_EQ(beeps.count(), 1);
    d.ok();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  // An accepted OK stores both sizes, the placement and the Continue outcome.
  const TemplateParameters& p = f.records().templateParameters;
  EXPECT_EQ(p.templateColumns, 999);
  EXPECT_EQ(p.templateRows, 12);
  EXPECT_EQ(p.headerPlacement, QStringLiteral("ROW"));
  EXPECT_EQ(p.templateOutcome, DialogOutcome::Continue);

  // A new dialog starts from the values the record kept.
  TableTemplateDialog again(f.program());
  EXPECT_EQ(again.numberOfColumnsEdit->text(), QStringLiteral("999"));
  EXPECT_EQ(again.numberOfRowsEdit->text(), QStringLiteral("12"));
  EXPECT_TRUE(again.headingPlacementRadioButton[1]->isChecked());
}

TEST(TableTemplateDialog, InsertsTheTemplateAsGeneratedAndUnloadsTheTableDialog) {
  Fixture f;
  // With lowerCaseFlag off the tags are upper case, and NOWRAP checked in the data dialog carries
  // into every data cell of the template.
  f.tp->options.lowerCaseFlag = false;
  TableDataDialog& data = f.data();
  data.noWordWrapCheckBox->setChecked(true);
  QPointer<TableDialog> table = &f.table();
  f.tp.prompter().onModal<TableTemplateDialog>([](TableTemplateDialog& t) {
    t.numberOfColumnsEdit->setText(QStringLiteral("2"));
    t.numberOfRowsEdit->setText(QStringLiteral("2"));
    t.headingPlacementRadioButton[1]->click();
    t.okButton->click();
  });
  table->createTableTemplateButton->click();
  // The template is inserted in one InsertTextBlock call with keepCase set. Placement ROW makes
  // the first cell of each row a TH header and the others TD cells.
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("InsertTextBlock")});
  EXPECT_TRUE(f.host.lastKeepCase);
  EXPECT_EQ(f.host.text,
            QStringLiteral("\r\n<TABLE BORDER>\r\n<CAPTION>Table caption goes here</CAPTION>\r\n"
                           "     <TR>\r\n          <TH>Insert HEADER for row 1</TH>\r\n"
                           "          <TD NOWRAP>Insert DATA for row 1, column 2</TD>\r\n"
                           "     </TR>\r\n     <TR>\r\n          <TH>Insert HEADER for row 2</TH>\r\n"
                           "          <TD NOWRAP>Insert DATA for row 2, column 2</TD>\r\n"
                           "     </TR>\r\n</TABLE>\r\n"));
  // QPointer goes null if the table dialog was deleted, so either deleted or unloaded passes.
  EXPECT_TRUE(!table || table->unloaded());
  // Generating the template also leaves its placeholder texts in the records: the caption, the
  // last data cell shown in the open data dialog, and the last header.
  EXPECT_EQ(f.records().table.tableCaption, QStringLiteral("Table caption goes here"));
  EXPECT_EQ(data.cellContentsEdit->toPlainText(), QStringLiteral("Insert DATA for row 2, column 2"));
  EXPECT_EQ(f.records().header.contents, QStringLiteral("Insert HEADER for row 2"));
}

TEST(TableTemplateDialog, CancelLeavesTheTableDialogOpen) {
  Fixture f;
  TableDialog& table = f.table();
  f.tp.prompter().onModal<TableTemplateDialog>([](TableTemplateDialog& t) {
    t.cancelButton->click();
  });
  table.createTableTemplateButton->click();
  // Cancel makes no host calls, keeps the table dialog loaded and records Cancel as the outcome.
  EXPECT_TRUE(f.host.calls.isEmpty());
  EXPECT_FALSE(table.unloaded());
  EXPECT_EQ(f.records().templateParameters.templateOutcome, DialogOutcome::Cancel);

  // Without an edit window the template dialog is not shown at all.
  f.host.windowActive = false;
  table.createTableTemplateButton->click();
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")});
}

// ---- Row ----

TEST(TableRowDialog, ChoosingAnOptionWritesIt) {
  Fixture f;
  TableRowDialog& d = f.row();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Row Tags"));
  // Choosing a horizontal alignment unchecks only the horizontal Default box. The third horizontal
  // choice gives RIGHT and the fourth vertical choice gives BASELINE.
  d.hAlignRadioButtons[2]->click();
  EXPECT_FALSE(d.rowDefaultAlignmentCheckBox->isChecked());
  EXPECT_TRUE(d.rowDefaultVAlignmentCheckBox->isChecked());
  d.vAlignRadioButtons[3]->click();
  f.host.setDocument(QStringLiteral("cells"), 0, 5);
  d.okButton->click();
  // The selected text sits between the row lines, with the caret after it.
  EXPECT_EQ(doc(f.host),
            QStringLiteral("<TR ALIGN=\"RIGHT\" VALIGN=\"BASELINE\">\r\ncells|\r\n</TR>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
}

TEST(TableRowDialog, EscapeUnloadsAndKeepsWhatWasSet) {
  Fixture f;
  // Escape unloads the dialog but stores what was set: the third vertical choice gives BOTTOM with
  // its Default box cleared, and border colour row 1 gives useBorderColor. Nothing reaches the
  // host.
  QPointer<TableRowDialog> d = &f.row();
  d->vAlignRadioButtons[2]->click();
  d->colors->row(1)->setUse(true);
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(!d || d->unloaded());
  EXPECT_EQ(f.records().row.rowValignment, QStringLiteral("BOTTOM"));
  EXPECT_FALSE(f.records().row.useDefaultValignment);
  EXPECT_TRUE(f.records().row.useBorderColor);
  EXPECT_TRUE(f.host.calls.isEmpty());
}

TEST(TableRowDialog, WithoutEditWindowDoesNothing) {
  Fixture f;
  // Unlike the table, header and data dialogs, the row dialog's OK without an edit window neither
  // asks for one nor shows a message.
  f.host.windowActive = false;
  TableRowDialog& d = f.row();
  d.hAlignRadioButtons[1]->click();
  d.okButton->click();
  EXPECT_TRUE(f.host.calls.isEmpty());
  EXPECT_EQ(f.tp.prompter().count(), 0);
  // The controls were still read.
  EXPECT_EQ(f.records().row.rowAlignment, QStringLiteral("CENTER"));
}

// ---- Header and data ----

TEST(TableCellDialogs, HeaderNameLeavesTheCaretBeforeTheEndTag) {
  Fixture f;
  TableHeaderDialog& d = f.header();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Header Tags"));
  EXPECT_EQ(d.contentsLabel->text(), QStringLiteral("Table header contents:"));
  EXPECT_EQ(d.okButton->text(), QStringLiteral("&Apply header tags"));
  d.cellContentsEdit->setPlainText(QStringLiteral("Name"));
  d.okButton->click();
  // Header contents go between the TH tags, with the caret before the end tag.
  EXPECT_EQ(doc(f.host), QStringLiteral("<TH>Name|</TH>\r\n"));
}

TEST(TableCellDialogs, DataAlignedNoWrapColSpanTwo) {
  Fixture f;
  TableDataDialog& d = f.data();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Data Tags"));
  EXPECT_EQ(d.contentsLabel->text(), QStringLiteral("Table cell contents:"));
  // Unchecking both Default boxes writes LEFT and TOP, the first radio in each group. The column
  // span steps up from 1 to 2.
  d.teDefaultAlignmentCheckBox->setChecked(false);
  d.useDefaultValignmentCheckBox->setChecked(false);
  d.noWordWrapCheckBox->setChecked(true);
  d.colSpanSpin->upButton()->click();
  EXPECT_EQ(d.colSpanEdit->text(), QStringLiteral("2"));
  d.okButton->click();
  EXPECT_EQ(doc(f.host),
            QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"TOP\" NOWRAP COLSPAN=\"2\">|</TD>\r\n"));
}

TEST(TableCellDialogs, FoldedHeightsDiffer) {
  Fixture f;
  // The header and data dialogs fold to different heights, and each keeps its own fold flag:
  // expanding the header leaves the data dialog folded.
  EXPECT_EQ(f.header().height(), 2730 / 15);
  EXPECT_EQ(f.data().height(), 2685 / 15);
  EXPECT_TRUE(f.header().resizeButton->collapsed());
  f.header().resizeButton->click();
  EXPECT_FALSE(f.records().headerCollapsed);
  EXPECT_TRUE(f.records().dataCollapsed);
}

TEST(TableCellDialogs, DefaultsUncheckOnlyWhenTheUserChanges) {
  Fixture f;
  // The record is preset before loading, so the dialog must display these values without touching
  // the stored Default boxes. "middle" shows the second vertical radio.
  f.records().data.cellWidth = QStringLiteral("30%");
  f.records().data.cellAlignment = QStringLiteral("justify");
  f.records().data.cellValignment = QStringLiteral("middle");
  TableDataDialog& d = f.data();
  // Showing the record leaves every "Default" box as stored.
  EXPECT_TRUE(d.useDefaultWidthCheckBox->isChecked());
  EXPECT_TRUE(d.teDefaultAlignmentCheckBox->isChecked());
  EXPECT_TRUE(d.hAlignRadioButtons[2]->isChecked());  // any other word shows Right
  EXPECT_TRUE(d.vAlignRadioButtons[1]->isChecked());
  EXPECT_EQ(d.widthEdit->text(), QStringLiteral("30%"));

  // Reading the span boxes is no change of the width.
  d.rowSpanEdit->setText(QStringLiteral("abc"));
  // rememberSettings writes "0" back into the row span box for "abc" and leaves the width Default
  // alone.
  d.rememberSettings();
  EXPECT_EQ(d.rowSpanEdit->text(), QStringLiteral("0"));
  EXPECT_TRUE(d.useDefaultWidthCheckBox->isChecked());

  // The width spin steps "30%" to "31%", and like clicking a radio it unchecks the matching
  // Default box.
  d.widthSpin->upButton()->click();
  EXPECT_EQ(d.widthEdit->text(), QStringLiteral("31%"));
  EXPECT_FALSE(d.useDefaultWidthCheckBox->isChecked());
  d.hAlignRadioButtons[0]->click();
  EXPECT_FALSE(d.teDefaultAlignmentCheckBox->isChecked());
  d.vAlignRadioButtons[3]->click();
  EXPECT_FALSE(d.useDefaultValignmentCheckBox->isChecked());
  d.rowSpanEdit->setText(QStringLiteral("2"));
  d.okButton->click();
  // Attributes come in the order width, align, valign, row span. A span of 2 is written.
  EXPECT_EQ(doc(f.host), QStringLiteral("<TD WIDTH=\"31%\" ALIGN=\"LEFT\" VALIGN=\"BASELINE\" "
                                        "ROWSPAN=\"2\">|</TD>\r\n"));
}

TEST(TableCellDialogs, SpansStopAtTheirLimits) {
  Fixture f;
  TableHeaderDialog& d = f.header();
  QSignalSpy beeps(d.rowSpanSpin, &SpinButton::beeped);
  // Spans run from 1 to 500, so stepping down from the starting 1 beeps, and so does stepping up
  // from 500.
  d.rowSpanSpin->downButton()->click();
  EXPECT_EQ(d.rowSpanEdit->text(), QStringLiteral("1"));
  d.rowSpanEdit->setText(QStringLiteral("500"));
  d.rowSpanSpin->upButton()->click();
  EXPECT_EQ(d.rowSpanEdit->text(), QStringLiteral("500"));
  EXPECT_EQ(beeps.count(), 2);
}

TEST(TableCellDialogs, ContentsKeepLinesAndSurviveReset) {
  Fixture f;
  TableDataDialog& d = f.data();
  d.cellContentsEdit->setPlainText(QStringLiteral("a\nb"));
  d.noWordWrapCheckBox->setChecked(true);
  // Reset clears NOWRAP but keeps the contents. Their line break is inserted as CRLF.
  d.resetDefaultsButton->click();
  EXPECT_EQ(d.cellContentsEdit->toPlainText(), QStringLiteral("a\nb"));
  EXPECT_FALSE(d.noWordWrapCheckBox->isChecked());
  d.okButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("<TD>a\r\nb|</TD>\r\n"));
}

TEST(TableCellDialogs, InsertFileTextReplacesTheSelection) {
  Fixture f;
  const QString file = f.tp.home().writeFile(QStringLiteral("part.txt"), "Hello\r\nWorld");
  TableHeaderDialog& d = f.header();
  d.cellContentsEdit->setPlainText(QStringLiteral("[x]"));
  // The selection covers only the "x", so the file text replaces it and the brackets stay.
  QTextCursor cursor = d.cellContentsEdit->textCursor();
  cursor.setPosition(1);
  cursor.setPosition(2, QTextCursor::KeepAnchor);
  d.cellContentsEdit->setTextCursor(cursor);
  f.tp.prompter().answer(file);
  d.insertTextFileButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Select File to Insert"));
  EXPECT_EQ(f.tp.prompter().last().file.filter,
            QStringLiteral("(*.html;*.htm;*.txt)|*.html;*.htm;*.txt|All files (*.*)|*.*"));
  // The file's CRLF becomes a plain line break in the edit, and the dialog is shown again
  // afterwards.
  EXPECT_EQ(d.cellContentsEdit->toPlainText(), QStringLiteral("[Hello\nWorld]"));
  EXPECT_TRUE(d.isVisible());

  // A file that cannot be read: one error box, and the dialog comes back.
  f.tp.prompter().answer(f.tp.home().path(QStringLiteral("missing.txt")));
  d.insertTextFileButton->click();
  ASSERT_EQ(f.tp.prompter().messages().size(), 1);
  EXPECT_TRUE(f.tp.prompter().messages().first().startsWith(QStringLiteral("Error: ")));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.cellContentsEdit->toPlainText(), QStringLiteral("[Hello\nWorld]"));

  // Cancelled: nothing changes, the dialog comes back.
  d.insertTextFileButton->click();
  EXPECT_TRUE(d.isVisible());
}

TEST(TableCellDialogs, WithoutEditWindowOnlyOfferOne) {
  Fixture f;
  f.host.windowActive = false;
  // The header and data dialogs each ask for an edit window once and insert nothing, unlike the
  // row dialog.
  f.header().okButton->click();
  f.data().okButton->click();
  EXPECT_EQ(f.host.requireCalls, 2);
  EXPECT_EQ(f.host.text, QString());
}

}  // namespace
}  // namespace vt
