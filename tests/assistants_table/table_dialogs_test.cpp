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
#include "assistants_table/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

QString Doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  TableWindows windows{tp.program(), host};
  Program& program() { return tp.program(); }
  TableRecords& records() { return TableRecordsOf(tp.program()); }
  frmSetupTable& table() {
    frmSetupTable& d = windows.loadTableDialog();
    d.showDialog();
    return d;
  }
  frmSetTableRow& row() {
    frmSetTableRow& d = windows.loadRowDialog();
    d.showDialog();
    return d;
  }
  frmSetTableHeader& header() {
    frmSetTableHeader& d = windows.loadHeaderDialog();
    d.showDialog();
    return d;
  }
  frmSetTableData& data() {
    frmSetTableData& d = windows.loadDataDialog();
    d.showDialog();
    return d;
  }
};

// ---- Table Tags ----

TEST(TableTagsDialog, OpensFoldedFirstAndKeepsTheFoldForTheRun) {
  Fixture f;
  frmSetupTable* d = &f.table();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Table Tags"));
  EXPECT_TRUE(d->cmdResize->collapsed());
  EXPECT_EQ(d->cmdResize->arrowType(), Qt::DownArrow);
  EXPECT_EQ(d->height(), 2430 / 15);
  EXPECT_FALSE(d->extraPart->isVisible());

  d->cmdResize->click();
  EXPECT_EQ(d->cmdResize->arrowType(), Qt::UpArrow);
  EXPECT_TRUE(d->extraPart->isVisible());
  EXPECT_GT(d->height(), 2430 / 15);
  EXPECT_EQ(d->height(), d->cmdResize->fullHeight());

  d->cmdClose->click();
  EXPECT_TRUE(d->unloaded());
  d = &f.table();
  EXPECT_FALSE(d->cmdResize->collapsed());
  EXPECT_TRUE(d->extraPart->isVisible());
}

TEST(TableTagsDialog, AppliesAroundTheSelectionWithTheCaretBeforeTheClosingText) {
  Fixture f;
  frmSetupTable& d = f.table();
  f.host.setDocument(QStringLiteral("<TR>x</TR>"), 0, 10);
  d.txtCaption->setText(QStringLiteral("Sales"));
  d.optCaptionPosition[1]->click();
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host),
            QStringLiteral("<TABLE BORDER>\r\n<CAPTION ALIGN=\"BOTTOM\">Sales</CAPTION>\r\n"
                           "<TR>x</TR>|</TABLE>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_GE(f.host.focusCalls, 1);
  EXPECT_TRUE(d.isVisible());
}

