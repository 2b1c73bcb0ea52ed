// The unrestricted appraisal driven through its real forms, from the computing form through
// the data source, the dialogs and the report to the results form.
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "platform/database/database_test_support.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/watched_file.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"
#include "support/core/same_size_rewrite.h"
#include "support/forms/form_test.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <filesystem>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarSRS;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmExcel;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

// Runs the unrestricted appraisal through its real forms, from the main menu to the results, and
// checks the figures shown, the messages raised and the report written. A usual test goes through
// startWith, chooseSource, a format, an output and then continueThroughSummary; that order matters
// because the format and output frames and CONTINUE stay hidden until a source has been asked for.
// Answers to dialogs and handlers for modal forms are queued before the click that opens them. The
// forms and state::programState() carry the chosen file, the format and the results from one step
// to the next.
class UnrestrictedRoad : public FormTest {
protected:
    // Looked up at each call, so it still gives the current form after a test has unloaded the
    // earlier one and opened it again.
    frmVarSRS& computing() { return ui::forms::get<frmVarSRS>(); }

    // Variable Appraisals > Unrestricted from the main menu.
    // The form as the menu item shows it: name and universe size typed, file information open.
    void startWith(const QString& auditName, const QString& universe) {
        openFromMenu<frmVarSRS>("mnuvarsrs");
        auto& form = computing();
        type(*form.txtauditname, auditName);
        type(*form.txtsize, universe);
        // The universe box is left before OK is clicked, as a user moving on would do; the
        // thousands commas are checked after this same step in UniverseSizeBoxKeysAndFormat, where
        // 1234567 becomes 1,234,567.
        leave(*form.txtsize);
        click(*form.cmdOK);
    }

    // Chooses the source kind and the file on the File Information form.
    void chooseSource(QRadioButton* frmInputFile::*option, const QString& path) {
        // The option comes as a pointer to member, so a caller can name the button, as in
        // &frmInputFile::optDisk, without holding the form; it is resolved below against the form
        // fetched here.
        auto& info = ui::forms::get<frmInputFile>();
        click(*(info.*option));
        // The path is queued first because the file dialog opens during the Command1 click. For an
        // Access source the field picker opens during that click too, so a test must register its
        // frmAccess handler before it calls chooseSource.
        answerNextFileDialog(path);
        click(*info.Command1);
    }

    // Runs CONTINUE, answering the data summary with OK and checking its figures.
    void continueThroughSummary(const QString& size, const QString& examinedSum) {
        // The handler is registered before CONTINUE is clicked, since the summary opens inside
        // that click. Its checks run only when the summary does open; a run that is refused
        // earlier never reaches them.
        onNextModal("frmInputOK", [&, size, examinedSum](ui::TolvaneForm& form) {
            auto& summary = static_cast<frmInputOK&>(form);
            EXPECT_EQ(summary.txtsize->text(), size);
            EXPECT_EQ(summary.txtexam->text(), examinedSum);
            click(*summary.Command1);
        });
        // One click may open two dialogs in turn: for a workbook the layout dialog comes first and
        // the summary after it. The test then registers its frmExcel handler before calling this
        // helper.
        click(*computing().Command7);
    }

    // Picks `field` of the table DateTest of the database at `path` for the examined values.
    void pickDateTestField(const QString& path, const QString& field) {
        onNextModal("frmAccess", [&, field](ui::TolvaneForm& f) {
            auto& picker = static_cast<frmAccess&>(f);
            // A table that is not in the list gives the index -1, which clears the choice; the
            // search for the field below is then the check that fails. The click handler is called
            // after the index is set and before List1 is read.
            picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("DateTest"));
            picker.cboTblNames_Click();
            const auto found = picker.List1->findItems(field, Qt::MatchExactly);
            // Guards found.front() against an empty list. A failed ASSERT inside a lambda leaves
            // only the lambda, so the test itself goes on after the picker.
            ASSERT_EQ(found.size(), 1) << field.toStdString();
            picker.List1->setCurrentItem(found.front());
            // A press on Text1 takes over the field selected in List1, so the selection has to be
            // made first. One filled box is enough for OK, and Text1 is the one for examined
            // values.
            mouseClick(*picker.Text1);
            click(*picker.cmdOK);
        });
        chooseSource(&frmInputFile::optAccess, path);
    }

    // The test framework builds a new fixture object for each test, so each test gets an empty
    // folder of its own, which is removed with its files when the object goes.
    QTemporaryDir folder;
};

// The full run, in which each stage is checked against the one before it: the forms after the
// choice of file, the summary, the results form for its three value kinds, and the lines of the
// report.
TEST_F(UnrestrictedRoad, TextFileToTextReportAndResults) {
    startWith("TEST AUDIT", "250");
    EXPECT_EQ(computing().txtsize->text(), "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "examined-audited-with-marker.txt"));
    auto& form = computing();
    EXPECT_FALSE(ui::forms::get<frmInputFile>().isVisible());
    EXPECT_TRUE(form.fradata->isVisible());
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    // CONTINUE depends on this flag: while it is false the run is refused with "You must specify
    // an input file.", as ContinueRefusesMissingInputs shows by setting it by hand.
    EXPECT_TRUE(state::programState().variable.DataFileChosen);

    click(*form.optexamaud);
    const QString report = folder.filePath("report.txt");
    // The Save dialog opens as soon as the text file output is clicked, not when the report is
    // written, so its answer is queued here.
    answerNextFileDialog(report);
    click(*form.optDisk);

    onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
        auto& summary = static_cast<frmInputOK&>(f);
        // The figures hang together: 6 items of which 5 are not zero, and 5,493.25 examined less
        // 5,353.15 audited leaves the difference of 140.10.
        EXPECT_EQ(summary.txtsize->text(), "6");
        EXPECT_EQ(summary.txtexam->text(), "5,493.25");
        EXPECT_EQ(summary.txtNonzero->text(), "5");
        EXPECT_EQ(summary.txtaud->text(), "5,353.15");
        EXPECT_EQ(summary.txtdiff->text(), "140.10");
        EXPECT_TRUE(summary.txtaud->isVisible());
        EXPECT_EQ(summary.Label2->text(), "Sum of Examined Values");
        click(*summary.Command1);
    });
    click(*form.Command7);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();

    // Results: examined figures first (reference values of the core estimates test).
    auto& results = ui::forms::get<frmOutVarSRS>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(results.txtauditname->text(), "TEST AUDIT");
    // The date and time can be compared with fixed texts only because the tests run on a fixed
    // clock; with the machine's own clock these two lines would fail.
    EXPECT_EQ(results.txtdate->text(), "3/7/2025");
    EXPECT_EQ(results.txttime->text(), "2:05 pm");
    // The sample size is padded with blanks on the left while the universe size is not, and the
    // comparison includes the blanks.
    EXPECT_EQ(results.txtsample->text(), "  6");
    EXPECT_EQ(results.txtuniv->text(), "250");
    EXPECT_EQ(results.lbltitle->text(), "    Summary for      Examined Values");
    // The mean is 5,493.25 / 6 = 915.54. The standard error below allows for the finite universe:
    // 761.88 / sqrt(6) is about 311.04, and times sqrt(1 - 6 / 250) that gives 307.28.
    EXPECT_EQ(results.txtMean->text(), "915.54");
    EXPECT_EQ(results.txtStdDev->text(), "761.88");
    EXPECT_EQ(results.txtstderror->text(), "307.28");
    // Figures for the total are those of the mean times the universe size: 307.28 x 250 = 76,820
    // here, and 5,493.25 / 6 x 250 = 228,885 for the point estimate.
    EXPECT_EQ(results.txtstderrortot->text(), "76,820");
    EXPECT_EQ(results.txtskew->text(), "0.69");
    EXPECT_EQ(results.txtkurt->text(), "2.44");
    EXPECT_EQ(results.txtestimate->text(), "228,885");
    EXPECT_EQ(results.txtlwr80->text(), "115,507");
    EXPECT_EQ(results.txtupr95->text(), "426,359");
    EXPECT_EQ(results.txt90amount->text(), "154,797");
    // The percent is the precision amount over the point estimate. At 80% the lower limit lies
    // 228,885 - 115,507 = 113,378 below the estimate, and 113,378 / 228,885 is 49.53%.
    EXPECT_EQ(results.txt80percent->text(), "49.53%");
    // The two-sided 95% value of Student's t for 5 degrees of freedom, one less than the 6 items
    // of the sample.
    EXPECT_EQ(results.txtt95->text(), "2.570581835636");
    EXPECT_TRUE(results.cmdmore->isVisible());

    // "Additional Summary Info" steps through audited, difference and back to examined.
    click(*results.cmdmore);
    EXPECT_EQ(results.lbltitle->text(), "    Summary for       Audited Values");
    EXPECT_EQ(results.txtMean->text(), "892.19");
    click(*results.cmdmore);
    EXPECT_EQ(results.lbltitle->text(), "    Summary for Difference Values");
    // The mean of the differences agrees with the two means before it: 915.54 - 892.19 = 23.35.
    // The lower limit that follows is negative and is shown so, not cut off at zero.
    EXPECT_EQ(results.txtMean->text(), "23.35");
    EXPECT_EQ(results.txtlwr95->text(), "-498");
    click(*results.cmdmore);
    EXPECT_EQ(results.lbltitle->text(), "    Summary for      Examined Values");

    // The report file: heading, sample summary and three blocks of 31 lines.
    const QStringList lines = fileLines(report);
    // The three blocks take 3 x 31 = 93 lines, which leaves 13 for the heading and the sample
    // summary. This is an ASSERT because the lines below are read by index, up to 24.
    ASSERT_EQ(lines.size(), 106);
    EXPECT_EQ(lines[0], QString(31, ' ') + "Windows TOLVANE");
    EXPECT_EQ(lines[3], QString(27, ' ') + "AUDIT/REVIEW: TEST AUDIT");
    EXPECT_TRUE(lines[5].contains("DATA FILE USED: ")) << lines[5].toStdString();
    EXPECT_EQ(lines[10], "          6         5,493.25          5            140.10          "
                         "5,353.15");
    EXPECT_EQ(lines[14],
              "           MEAN / UNIVERSE                        915.54                250");
    EXPECT_EQ(lines[24], "           LOWER LIMIT                              115,507");
}