TEST(TableTagsDialog, BorderCenterAndTypedNumbers) {
  struct Case {
    const char* name;
    std::function<void(frmSetupTable&)> set;
    const char* start;  // the start text of the applied table tags
  };
  const Case cases[] = {
      {"default border beside No Border",
       [](frmSetupTable& d) { d.chkNoBorder->setChecked(true); }, "<TABLE BORDER>\r\n"},
      {"No Border alone",
       [](frmSetupTable& d) {
         d.chkNoBorder->setChecked(true);
         d.chkDefaultBorderWidth->setChecked(false);
       },
       "<TABLE>\r\n"},
      {"center while Default is checked",
       [](frmSetupTable& d) { d.optHAlign[1]->click(); }, "<CENTER>\r\n<TABLE BORDER>\r\n"},
      {"center without Default",
       [](frmSetupTable& d) {
         d.optHAlign[1]->click();
         d.chkDefaultHAlign->setChecked(false);
       },
       "<CENTER>\r\n<TABLE BORDER>\r\n"},
      {"right", 
       [](frmSetupTable& d) {
         d.optHAlign[2]->click();
         d.chkDefaultHAlign->setChecked(false);
       },
       "<TABLE BORDER ALIGN=\"RIGHT\">\r\n"},
      {"numbers beyond 16 bits are clamped",
       [](frmSetupTable& d) {
         d.chkDefaultBorderWidth->setChecked(false);
         d.txtBorderWidth->setText(QStringLiteral("99999"));
         d.chkDefaultCellSpacing->setChecked(false);
         d.txtCellSpacing->setText(QStringLiteral("-70000"));
       },
       "<TABLE BORDER=\"32767\" CELLSPACING=\"-32768\">\r\n"},
      {"letters read as 0",
       [](frmSetupTable& d) {
         d.chkDefaultBorderWidth->setChecked(false);
         d.txtBorderWidth->setText(QStringLiteral("wide"));
         d.chkDefaultCellPadding->setChecked(false);
         d.txtCellPadding->setText(QStringLiteral("4px"));
       },
       "<TABLE CELLPADDING=\"4\">\r\n"},
      {"width as typed",
       [](frmSetupTable& d) {
         d.chkDefaultTableWidth->setChecked(false);
         d.txtTableWidth->setText(QStringLiteral("75 %"));
         d.optVAlign[1]->click();
         d.chkDefaultValign->setChecked(false);
       },
       "<TABLE BORDER WIDTH=\"75 %\" VALIGN=\"BOTTOM\">\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    frmSetupTable& d = f.table();
    c.set(d);
    d.cmdOK->click();
    EXPECT_TRUE(f.host.text.startsWith(QString::fromLatin1(c.start)))
        << f.host.text.toStdString();
  }
}

TEST(TableTagsDialog, NumberBoxesShowTheNumberRead) {
  Fixture f;
  frmSetupTable& d = f.table();
  d.txtBorderWidth->setText(QStringLiteral("99999"));
  d.txtCellPadding->setText(QStringLiteral("abc"));
  d.txtCellSpacing->setText(QStringLiteral("007"));
  d.RememberSettings();
  EXPECT_EQ(d.txtBorderWidth->text(), QStringLiteral("32767"));
  EXPECT_EQ(d.txtCellPadding->text(), QStringLiteral("0"));
  EXPECT_EQ(d.txtCellSpacing->text(), QStringLiteral("7"));
  EXPECT_EQ(f.records().Table.BorderWidth, 32767);
  // A border of 0 shows "No Border" checked.
  f.records().Table.BorderWidth = 0;
  d.SetDisplayFromVariables();
  EXPECT_TRUE(d.chkNoBorder->isChecked());
}

TEST(TableTagsDialog, SpinButtonsStepOrBeep) {
  Fixture f;
  frmSetupTable& d = f.table();
  QSignalSpy beeps(d.spnTableWidth, &SpinButton::beeped);
  d.txtTableWidth->setText(QStringLiteral("100%"));
  d.spnTableWidth->upButton()->click();
  EXPECT_EQ(d.txtTableWidth->text(), QStringLiteral("100%"));
  EXPECT_EQ(beeps.count(), 1);
  d.txtTableWidth->setText(QStringLiteral("50"));
  d.spnTableWidth->upButton()->click();
  EXPECT_EQ(d.txtTableWidth->text(), QStringLiteral("51"));
  d.spnTableWidth->downButton()->click();
  EXPECT_EQ(d.txtTableWidth->text(), QStringLiteral("50"));

  QSignalSpy borderBeeps(d.spnBorderWidth, &SpinButton::beeped);
  d.txtBorderWidth->setText(QStringLiteral("0"));
  d.spnBorderWidth->downButton()->click();
  EXPECT_EQ(borderBeeps.count(), 1);
  d.txtBorderWidth->setText(QStringLiteral("998"));
  d.spnBorderWidth->upButton()->click();
  EXPECT_EQ(d.txtBorderWidth->text(), QStringLiteral("999"));
  d.spnBorderWidth->upButton()->click();
  EXPECT_EQ(borderBeeps.count(), 2);
}

TEST(TableTagsDialog, ResetDefaultsKeepsTheCaption) {
  Fixture f;
  frmSetupTable& d = f.table();
  d.txtCaption->setText(QStringLiteral("Kept"));
  d.txtTableWidth->setText(QStringLiteral("10"));
  d.chkNoBorder->setChecked(true);
  d.colors->row(2)->setUse(true);
  d.cmdResetDefaults->click();
  EXPECT_EQ(d.txtCaption->text(), QStringLiteral("Kept"));
  EXPECT_EQ(d.txtTableWidth->text(), QStringLiteral("90%"));
  EXPECT_EQ(d.txtBorderWidth->text(), QStringLiteral("2"));
  EXPECT_FALSE(d.chkNoBorder->isChecked());
  EXPECT_FALSE(d.colors->row(2)->use());
  EXPECT_TRUE(d.optCaptionPosition[0]->isChecked());
}

TEST(TableTagsDialog, WithoutEditWindowOnlyOffersOne) {
  Fixture f;
  f.host.windowActive = false;
  f.host.acceptNewWindow = true;
  frmSetupTable& d = f.table();
  d.cmdOK->click();
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")});
  EXPECT_EQ(f.host.text, QString());
}

// ---- Colours ----

TEST(TableColors, SelectShowsTheColourAndChecksUse) {
  Fixture f;
  f.records().Table.BorderColor = QStringLiteral("00FF00");
  frmSetupTable& d = f.table();
  ColorRow* background = d.colors->row(0);
  ColorRow* border = d.colors->row(1);
  EXPECT_EQ(background->lblColor()->text(), QStringLiteral("\"000000\""));
  EXPECT_EQ(border->lblColor()->text(), QStringLiteral("\"00FF00\""));
  EXPECT_EQ(border->shpColor()->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(d.colors->row(3)->nameLabel()->text(), QStringLiteral("Border Dark"));

  f.tp.prompter().answer(uint32_t(0x0080FF));  // red in the low byte
  background->cmdSelectColor()->click();
  EXPECT_EQ(background->lblColor()->text(), QStringLiteral("\"FF8000\""));
  EXPECT_EQ(background->shpColor()->palette().color(QPalette::Window), QColor(255, 128, 0));
  EXPECT_TRUE(background->chkUseColor()->isChecked());
  EXPECT_EQ(f.tp.prompter().last().kind, test::Shown::Color);

  // Cancelling the colour dialog leaves the row as it was.
  f.tp.prompter().answer(test::Cancel{});
  border->cmdSelectColor()->click();
  EXPECT_EQ(border->lblColor()->text(), QStringLiteral("\"00FF00\""));
  EXPECT_FALSE(border->chkUseColor()->isChecked());

  d.cmdOK->click();
  EXPECT_TRUE(f.host.text.startsWith(QStringLiteral("<TABLE BORDER BGCOLOR=\"#FF8000\">")))
      << f.host.text.toStdString();
  EXPECT_EQ(f.records().Table.BKColor, QStringLiteral("FF8000"));
}

// ---- Background image ----

struct ImageFiles {
  QString picture;
  QString other;
  QString broken;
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
  Fixture f;
  ImageFiles files(f.tp.home());
  frmSetupTable& d = f.table();
  f.tp.prompter().answer(files.picture);
  bool previewed = false;
  f.tp.prompter().onModal<frmTableBgSelector>([&](frmTableBgSelector& s) {
    previewed = true;
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Table Background Selector"));
    EXPECT_FALSE(s.PicView2()->pixmap().isNull());
    EXPECT_FALSE(s.PicView()->pixmap().isNull());
    EXPECT_TRUE(s.PicView()->tiled());
    EXPECT_GT(s.PicView()->width(), s.PicView2()->width());
    s.cmdOK()->click();
  });
  d.bgImage->cmdBrowseForBgImage()->click();
  EXPECT_TRUE(previewed);
  EXPECT_EQ(d.bgImage->txtBgImage()->text(), QStringLiteral("sky.png"));
  EXPECT_TRUE(d.bgImage->chkIncludeBgAttr()->isChecked());
  // The table dialog takes the choice at once.
  EXPECT_EQ(f.records().Table.BgImage, QStringLiteral("sky.png"));
  EXPECT_TRUE(f.records().Table.UseBgImage);
  EXPECT_EQ(f.tp->Options.ImageDirectory + QLatin1Char('/'), f.tp.home().dir());
}

TEST(TableBackgroundImage, BrowseInsidePreviewAndCancel) {
  Fixture f;
  ImageFiles files(f.tp.home());
  frmSetTableRow& d = f.row();
  d.bgImage->optFullPath(0)->click();
  d.bgImage->chkConvertToLowerCase()->setChecked(false);

  // Browse inside the preview replaces the file; OK takes the new one.
  f.tp.prompter().answer(files.picture);
  f.tp.prompter().onModal<frmTableBgSelector>([&](frmTableBgSelector& s) {
    s.cmdBrowse()->click();
    EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Load image file"));
    EXPECT_EQ(f.tp.prompter().last().file.directory, files.picture);
    EXPECT_EQ(s.file(), files.other);
    s.cmdOK()->click();
  });
  // The browse inside the preview comes up while it is open.
  f.tp.prompter().answer(QStringLiteral("  ") + files.other + QStringLiteral(" "));
  d.bgImage->cmdBrowseForBgImage()->click();
  EXPECT_EQ(d.bgImage->txtBgImage()->text(), files.other);
  // The row record takes it when its controls are read.
  EXPECT_EQ(f.records().Row.BgImage, QString());
  d.cmdOK->click();
  EXPECT_EQ(f.host.text, QStringLiteral("<TR BACKGROUND=\"") + files.other +
                             QStringLiteral("\">\r\n\r\n</TR>\r\n"));

  // Cancel in the preview abandons the whole choice.
  f.tp.prompter().answer(files.picture);
  f.tp.prompter().onModal<frmTableBgSelector>([](frmTableBgSelector& s) {
    s.cmdCancel()->click();
  });
  d.bgImage->chkIncludeBgAttr()->setChecked(false);
  d.bgImage->cmdBrowseForBgImage()->click();
  EXPECT_EQ(d.bgImage->txtBgImage()->text(), files.other);
  EXPECT_FALSE(d.bgImage->chkIncludeBgAttr()->isChecked());
}

TEST(TableBackgroundImage, UnreadablePictureStillChosenAndNoPreviewWithoutIt) {
  Fixture f;
  ImageFiles files(f.tp.home());
  frmSetTableData& d = f.data();
  f.tp.prompter().answer(files.broken);
  f.tp.prompter().onModal<frmTableBgSelector>([](frmTableBgSelector& s) {
    EXPECT_TRUE(s.PicView2()->pixmap().isNull());
    EXPECT_TRUE(s.PicView()->pixmap().isNull());
    s.cmdOK()->click();
  });
  d.bgImage->cmdBrowseForBgImage()->click();
  EXPECT_EQ(d.bgImage->txtBgImage()->text(), QStringLiteral("broken.gif"));

  // Without "Preview" the file is taken at once.
  d.bgImage->chkPreview()->setChecked(false);
  f.tp.prompter().answer(files.picture);
  d.bgImage->cmdBrowseForBgImage()->click();
  EXPECT_EQ(d.bgImage->txtBgImage()->text(), QStringLiteral("sky.png"));
}

TEST(TableBackgroundImage, ForwardSlashesIsOneSettingForAllDialogs) {
  Fixture f;
  frmSetTableRow& row = f.row();
  row.bgImage->chkForwardSlashes()->click();
  EXPECT_FALSE(f.tp->Options.UseForwardSlashes);
  frmSetTableHeader& header = f.header();
  EXPECT_FALSE(header.bgImage->chkForwardSlashes()->isChecked());
}

// ---- Template ----

TEST(TableTemplateDialog, ShowsKeptValuesAndRefusesSizesOutOfRange) {
  Fixture f;
  {
    frmTableTemplate d(f.program());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Assistant"));
    EXPECT_EQ(d.txtNumberOfColumns->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtNumberOfRows->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.OptHeadingPlacement[0]->isChecked());
    d.OptHeadingPlacement[1]->click();
    EXPECT_EQ(f.records().Template.HeaderPlacement, QStringLiteral("ROW"));

    struct Case {
      const char* columns;
      const char* rows;
      const char* message;
    };
    const Case cases[] = {
        {"0", "3", "Number of columns must be in the range 1 to 999."},
        {"1000", "3", "Number of columns must be in the range 1 to 999."},
        {"", "3", "Number of columns must be in the range 1 to 999."},
        {"4", "0", "Number of rows must be in the range 1 to 999."},
        {"4", "99999", "Number of rows must be in the range 1 to 999."},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.columns) + " by " + c.rows);
      d.txtNumberOfColumns->setText(QString::fromLatin1(c.columns));
      d.txtNumberOfRows->setText(QString::fromLatin1(c.rows));
      d.ok();
      EXPECT_EQ(f.tp.prompter().last().text, QString::fromLatin1(c.message));
      EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Table Assistant"));
      EXPECT_NE(d.result(), QDialog::Accepted);
      EXPECT_EQ(f.records().Template.TemplateOutcome, DialogOutcome::Cancel);
    }
    // Letters never reach the boxes.
    d.txtNumberOfRows->clear();
    QTest::keyClicks(d.txtNumberOfRows, QStringLiteral("1a2"));
    EXPECT_EQ(d.txtNumberOfRows->text(), QStringLiteral("12"));
    d.txtNumberOfColumns->setText(QStringLiteral("999"));
    QSignalSpy beeps(d.spnNumberOfColumns, &SpinButton::beeped);
    d.spnNumberOfColumns->upButton()->click();
    EXPECT_EQ(beeps.count(), 1);
    d.ok();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  const TemplateParameters& p = f.records().Template;
  EXPECT_EQ(p.TemplateColumns, 999);
  EXPECT_EQ(p.TemplateRows, 12);
  EXPECT_EQ(p.HeaderPlacement, QStringLiteral("ROW"));
  EXPECT_EQ(p.TemplateOutcome, DialogOutcome::Continue);

  frmTableTemplate again(f.program());
  EXPECT_EQ(again.txtNumberOfColumns->text(), QStringLiteral("999"));
  EXPECT_EQ(again.txtNumberOfRows->text(), QStringLiteral("12"));
  EXPECT_TRUE(again.OptHeadingPlacement[1]->isChecked());
}

TEST(TableTemplateDialog, InsertsTheTemplateAsGeneratedAndUnloadsTheTableDialog) {
  Fixture f;
  f.tp->Options.LowerCaseFlag = false;
  frmSetTableData& data = f.data();
  data.chkNoWordWrap->setChecked(true);
  QPointer<frmSetupTable> table = &f.table();
  f.tp.prompter().onModal<frmTableTemplate>([](frmTableTemplate& t) {
    t.txtNumberOfColumns->setText(QStringLiteral("2"));
    t.txtNumberOfRows->setText(QStringLiteral("2"));
    t.OptHeadingPlacement[1]->click();
    t.cmdOK->click();
  });
  table->cmdCreateTableTemplate->click();
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("InsertTextBlock")});
  EXPECT_TRUE(f.host.lastKeepCase);
  EXPECT_EQ(f.host.text,
            QStringLiteral("\r\n<TABLE BORDER>\r\n<CAPTION>Table caption goes here</CAPTION>\r\n"
                           "     <TR>\r\n          <TH>Insert HEADER for row 1</TH>\r\n"
                           "          <TD NOWRAP>Insert DATA for row 1, column 2</TD>\r\n"
                           "     </TR>\r\n     <TR>\r\n          <TH>Insert HEADER for row 2</TH>\r\n"
                           "          <TD NOWRAP>Insert DATA for row 2, column 2</TD>\r\n"
                           "     </TR>\r\n</TABLE>\r\n"));
  EXPECT_TRUE(!table || table->unloaded());
  EXPECT_EQ(f.records().Table.TableCaption, QStringLiteral("Table caption goes here"));
  EXPECT_EQ(data.txtCellContents->toPlainText(), QStringLiteral("Insert DATA for row 2, column 2"));
  EXPECT_EQ(f.records().Header.Contents, QStringLiteral("Insert HEADER for row 2"));
}