// Words, labels and thousands groupings of everyday exports, each line an item number and an
// amount: the "3" of "see note 3" is the note's, so the ten lines give ten items, 1,200.00 +
// 850.50 + 2,310.25 + 975.00 + 1,045.10 + 640.00 + 123,456.00 + 720.40 + 1,100.00 + 310.25 =
// 132,607.50 by hand, and no line gave more items than the format takes.
TEST_F(UnrestrictedRoad, ALineWithANumberInItsNoteGivesItsItemAlone) {
    startWith("TEST AUDIT", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "words-labels-and-a-note.txt"));
    // With one kind of value, each number after the item number counts as an item. Were the 3 of
    // the note taken as well, the summary would show 11 items and 132,610.50.
    click(*computing().optexam);
    click(*computing().optScreen);
    // Set by the handler to prove that the summary opened. Without it a refused read would skip
    // the checks in the handler unnoticed; the last line of the test prints the messages in that
    // case.
    bool shown = false;
    onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
        auto& summary = static_cast<frmInputOK&>(f);
        shown = true;
        EXPECT_EQ(summary.txtsize->text(), "10");
        EXPECT_EQ(summary.txtexam->text(), "132,607.50");
        EXPECT_FALSE(summary.lblLines->text().contains("gave more items"))
            << summary.lblLines->text().toStdString();
        click(*summary.Command1);
    });
    click(*computing().Command7);
    EXPECT_TRUE(shown) << messageTexts().join("\n").toStdString();
}

// Where every line holds two amounts after its item number, read as one kind of value, the
// summary names the first line that gave more items than the format takes from a line:
// 100 + 7 + 45.5 + 8 = 160.50, by hand.
TEST_F(UnrestrictedRoad, TheSummaryNamesTheLineThatGaveMoreItemsThanTheFormatTakes) {
    startWith("TEST AUDIT", "250");
    const QString path = folder.filePath("two-a-line.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 100 7\n2 45.5 8\n");
    // Closing the file writes out what is still buffered, so the program finds both lines when it
    // opens the file.
    file.close();
    chooseSource(&frmInputFile::optDisk, path);
    click(*computing().optexam);
    click(*computing().optScreen);
    onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
        auto& summary = static_cast<frmInputOK&>(f);
        EXPECT_EQ(summary.txtsize->text(), "4");
        EXPECT_EQ(summary.txtexam->text(), "160.50");
        EXPECT_EQ(summary.lblLines->text(), "4 items from 2 lines.  Line 1 gave more items "
                                            "than the data file format takes from a line.");
        click(*summary.Command1);
    });
    click(*computing().Command7);
}

// An invoice number among the amounts is refused, naming the line, the token and the reason.
TEST_F(UnrestrictedRoad, AnInvoiceNumberAmongTheAmountsIsRefusedWithItsLine) {
    startWith("TEST AUDIT", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "invoice-number-among-amounts.txt"));
    click(*computing().optexam);
    click(*computing().optScreen);
    // No handler for the summary is queued here, because the file is refused while it is being
    // read, before there are figures to confirm.
    click(*computing().Command7);
    // last() may not be called on an empty list, so the test stops here if no message was raised.
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  Line 2 holds \"INV-0001\", "
              "digits joined to letters or signs, which the program would read as a number only "
              "by dropping part of what is written; put a blank between the number and the "
              "text, or leave the text out.");
}

// A date written among the amounts is refused, not read as a day and a year of items.
TEST_F(UnrestrictedRoad, ADateAmongTheAmountsIsRefusedWithItsLine) {
    startWith("TEST AUDIT", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "date-written-among-amounts.txt"));
    click(*computing().optexam);
    click(*computing().optScreen);
    // A comma within a number, as in 123,456.00, groups its thousands. In "Dec 1, 2024" the token
    // is "1,", whose comma has no digits after it, and the read stops there.
    click(*computing().Command7);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  Line 11 holds \"1,\", a number "
              "followed by a comma that separates nothing (as in the date \"Dec 1, 2024\"); "
              "leave dates out of the amounts and separate numbers with blanks.");
}

// An Examined and Audited line with a value too many, or too few, keeps the format's sentence
// and adds the line's count and the token.
TEST_F(UnrestrictedRoad, AnExaminedAndAuditedLineWithoutTwoValuesNamesItsCountAndToken) {
    startWith("TEST AUDIT", "250");
    const QString path = folder.filePath("examined-audited.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 100.00 95.00\n2 200.00 190.00\n3 300.00 290.00 12.00\n");
    file.close();
    chooseSource(&frmInputFile::optDisk, path);
    click(*computing().optexamaud);
    click(*computing().optScreen);
    click(*computing().Command7);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              "There is a value missing in line 3 of your data file.  Line 3 holds 3 values "
              "after its item number \"3\", where a line holds two (the examined and the audited "
              "value); its third is \"12.00\".");
}

// An amount of more digits than the program holds exactly is refused at its line, as written,
// instead of being read rounded with its cents lost.
TEST_F(UnrestrictedRoad, AnAmountOfMoreDigitsThanTheProgramHoldsIsRefusedWithItsLine) {
    startWith("TEST AUDIT", "250");
    const QString path = folder.filePath("large-amount.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 100.00\n2 123,456,789,012,345,678.91\n3 300.00\n");
    file.close();
    chooseSource(&frmInputFile::optDisk, path);
    click(*computing().optexam);
    click(*computing().optScreen);
    click(*computing().Command7);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  Line 2 holds "
              "\"123,456,789,012,345,678.91\", a number of more than 15 significant digits, more "
              "than the program holds exactly: it would be read rounded, not as written; check "
              "the number, and write it with at most 15 digits.");
}

// A workbook's layout is asked for at CONTINUE and not when the file is chosen, so the frmExcel
// handler is registered after chooseSource. The printer dialog, in contrast, opens as soon as the
// printer is clicked.
TEST_F(UnrestrictedRoad, WorkbookOneColumnToThePrinter) {
    startWith("BOOK", "1,000");
    chooseSource(&frmInputFile::optExcel, fixture("datasources/excel_list/"
                                                  "one-column-no-labels.xlsx"));
    auto& form = computing();
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    onNextModal("frmExcel", [&](ui::TolvaneForm& f) {
        auto& dialog = static_cast<frmExcel&>(f);
        // The list shows only the first 3 rows, although 6 items are read in the end. Each row is
        // padded with blanks to 10 characters, as the next check shows: "1200" and 6 blanks.
        EXPECT_EQ(dialog.lstRows->count(), 3);
        EXPECT_EQ(dialog.lstRows->item(0)->text(), "1200      ");
        EXPECT_TRUE(dialog.optLabels->isChecked());
        // The dialog opens with labels assumed, but the first row of this sheet is already an
        // amount. Labels and line numbers are both turned off so that the single column is read as
        // amounts from its first row.
        click(*dialog.optNoLabels);
        click(*dialog.optNoLineNumbers);
        type(*dialog.txtSampleSize, "6");
        click(*dialog.Command1);
    });
    continueThroughSummary("6", "5,493.25");
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    // One value kind fills one page; the run with examined and audited values in
    // AllDevicesWriteTheFileThenPrint takes three.
    ASSERT_EQ(printer().pages().size(), 1u);
    const auto& page = printer().pages()[0];
    EXPECT_EQ(page.back(), std::string(71, ' ') + "PAGE: 1");
    EXPECT_EQ(page[11], std::string(11, ' ') +
                            "----------------------- E X A M I N E D ------------------------");
    auto& results = ui::forms::get<frmOutVarSRS>();
    // With a single value kind there is nothing to step through, so the button for the other
    // summaries is hidden.
    EXPECT_FALSE(results.cmdmore->isVisible());
    EXPECT_EQ(results.txtMean->text(), "915.54");
}

// Reads the same amounts as the text file test, but from a database table, and lets the fields
// placed in the picker decide the data format.
TEST_F(UnrestrictedRoad, DatabaseTableThroughTheFieldPicker) {
    startWith("TABLE", "250");
    // Registered before chooseSource, because the picker opens while the database is being chosen,
    // earlier than the layout dialog of a workbook.
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        EXPECT_TRUE(picker.txtDBName->text().endsWith("sample-items.sqlite"));
        ASSERT_GE(picker.cboTblNames->findText("Sample Items"), 0);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Sample Items"));
        picker.cboTblNames_Click();
        QStringList fields;
        for (int i = 0; i < picker.List1->count(); ++i) {
            fields << picker.List1->item(i)->text();
        }
        // A SQLite field declared as text is listed too: its values may be amounts.
        EXPECT_EQ(fields, (QStringList{"ID", "EXAMINED", "AUDITED", "NOTE"}));
        // OK with no value box filled is refused in the picker.
        click(*picker.cmdOK);
        // The refused OK leaves the picker open, so the same handler can go on. Rows count from 0
        // in the order checked above: 1 is EXAMINED and 2 is AUDITED.
        picker.List1->setCurrentRow(1);
        mouseClick(*picker.Text1);
        picker.List1->setCurrentRow(2);
        mouseClick(*picker.Text2);
        EXPECT_EQ(picker.Text1->text(), "EXAMINED");
        EXPECT_EQ(picker.Text2->text(), "AUDITED");
        click(*picker.cmdOK);
    });
    chooseSource(&frmInputFile::optAccess, fixture("datasources/database/sample-items.sqlite"));
    EXPECT_EQ(messageTexts(), QStringList{"Place a field name in one value box, or in two of "
                                          "them, before you click on OK."});
    auto& form = computing();
    // No format was clicked: filling the first and second value boxes selected Examined and
    // Audited, both on the form and in the program state that the run reads.
    EXPECT_TRUE(form.optexamaud->isChecked());
    EXPECT_EQ(state::programState().DataFormat, state::DataFormatCode::ExaminedAudited);
    EXPECT_EQ(state::programState().variable.AccessTableName, "Sample Items");

    // The format chosen from the fields stays: a press on another format is refused, and a
    // press on the format chosen, which changes nothing, passes without a word.
    const auto messagesBefore = messageTexts().size();
    mouseClick(*form.optexamaud);
    EXPECT_TRUE(form.optexamaud->isChecked());
    EXPECT_EQ(messageTexts().size(), messagesBefore);
    mouseClick(*form.optaud);
    EXPECT_TRUE(form.optexamaud->isChecked());
    EXPECT_EQ(messageTexts().size(), messagesBefore + 1);
    EXPECT_EQ(messageTexts().last(),
              "This format cannot be changed when using an Access input file.");

    // The table holds the same sums as the text file, so the point estimate must again be 228,885,
    // whatever the source.
    continueThroughSummary("6", "5,493.25");
    auto& results = ui::forms::get<frmOutVarSRS>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtestimate->text(), "228,885");
    EXPECT_TRUE(results.txtFileName->text().endsWith("sample-items.sqlite"));
}