TEST(TableTemplateDialog, CancelLeavesTheTableDialogOpen) {
  Fixture f;
  frmSetupTable& table = f.table();
  f.tp.prompter().onModal<frmTableTemplate>([](frmTableTemplate& t) {
    t.cmdCancel->click();
  });
  table.cmdCreateTableTemplate->click();
  EXPECT_TRUE(f.host.calls.isEmpty());
  EXPECT_FALSE(table.unloaded());
  EXPECT_EQ(f.records().Template.TemplateOutcome, DialogOutcome::Cancel);

  // Without an edit window the template dialog is not shown at all.
  f.host.windowActive = false;
  table.cmdCreateTableTemplate->click();
  EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")});
}

// ---- Row ----

TEST(TableRowDialog, ChoosingAnOptionWritesIt) {
  Fixture f;
  frmSetTableRow& d = f.row();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Row Tags"));
  d.optHAlign[2]->click();
  EXPECT_FALSE(d.chkRowDefaultAlignment->isChecked());
  EXPECT_TRUE(d.chkRowDefaultVAlignment->isChecked());
  d.optVAlign[3]->click();
  f.host.setDocument(QStringLiteral("cells"), 0, 5);
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host),
            QStringLiteral("<TR ALIGN=\"RIGHT\" VALIGN=\"BASELINE\">\r\ncells|\r\n</TR>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
}