// Each data format read from the same two-number lines: the title, the cycle button and the
// mean of the first value kind (hand computation from the fixture: first column 915.54, second
// column 892.19; examined = audited + difference = 1,807.73 for the last format).
TEST_F(UnrestrictedRoad, EachDataFormat) {
    struct Case {
        QRadioButton* frmVarSRS::*option;
        const char* title;
        bool cycle;
        const char* mean;
    };
    const Case cases[] = {
        {&frmVarSRS::optexamaud, "    Summary for      Examined Values", true, "915.54"},
        {&frmVarSRS::optexamdiff, "    Summary for      Examined Values", true, "915.54"},
        {&frmVarSRS::optauddiff, "    Summary for      Examined Values", true, "1,807.73"},
    };
    startWith("FORMATS", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "examined-audited-with-marker.txt"));
    auto& form = computing();
    auto& results = ui::forms::get<frmOutVarSRS>();
    for (const Case& c : cases) {
        click(*(form.*c.option));
        // The mean is a const char*, so one side is made a std::string; comparing the bare
        // pointers would compare addresses. For audited and difference values the columns are
        // added, 5,493.25 + 5,353.15 = 10,846.40, and a sixth of that is 1,807.73.
        continueThroughSummary("6", c.mean == std::string("1,807.73") ? "10,846.40" : "5,493.25");
        EXPECT_EQ(results.lbltitle->text(), c.title);
        EXPECT_EQ(results.cmdmore->isVisible(), c.cycle);
        EXPECT_EQ(results.txtMean->text(), c.mean);
        // Goes back to the computing form, which keeps its source, so the next format is run on
        // the same file without choosing it again.
        click(*results.Command4);
    }
    // One-column formats take every number after the line number as an item of that kind.
    const std::pair<QRadioButton * frmVarSRS::*, const char*> single[] = {
        {&frmVarSRS::optexam, "    Summary for      Examined Values"},
        {&frmVarSRS::optaud, "    Summary for       Audited Values"},
        {&frmVarSRS::optdiff, "    Summary for Difference Values"},
    };
    for (const auto& [option, title] : single) {
        click(*(form.*option));
        onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
            auto& summary = static_cast<frmInputOK&>(f);
            // The 6 lines hold two numbers each, and a one-column format takes both as items,
            // which makes 12 where the two-column formats counted 6.
            EXPECT_EQ(summary.txtsize->text(), "12");
            EXPECT_EQ(summary.Label2->text(), "         Sum of Values");
            EXPECT_FALSE(summary.txtaud->isVisible());
            click(*summary.Command1);
        });
        click(*form.Command7);
        EXPECT_EQ(results.lbltitle->text(), title);
        EXPECT_FALSE(results.cmdmore->isVisible());
        click(*results.Command4);
    }
}

// Choosing all devices opens both the Save dialog and the printer dialog during one click, so both
// answers are queued before it.
TEST_F(UnrestrictedRoad, AllDevicesWriteTheFileThenPrint) {
    startWith("ALL", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "examined-audited-with-marker.txt"));
    auto& form = computing();
    click(*form.optexamaud);
    const QString report = folder.filePath("all.txt");
    answerNextFileDialog(report);
    answerNextPrinterDialog(true);
    click(*form.optAll);
    continueThroughSummary("6", "5,493.25");
    EXPECT_EQ(fileLines(report).size(), 106);
    // The examined, audited and difference values take a page each, while the same report in the
    // text file runs to 106 lines.
    ASSERT_EQ(printer().pages().size(), 3u);
    EXPECT_EQ(printer().pages()[2].back(), std::string(71, ' ') + "PAGE: 3");
}

// Goes through the refusals of the layout dialog in one opening: each refused OK leaves the dialog
// up, and the handler simply tries again.
TEST_F(UnrestrictedRoad, WorkbookLayoutDialogRefusals) {
    startWith("LAYOUT", "250");
    chooseSource(&frmInputFile::optExcel, fixture("datasources/excel_list/"
                                                  "labels-and-line-numbers.xlsx"));
    click(*computing().optexamaud);
    onNextModal("frmExcel", [&](ui::TolvaneForm& f) {
        auto& dialog = static_cast<frmExcel&>(f);
        EXPECT_TRUE(dialog.txtFileName->text().endsWith("labels-and-line-numbers.xlsx"));
        click(*dialog.Command1);
        EXPECT_EQ(messageTexts().last(), "Specify a sample size.");
        // The box drops the letter and keeps the digit. That leaves a size of 0, which gets past
        // the check for an empty box and meets the next one, for a positive size.
        type(*dialog.txtSampleSize, "x0");
        EXPECT_EQ(dialog.txtSampleSize->text(), "0");
        click(*dialog.Command1);
        EXPECT_EQ(messageTexts().last(), "The sample size must be positive.");
        // The refused size is cleared away, so the 7 typed next stands alone and does not become
        // 07.
        EXPECT_TRUE(dialog.txtSampleSize->text().isEmpty());
        type(*dialog.txtSampleSize, "7");
        click(*dialog.Command1);
    });
    continueThroughSummary("6", "5,493.25");
    EXPECT_TRUE(ui::forms::get<frmOutVarSRS>().isVisible());
}

// No format or output is clicked here, because the form loads with examined values and the screen
// already selected.
TEST_F(UnrestrictedRoad, DataSummaryBoxesAreReadOnly) {
    startWith("SUMMARY", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/one-value-a-line.txt"));
    onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
        auto& summary = static_cast<frmInputOK&>(f);
        mouseClick(*summary.txtexam);
        EXPECT_EQ(messageTexts().last(), "This form is Read Only. No changes can be made.");
        click(*summary.Command1);
    });
    click(*computing().Command7);
}

// Fixes the state in which the form opens: only the first step is on offer, and the format frame,
// the output frame and CONTINUE appear once the file step has been taken. Other tests rely on the
// two options selected at loading.
TEST_F(UnrestrictedRoad, MenuItemOpensTheFormAsLoaded) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    EXPECT_TRUE(menuItem(menu, "mnuvarsrs").isEnabled());
    openFromMenu<frmVarSRS>("mnuvarsrs");
    auto& form = computing();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(form.cmdOK->isVisible());
    EXPECT_FALSE(form.fradata->isVisible());
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_FALSE(form.Command7->isVisible());
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_TRUE(form.optScreen->isChecked());
    EXPECT_EQ(form.windowTitle(), "Variable - Unrestricted (SRS)");
    closeByUser(form); // the close box is refused
    EXPECT_TRUE(form.isVisible());
}

TEST_F(UnrestrictedRoad, AccessDatabaseTableLikeAnyOther) {
    const QString path = fixture("access/a-sample-database.accdb");
    startWith("ASSETS", "1,000");
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Asset Items"));
        picker.cboTblNames_Click();
        QStringList fields;
        for (int i = 0; i < picker.List1->count(); ++i) {
            fields << picker.List1->item(i)->text();
        }
        EXPECT_EQ(fields, (QStringList{"Cost", "Warranty"})); // no texts or dates
        // Row 0 is Cost. Filling only the first value box makes the format Examined, which is
        // checked after the choice.
        picker.List1->setCurrentRow(0);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    chooseSource(&frmInputFile::optAccess, path);
    EXPECT_TRUE(computing().optexam->isChecked());
    // Reference: mdb-export of the table and python3 fractions: 65 costs summing to 98,164.50.
    continueThroughSummary("65", "98,164.50");
    EXPECT_TRUE(ui::forms::get<frmOutVarSRS>().isVisible());
}

// A database is compared with the file the user chose after every read of it: one swapped for
// another after its table was picked is refused at CONTINUE with the message that it changed
// while it was being read.
TEST_F(UnrestrictedRoad, ADatabaseChangedAfterItWasChosenIsRefusedAsChanged) {
    const std::string fixturePath = fixture("access/a-sample-database.accdb").toStdString();
    const std::string chosen = folder.filePath("assets.accdb").toStdString();
    // The expected text comes from the function that words this message for a given path, so the
    // test does not repeat the wording.
    const QString changed =
        QString::fromStdString(platform::isolation::changedWhileReadMessage(chosen));
    // The test works on a copy, because it is going to replace the file and the fixture serves
    // other tests too.
    std::filesystem::copy_file(fixturePath, chosen);
    startWith("ASSETS", "1,000");
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Asset Items"));
        picker.cboTblNames_Click();
        picker.List1->setCurrentRow(0);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    chooseSource(&frmInputFile::optAccess, QString::fromStdString(chosen));
    ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    // Saved over after the pick: the same content, another file.
    std::filesystem::copy_file(fixturePath, chosen + ".new");
    // The rename puts a different file under the chosen name in one step. Its bytes equal the old
    // ones, so a comparison of content alone would see no change; it is the file's identity that
    // has to be noticed.
    std::filesystem::rename(chosen + ".new", chosen);
    click(*computing().Command7);
    EXPECT_EQ(messageTexts(), QStringList{changed});
}

// One whose bytes are rewritten in place (its length kept, its time of last modification put
// back) while it is read at the choice is refused there, with the same message.
TEST_F(UnrestrictedRoad, ADatabaseRewrittenInPlaceWhileItIsReadIsRefusedAtTheChoice) {
    const std::string chosen = folder.filePath("assets.accdb").toStdString();
    const QString changed =
        QString::fromStdString(platform::isolation::changedWhileReadMessage(chosen));
    std::filesystem::copy_file(fixture("access/a-sample-database.accdb").toStdString(), chosen);
    startWith("ASSETS", "1,000");
    int reads = 0;
    // The hook runs once for each checked read of the database. Acting on the first call places
    // the rewrite inside the read made at the choice.
    platform::isolation::setAfterCheckHook([&] {
        if (++reads == 1) {
            test_support::overwriteKeepingSizeAndTime(chosen);
        }
    });
    chooseSource(&frmInputFile::optAccess, QString::fromStdString(chosen));
    // The hook outlives the call it was set for, and its lambda refers to local variables of this
    // test, so it must be taken out before they go.
    platform::isolation::setAfterCheckHook({});
    // One read only: the refusal ends the choice before the picker opens, which would have read
    // the file a second time.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(messageTexts(), QStringList{changed});
}

// One rewritten the same way after the choice read it, before the table picker reads it, is
// refused in the picker, which offers no table.
TEST_F(UnrestrictedRoad, ADatabaseRewrittenBeforeThePickerReadsItIsRefusedInThePicker) {
    const std::string chosen = folder.filePath("assets.accdb").toStdString();
    const QString changed =
        QString::fromStdString(platform::isolation::changedWhileReadMessage(chosen));
    std::filesystem::copy_file(fixture("access/a-sample-database.accdb").toStdString(), chosen);
    startWith("ASSETS", "1,000");
    int reads = 0;
    platform::isolation::setAfterCheckHook([&] {
        // The first read, at the choice, is left alone and passes; the second is the picker's, and
        // that is the one the rewrite falls into.
        if (++reads == 2) {
            test_support::overwriteKeepingSizeAndTime(chosen);
        }
    });
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        EXPECT_EQ(messageTexts(), QStringList{changed});
        EXPECT_EQ(static_cast<frmAccess&>(f).cboTblNames->count(), 0);
        // With no table listed there is nothing to confirm, so the picker is closed without OK to
        // let chooseSource return.
        f.close();
    });
    chooseSource(&frmInputFile::optAccess, QString::fromStdString(chosen));
    platform::isolation::setAfterCheckHook({});
    EXPECT_EQ(reads, 2);
}