TEST(TableRowDialog, EscapeUnloadsAndKeepsWhatWasSet) {
  Fixture f;
  QPointer<frmSetTableRow> d = &f.row();
  d->optVAlign[2]->click();
  d->colors->row(1)->setUse(true);
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(!d || d->unloaded());
  EXPECT_EQ(f.records().Row.RowValignment, QStringLiteral("BOTTOM"));
  EXPECT_FALSE(f.records().Row.UseDefaultValignment);
  EXPECT_TRUE(f.records().Row.UseBorderColor);
  EXPECT_TRUE(f.host.calls.isEmpty());
}

TEST(TableRowDialog, WithoutEditWindowDoesNothing) {
  Fixture f;
  f.host.windowActive = false;
  frmSetTableRow& d = f.row();
  d.optHAlign[1]->click();
  d.cmdOK->click();
  EXPECT_TRUE(f.host.calls.isEmpty());
  EXPECT_EQ(f.tp.prompter().count(), 0);
  // The controls were still read.
  EXPECT_EQ(f.records().Row.RowAlignment, QStringLiteral("CENTER"));
}

// ---- Header and data ----

TEST(TableCellDialogs, HeaderNameLeavesTheCaretBeforeTheEndTag) {
  Fixture f;
  frmSetTableHeader& d = f.header();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Header Tags"));
  EXPECT_EQ(d.Label2->text(), QStringLiteral("Table header contents:"));
  EXPECT_EQ(d.cmdOK->text(), QStringLiteral("&Apply header tags"));
  d.txtCellContents->setPlainText(QStringLiteral("Name"));
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<TH>Name|</TH>\r\n"));
}