// A table's last record holding the sum of the records before it is a totals line: refused at
// CONTINUE naming it, in an Access table (totals-record.mdb, made by its recipe) as in a SQLite
// table of the same amounts (10 + 20 + 30 + 15.25 + 24.75 = 100, by hand).
TEST_F(UnrestrictedRoad, AnAccessTablesTotalsRecordIsRefusedAsASQLiteTablesIs) {
    const QString refused = QStringLiteral(
        "The program had trouble reading your Access data file in line 6.  Record 6 holds an "
        "amount equal to the sum of the items before it, and no item follows it: a totals line, "
        "which is not an item; leave totals and subtotals out of the data.");
    const std::string sqlite = folder.filePath(QStringLiteral("totals.sqlite")).toStdString();
    // The table and column carry the same names as in the Access file, so pickDateTestField serves
    // both sources and the two refusals can be compared word for word.
    platform::database::testing::runSql(
        sqlite, "CREATE TABLE DateTest (IDCol INTEGER, \"Book amount\" REAL);"
                "INSERT INTO DateTest VALUES (1, 10), (2, 20), (3, 30), (4, 15.25), (5, 24.75), "
                "(6, 100);");
    for (const QString& path :
         {fixture("access/totals-record.mdb"), QString::fromStdString(sqlite)}) {
        SCOPED_TRACE(path.toStdString());
        startWith("TOTALS", "1,000");
        pickDateTestField(path, QStringLiteral("Book amount"));
        // Messages add up over the whole test, so only those raised after this point are compared;
        // otherwise the second round would also see the refusal of the first.
        const auto before = messageTexts().size();
        click(*computing().Command7);
        EXPECT_EQ(messageTexts().mid(before), QStringList{refused});
        // Unloading the forms lets the second round start from freshly loaded ones, without the
        // audit name, the file and the fields left over from the first.
        ui::forms::unload<frmAccess>();
        ui::forms::unload<frmInputFile>();
        ui::forms::unload<frmVarSRS>();
    }
}

// The same Access table's IDCol, whose last value is not the sum of those before it (6, not
// 1 + 2 + 3 + 4 + 5 = 15), reads: six items summing to 21.
TEST_F(UnrestrictedRoad, AnAccessTableWithoutATotalsRecordReads) {
    startWith("TOTALS", "1,000");
    // The file is the one refused above and only the field differs, so it is the amounts of the
    // chosen field that are tested for a total, not the record as such.
    pickDateTestField(fixture("access/totals-record.mdb"), QStringLiteral("IDCol"));
    continueThroughSummary("6", "21.00");
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

// A cancelled dialog leaves no file chosen but still brings up CONTINUE, so the missing file has
// to be caught when that is clicked.
TEST_F(UnrestrictedRoad, CancelledOpenDialogStillOffersContinue) {
    openFromMenu<frmVarSRS>("mnuvarsrs");
    auto& form = computing();
    click(*form.cmdOK);
    auto& info = ui::forms::get<frmInputFile>();
    click(*info.optDisk);
    cancelNextFileDialog();
    click(*info.Command1);
    EXPECT_FALSE(state::programState().variable.DataFileChosen);
    EXPECT_TRUE(form.Command7->isVisible());
    // With a universe size given, the file is the one input still missing, and the message has to
    // be about it.
    type(*form.txtsize, "10");
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "You must specify an input file.");
}

// Shows the order in which CONTINUE checks its inputs: the data file, then the universe size, then
// the name of the output file. Each step supplies one input, so the next check comes into play.
TEST_F(UnrestrictedRoad, ContinueRefusesMissingInputs) {
    auto& form = computing();
    form.cmdOK->setVisible(true);
    ui::forms::show(form);
    // The form is shown directly, without the file step that normally brings up CONTINUE, so the
    // button is made visible by hand.
    form.Command7->setVisible(true);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "You must specify an input file.");
    state::programState().variable.DataFileChosen = true;
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "Enter the universe size.");

    // Text file output whose Save dialog, opened again, was cancelled: refused before any
    // work.
    type(*form.txtsize, "100");
    form.Frame1->setVisible(true);
    answerNextFileDialog(QDir::temp().filePath(QStringLiteral("never-written.txt")));
    click(*form.optDisk);
    // The first dialog gave a name and this second one is cancelled. The earlier name must not be
    // used silently, so the run is refused although a file was named once.
    cancelNextFileDialog();
    click(*form.optDisk);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "No output text file has been named.  Choose the text file "
                                     "output again and give the file a name in the Save dialog.");
    EXPECT_TRUE(form.isVisible());
}

// Two failed runs in a row on the same form: neither may open the results or take CONTINUE away,
// so that the user can name another file and try again.
TEST_F(UnrestrictedRoad, ReadErrorsLeaveTheFormReadyForAnotherTry) {
    startWith("ERRORS", "10");
    chooseSource(&frmInputFile::optDisk,
                 fixture("datasources/free_form/letters-inside-number.txt"));
    auto& form = computing();
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  Line 2 holds \"12A5\", digits "
              "joined to letters or signs, which the program would read as a number only by "
              "dropping part of what is written; put a blank between the number and the text, or "
              "leave the text out.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(ui::forms::get<frmOutVarSRS>().isVisible());

    // An empty file: the summary shows 0 items, then the run is refused.
    ui::forms::get<frmInputFile>().CommonDialog1->FileName =
        fixture("datasources/free_form/empty.txt");
    // Only the file name was changed, and the run uses it without a new choice. An empty file is
    // not a read error: the summary opens with 0 items and a sum of .00, and the refusal follows
    // once it is confirmed.
    continueThroughSummary("0", ".00");
    EXPECT_EQ(messageTexts().last(),
              "Your data file holds no sample items.  There is nothing to appraise.");
    EXPECT_TRUE(form.Command7->isVisible());
}

// A workbook whose sheet nests elements far past the reader's bound: refused with the reason,
// and the form stays for another file.
TEST_F(UnrestrictedRoad, AHostileWorkbookIsRefusedWithItsReasonAndTheFormStays) {
    startWith("HOSTILE", "10");
    const QString path = fixture("hostile/xlsx-elements-nested-100000-deep.xlsx");
    chooseSource(&frmInputFile::optExcel, path);
    auto& form = computing();
    // The bound of 256 levels is met while the sheet is read, well before the layout dialog could
    // show any rows, so no frmExcel handler is registered.
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "The program cannot open your input file.  The workbook \"" + path +
                  "\" cannot be read (xl/worksheets/sheet1.xml: its elements are nested more "
                  "than 256 deep).");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_FALSE(ui::forms::get<frmOutVarSRS>().isVisible());
}

TEST_F(UnrestrictedRoad, UniverseSizeBoxKeysAndFormat) {
    auto& form = computing();
    ui::forms::show(form);
    type(*form.txtsize, "1234567");
    leave(*form.txtsize);
    EXPECT_EQ(form.txtsize->text(), "1,234,567");
    // A key that is refused leaves the box as it was, commas included, as the check after the
    // message shows.
    type(*form.txtsize, "8");
    EXPECT_EQ(messageTexts().last(), "The universe size must be less than one billion.");
    EXPECT_EQ(form.txtsize->text(), "1,234,567");
    // The box is emptied first so that the next keys are judged alone: of "12a" the digits stay
    // and the letter is dropped, leaving 12.
    form.txtsize->clear();
    type(*form.txtsize, "12a");
    EXPECT_EQ(form.txtsize->text(), "12");
}

// The File Information form opens with no kind selected. Pressing on without one keeps that form
// up and CONTINUE hidden, unlike a cancelled file dialog, after which CONTINUE is offered.
TEST_F(UnrestrictedRoad, FileInformationRefusesAFileOfNoKind) {
    auto& form = computing();
    form.cmdOK->setVisible(true);
    ui::forms::show(form);
    click(*form.cmdOK);
    auto& info = ui::forms::get<frmInputFile>();
    click(*info.Command1);
    EXPECT_EQ(messageTexts().last(), "Choose the kind of your data file first: a text file, an "
                                     "Access file or an Excel file.");
    EXPECT_TRUE(info.isVisible());
    EXPECT_FALSE(form.Command7->isVisible());
}

// The results form describes the run that filled it and not what the computing form says now, so
// changes made there without a new run must not show.
TEST_F(UnrestrictedRoad, ResultsKeepTheLabelsOfTheirRunAndGuardTheirBoxes) {
    startWith("FIRST RUN", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/"
                                                 "examined-audited-with-marker.txt"));
    click(*computing().optexamaud);
    continueThroughSummary("6", "5,493.25");
    auto& results = ui::forms::get<frmOutVarSRS>();

    click(*results.Command4); // Previous Screen
    auto& form = computing();
    // Emptied first, because typed text would otherwise join the name that is already in the box.
    form.txtauditname->clear();
    type(*form.txtauditname, "TYPED LATER");
    click(*form.optaud);
    switchTo(results);
    EXPECT_EQ(results.txtauditname->text(), "FIRST RUN");
    EXPECT_EQ(results.lbltitle->text(), "    Summary for      Examined Values");
    // The computing form is now set to audited values alone, which would hide this button after a
    // run; it stays because the run shown had examined and audited values.
    EXPECT_TRUE(results.cmdmore->isVisible());

    const int before = static_cast<int>(messageBoxes().size());
    mouseClick(*results.txtMean);
    EXPECT_EQ(messageTexts().last(), "This form is Read Only. No changes can be made.");
    mouseClick(*results.txtstderrortot);
    // The two presses add one message between them: the press on txtMean raises it and the press
    // on txtstderrortot adds none.
    EXPECT_EQ(static_cast<int>(messageBoxes().size()), before + 1);
}

// Going back to the main menu clears the computing and results forms, so that the next appraisal
// does not begin with the name, size or figures of this one.
TEST_F(UnrestrictedRoad, MainMenuResetsTheForms) {
    startWith("RESET", "250");
    chooseSource(&frmInputFile::optDisk, fixture("datasources/free_form/one-value-a-line.txt"));
    continueThroughSummary("5", "93.50");
    auto& results = ui::forms::get<frmOutVarSRS>();
    click(*results.Command2);
    auto& form = computing();
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtauditname->text().isEmpty());
    EXPECT_TRUE(form.txtsize->text().isEmpty());
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_TRUE(form.optScreen->isChecked());
    // The form itself is hidden by now, so isVisible() would be false for every control on it.
    // isVisibleTo(&form) asks instead whether the control would show if the form did, which is the
    // state being reset.
    EXPECT_TRUE(form.cmdOK->isVisibleTo(&form));
    EXPECT_FALSE(form.fradata->isVisibleTo(&form));
    EXPECT_FALSE(form.Command7->isVisibleTo(&form));
    EXPECT_TRUE(results.txtMean->text().isEmpty());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(ui::forms::get<frmInputFile>().isVisible());
}

} // namespace