TEST(TableCellDialogs, DataAlignedNoWrapColSpanTwo) {
  Fixture f;
  frmSetTableData& d = f.data();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Table Data Tags"));
  EXPECT_EQ(d.Label2->text(), QStringLiteral("Table cell contents:"));
  d.chkTEDefaultAlignment->setChecked(false);
  d.chkUseDefaultValignment->setChecked(false);
  d.chkNoWordWrap->setChecked(true);
  d.spnColSpan->upButton()->click();
  EXPECT_EQ(d.txtColSpan->text(), QStringLiteral("2"));
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host),
            QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"TOP\" NOWRAP COLSPAN=\"2\">|</TD>\r\n"));
}

TEST(TableCellDialogs, FoldedHeightsDiffer) {
  Fixture f;
  EXPECT_EQ(f.header().height(), 2730 / 15);
  EXPECT_EQ(f.data().height(), 2685 / 15);
  EXPECT_TRUE(f.header().cmdResize->collapsed());
  f.header().cmdResize->click();
  EXPECT_FALSE(f.records().HeaderCollapsed);
  EXPECT_TRUE(f.records().DataCollapsed);
}

TEST(TableCellDialogs, DefaultsUncheckOnlyWhenTheUserChanges) {
  Fixture f;
  f.records().Data.CellWidth = QStringLiteral("30%");
  f.records().Data.CellAlignment = QStringLiteral("justify");
  f.records().Data.CellValignment = QStringLiteral("middle");
  frmSetTableData& d = f.data();
  // Showing the record leaves every "Default" box as stored.
  EXPECT_TRUE(d.chkUseDefaultWidth->isChecked());
  EXPECT_TRUE(d.chkTEDefaultAlignment->isChecked());
  EXPECT_TRUE(d.optHAlign[2]->isChecked());  // any other word shows Right
  EXPECT_TRUE(d.optVAlign[1]->isChecked());
  EXPECT_EQ(d.txtWidth->text(), QStringLiteral("30%"));

  // Reading the span boxes is no change of the width.
  d.txtRowSpan->setText(QStringLiteral("abc"));
  d.RememberSettings();
  EXPECT_EQ(d.txtRowSpan->text(), QStringLiteral("0"));
  EXPECT_TRUE(d.chkUseDefaultWidth->isChecked());

  d.spnWidth->upButton()->click();
  EXPECT_EQ(d.txtWidth->text(), QStringLiteral("31%"));
  EXPECT_FALSE(d.chkUseDefaultWidth->isChecked());
  d.optHAlign[0]->click();
  EXPECT_FALSE(d.chkTEDefaultAlignment->isChecked());
  d.optVAlign[3]->click();
  EXPECT_FALSE(d.chkUseDefaultValignment->isChecked());
  d.txtRowSpan->setText(QStringLiteral("2"));
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<TD WIDTH=\"31%\" ALIGN=\"LEFT\" VALIGN=\"BASELINE\" "
                                        "ROWSPAN=\"2\">|</TD>\r\n"));
}

TEST(TableCellDialogs, SpansStopAtTheirLimits) {
  Fixture f;
  frmSetTableHeader& d = f.header();
  QSignalSpy beeps(d.spnRowSpan, &SpinButton::beeped);
  d.spnRowSpan->downButton()->click();
  EXPECT_EQ(d.txtRowSpan->text(), QStringLiteral("1"));
  d.txtRowSpan->setText(QStringLiteral("500"));
  d.spnRowSpan->upButton()->click();
  EXPECT_EQ(d.txtRowSpan->text(), QStringLiteral("500"));
  EXPECT_EQ(beeps.count(), 2);
}

TEST(TableCellDialogs, ContentsKeepLinesAndSurviveReset) {
  Fixture f;
  frmSetTableData& d = f.data();
  d.txtCellContents->setPlainText(QStringLiteral("a\nb"));
  d.chkNoWordWrap->setChecked(true);
  d.cmdResetDefaults->click();
  EXPECT_EQ(d.txtCellContents->toPlainText(), QStringLiteral("a\nb"));
  EXPECT_FALSE(d.chkNoWordWrap->isChecked());
  d.cmdOK->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<TD>a\r\nb|</TD>\r\n"));
}

TEST(TableCellDialogs, InsertFileTextReplacesTheSelection) {
  Fixture f;
  const QString file = f.tp.home().writeFile(QStringLiteral("part.txt"), "Hello\r\nWorld");
  frmSetTableHeader& d = f.header();
  d.txtCellContents->setPlainText(QStringLiteral("[x]"));
  QTextCursor cursor = d.txtCellContents->textCursor();
  cursor.setPosition(1);
  cursor.setPosition(2, QTextCursor::KeepAnchor);
  d.txtCellContents->setTextCursor(cursor);
  f.tp.prompter().answer(file);
  d.CmdInsertTextFile->click();
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Select File to Insert"));
  EXPECT_EQ(f.tp.prompter().last().file.filter,
            QStringLiteral("(*.html;*.htm;*.txt)|*.html;*.htm;*.txt|All files (*.*)|*.*"));
  EXPECT_EQ(d.txtCellContents->toPlainText(), QStringLiteral("[Hello\nWorld]"));
  EXPECT_TRUE(d.isVisible());

  // A file that cannot be read: one error box, and the dialog comes back.
  f.tp.prompter().answer(f.tp.home().path(QStringLiteral("missing.txt")));
  d.CmdInsertTextFile->click();
  ASSERT_EQ(f.tp.prompter().messages().size(), 1);
  EXPECT_TRUE(f.tp.prompter().messages().first().startsWith(QStringLiteral("Error: ")));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.txtCellContents->toPlainText(), QStringLiteral("[Hello\nWorld]"));

  // Cancelled: nothing changes, the dialog comes back.
  d.CmdInsertTextFile->click();
  EXPECT_TRUE(d.isVisible());
}

TEST(TableCellDialogs, WithoutEditWindowOnlyOfferOne) {
  Fixture f;
  f.host.windowActive = false;
  f.header().cmdOK->click();
  f.data().cmdOK->click();
  EXPECT_EQ(f.host.requireCalls, 2);
  EXPECT_EQ(f.host.text, QString());
}

}  // namespace
}  // namespace vt
