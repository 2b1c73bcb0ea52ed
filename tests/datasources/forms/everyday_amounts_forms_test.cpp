// Everyday exports through the real forms: each class of amount read as the auditor means it
// (the data summary's size and sum, added by hand), or refused with the message that names the
// line, the token and the reason.  Then the classes of everyday lines through one form of each
// kind that reads text (unrestricted with examined values and with examined and audited values,
// the probe sample, stratified and two-stage with their universe files): a plain file reads, and a
// line that cannot be read as meant is refused naming its line and quoting its token.
#include "appraisal/attribute/stratified_cluster/forms/frmAttrStratCluster.h"
#include "appraisal/variable/stratified/forms/frmVarStrat.h"
#include "appraisal/variable/two_stage/forms/frmVar2Stage.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmDataTextFile.h"
#include "datasources/forms/frmInput2StageOK.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputFile2Stage.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "datasources/forms/frmInputOK.h"
#include "datasources/forms/frmInputStratOK.h"
#include "samplesize/forms/frmVarSampleOutput.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "support/forms/data_dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVar2Stage;
using appraisal::variable::forms::frmVarSRS;
using appraisal::variable::forms::frmVarStrat;
using datasources::forms::frmDataTextFile;
using datasources::forms::frmInput2StageOK;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputFile2Stage;
using datasources::forms::frmInputFileStrat;
using datasources::forms::frmInputOK;
using datasources::forms::frmInputStratOK;

const QString kTrouble = QStringLiteral("The program had trouble reading your input file.  ");

// The ten item lines of every unrestricted case: 100 + 200 + ... + 1,000 = 5,500.00; item
// `changed`'s line written as `line`.
std::string tenItems(int changed = 0, const std::string& line = "") {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += i == changed ? line + "\n"
                             : std::to_string(i) + " " + std::to_string(i * 100) + ".00\n";
    }
    return text;
}

// The same ten items, each amount written after `sign`.
std::string tenItemsSigned(const std::string& sign) {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += std::to_string(i) + " " + sign + std::to_string(i * 100) + ".00\n";
    }
    return text;
}

class EverydayAmountsForms : public testsupport::DataDialogTest {
protected:
    QString write(const char* name, const std::string& text) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // The last message refuses a line: it names `line` and quotes `token`.
    void expectRefusedAt(int line, const char* token, const char* what) {
        ASSERT_FALSE(messageTexts().isEmpty()) << what;
        const QString message = messageTexts().last();
        EXPECT_TRUE(message.contains(QRegularExpression(QStringLiteral("ine %1[ ,]").arg(line))))
            << what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1Char('"') + QString::fromUtf8(token)))
            << what << ": " << message.toStdString();
    }

    // Variable Appraisals > Unrestricted over `path`, examined values (or examined and audited
    // ones) to the screen; the data summary's size and sum when it is to show (`summarized`),
    // else "".
    QString runUnrestricted(const QString& path, bool summarized, bool audited = false) {
        auto& form = openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*form.txtauditname, QStringLiteral("EXPORT"));
        type(*form.txtsize, QStringLiteral("1000"));
        leave(*form.txtsize);
        click(*form.cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optDisk);
        answerNextFileDialog(path);
        click(*info.Command1);
        click(audited ? *form.optexamaud : *form.optexam);
        click(*form.optScreen);
        QString summary;
        if (summarized) {
            onNextModal("frmInputOK", [&](ui::TolvaneForm& shown) {
                auto& ok = static_cast<frmInputOK&>(shown);
                summary = ok.txtsize->text() + " items, " + ok.txtexam->text();
                click(*ok.Command1);
            });
        }
        click(*form.Command7);
        return summary;
    }

    // Variable Sample Size Determination over a probe text file, N = 1,000.
    void runProbe(const QString& path) {
        auto& form = openFromMenu<samplesize::forms::frmVarSampleSize>("mnuRepAmounts");
        click(*form.optInDisk);
        answerNextFileDialog(path);
        click(*form.cmdOpen);
        type(*form.txtUnivSize, QStringLiteral("1000"));
        click(*form.cmdOK);
    }

    QTemporaryDir folder;
};

struct UnrestrictedCase {
    const char* what;
    std::string text;
    const char* summary; // the data summary, or nothing when refused
    const char* refusal; // after "The program had trouble reading your input file.  "
};

const UnrestrictedCase kUnrestrictedCases[] = {
    {"accounting zero", tenItems() + "11 $ -\n", nullptr,
     "Line 11 holds \"-\", a dash where an amount stands (the accounting format's zero); write "
     "the amount as 0."},
    {"totals line", tenItems() + "TOTAL 10 ITEMS 5,500.00\n", nullptr,
     "Line 11 holds \"TOTAL\", the word of a totals line, which is not an item; leave totals, "
     "subtotals and sums out of the data file."},
    {"credit mark apart", tenItems() + "11  450.00 CR\n", nullptr,
     "Line 11 holds \"CR\", a credit or debit mark, which the program does not read as a sign; "
     "write credits with a minus sign in front (-450.00) and leave the mark out."},
    {"whole amounts grouped by a point", "1 1.235\n2 450\n3 12.500\n", nullptr,
     "Line 1 holds \"1.235\", an amount whose point may group thousands: every amount with a "
     "point in this file has three digits after it and the others have none; write whole "
     "amounts without a thousands separator (1235), or every amount with its decimals "
     "(1235.00)."},
    // 5,500.00 + 1,234.56 = 6,734.56
    {"quoted in a tab-delimited line", tenItems() + "11\t\"1,234.56\"\n", "11 items, 6,734.56",
     nullptr},
    // 5,500.00 + 123,456.00 = 128,956.00
    {"rupee sign on every line",
     tenItemsSigned("\xE2\x82\xB9") + "11 \xE2\x82\xB9" + "1,23,456.00\n", "11 items, 128,956.00",
     nullptr},
    // The sign names the file's one currency: on one line only it reads as on every line.
    {"rupee sign on one line only", tenItems() + "11 \xE2\x82\xB9" + "1,23,456.00\n",
     "11 items, 128,956.00", nullptr},
    {"Swiss apostrophe as typeset", tenItems() + "11 1\xE2\x80\x99" + "234.56\n",
     "11 items, 6,734.56", nullptr},
};

class EverydayAmountsUnrestricted : public EverydayAmountsForms,
                                    public ::testing::WithParamInterface<UnrestrictedCase> {};

TEST_P(EverydayAmountsUnrestricted, IsReadAsMeantOrRefusedWithItsLine) {
    const UnrestrictedCase& c = GetParam();
    const QString summary = runUnrestricted(write("export.txt", c.text), c.summary != nullptr);
    if (c.summary == nullptr) {
        ASSERT_FALSE(messageTexts().isEmpty()) << c.what;
        EXPECT_EQ(messageTexts().last(), kTrouble + QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_EQ(summary, QString()) << c.what;
    } else {
        EXPECT_TRUE(messageTexts().isEmpty())
            << c.what << ": " << messageTexts().join("|").toStdString();
        EXPECT_EQ(summary, QString::fromUtf8(c.summary)) << c.what;
    }
}

// Named by the case, as the test's output shows it.
void PrintTo(const UnrestrictedCase& c, std::ostream* out) {
    *out << c.what;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, EverydayAmountsUnrestricted,
                         ::testing::ValuesIn(kUnrestrictedCases));

// Variable Sample Size Determination over a probe text file, N = 1,000.

// The probe sample passes a heading and a rule over.
TEST_F(EverydayAmountsForms, TheProbeSamplePassesAHeadingAndARuleOver) {
    using samplesize::forms::frmVarSampleOutput;
    // 1,234.56 and 450.00: mean 842.28, s = (1,234.56 - 450.00) / sqrt(2) = 554.77.
    runProbe(
        write("probe-heading.txt", "Amount\n------\n1,234.56 \xE2\x82\xAC\n450.00 \xE2\x82\xAC\n"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("842.28"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("554.77"));
}

// A credit mark in a probe sample is refused with its own reason.
TEST_F(EverydayAmountsForms, TheProbeSampleRefusesACreditWithItsReason) {
    runProbe(write("probe-credit.txt", "1,234.56\n450.00 CR\n"));
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("There is an invalid numeric value in your probe sample in row 2.  "
                             "Line 2 holds \"CR\", a credit or debit mark, which the program "
                             "does not read as a sign; write credits with a minus sign in front "
                             "(-450.00) and leave the mark out."));
}

// The stratified cluster attribute file names the line whose comma could group thousands.
TEST_F(EverydayAmountsForms, TheStratifiedClusterFileNamesTheLineOfAGroupingComma) {
    using appraisal::attribute::forms::frmAttrStratCluster;
    auto& form = openFromMenu<frmAttrStratCluster>("mnuattrstrcluster");
    type(*form.txtauditname, QStringLiteral("Cluster audit"));
    answerNextFileDialog(write("cluster.dat", "A 40 3 1,200\nC-01 10 1\n"));
    click(*form.cmdReadFile);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The program cannot read your data file.  Check the format of this "
                             "file.  Line 1 holds \"1,200\", whose comma could separate two "
                             "numbers or group thousands; in this file commas separate numbers, "
                             "so write amounts without thousands separators (1234.56)."));
}

// ---- The classes of everyday lines, one form of each kind ----

// What a form must make of a file: its data summary ("10 items, 5,500.00"), or a refusal whose
// message names `line` and quotes `token`.
struct FormCase {
    const char* what;
    std::string text;
    const char* summary; // nullptr where refused
    int line;
    const char* token;
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.what;
}

// A form class whose cases are FormCases: `expectOutcome` checks what the form made of one.
class FormCaseTest : public EverydayAmountsForms, public ::testing::WithParamInterface<FormCase> {
protected:
    // The case's refusal, or its data summary read without a message.
    void expectOutcome(const FormCase& c, const QString& summary) {
        if (c.summary == nullptr) {
            expectRefusedAt(c.line, c.token, c.what);
            EXPECT_EQ(summary, QString()) << c.what;
        } else {
            EXPECT_TRUE(messageTexts().isEmpty())
                << c.what << ": " << messageTexts().join("|").toStdString();
            EXPECT_EQ(summary, QString::fromUtf8(c.summary)) << c.what;
        }
    }
};

// A class's file through the unrestricted appraisal: its data summary, or its refusal.
class UnrestrictedClassForm : public FormCaseTest {
protected:
    void check(bool audited) {
        const FormCase& c = GetParam();
        expectOutcome(c,
                      runUnrestricted(write("export.txt", c.text), c.summary != nullptr, audited));
    }
};

// The ten items with `line` put in before item `before`.
std::string tenItemsWithLine(int before, const std::string& line) {
    std::string text = tenItems();
    text.insert(text.find("\n" + std::to_string(before) + " ") + 1, line + "\n");
    return text;
}

// ---- Unrestricted, examined values ----

const FormCase kExamined[] = {
    // 123.45 + 67.89 + 450 + 89.9 + 0.25 + 3456 + 1000 + 1000 + 15.25 + 88.88 = 6,291.62
    {"General-format amounts",
     "1 123.45\n2 67.89\n3 450\n4 89.9\n5 .25\n6 3456.\n7 1e3\n8 1.0E+03\n9 15.25\n10 88.88\n",
     "10 items, 6,291.62", 0, ""},
    {"\"Page 2\" alone between items", tenItemsWithLine(6, "Page 2"), "10 items, 5,500.00", 0, ""},
    {"a page footer between items", tenItemsWithLine(6, "Page 1 of 2"), "10 items, 5,500.00", 0,
     ""},
    {"a count of pages without a page's word", tenItemsWithLine(6, "1 of 2"), nullptr, 6, "1 of 2"},
    // 1,000 + 500 + 500 + 2,000 + 750.25 + 1,234.56 + 310.40 + 99.99 + 45.10 + 88.20 = 6,528.50
    {"a coincidental sum",
     "1 1000.00\n2 500.00\n3 500.00\n4 2000.00\n5 750.25\n6 1234.56\n7 310.40\n8 99.99\n"
     "9 45.10\n10 88.20\n",
     "10 items, 6,528.50", 0, ""},
    {"vendor names holding digits",
     "1 Acme Ltd 100.00\n2 3M Company 200.00\n3 7-Eleven Inc 300.00\n4 Office Depot 400.00\n"
     "5 4Imprint plc 500.00\n6 Acme Ltd 600.00\n7 3M Company 700.00\n8 7-Eleven Inc 800.00\n"
     "9 Office Depot 900.00\n10 Studio54 Ltd 1000.00\n",
     "10 items, 5,500.00", 0, ""},
    {"mixed indentation",
     "   1 100.00\n\t2 200.00\n   3 300.00\n\t4 400.00\n   5 500.00\n\t6 600.00\n"
     "   7 700.00\n\t8 800.00\n   9 900.00\n\t10 1000.00\n",
     "10 items, 5,500.00", 0, ""},
    {"a credit mark before the amount", tenItems(6, "6 Cr. 600.00"), nullptr, 6, "Cr."},
    {"a credit mark after the amount", tenItems(4, "4 400.00 (CR)"), nullptr, 4, "(CR)"},
    {"several currencies",
     "1 100.00 USD\n2 200.00 USD\n3 300.00 USD\n4 400.00 USD\n5 500.00 EUR\n6 600.00 USD\n"
     "7 700.00 USD\n8 800.00 USD\n9 900.00 USD\n10 1000.00 USD\n",
     nullptr, 5, "EUR"},
    {"an amount beyond the digits a double holds", tenItems(3, "3 1234567890123456.78"), nullptr, 3,
     "1234567890123456.78"},
    {"an item's amount N/A", tenItems(7, "7 N/A"), nullptr, 7, "7 N/A"},
    {"an item's amount None", tenItems(7, "7 None"), nullptr, 7, "7 None"},
    {"a line nil in place of an item", tenItems(7, "nil"), nullptr, 7, "nil"},
    {"a line -- in place of the last item", tenItems(10, "--"), nullptr, 10, "--"},
    {"an amount where the item number stands", tenItems(8, "800.00 800.00"), nullptr, 8, "800.00"},
    {"a page header of Tabs, its page's word before the date",
     tenItemsWithLine(6, "PAYMENTS\tPAGE 2\tRUN DATE 01/15/2024"), "10 items, 5,500.00", 0, ""},
    {"item numbers from 10 parted by commas", "10,250.00\n11,310.25\n12,480.10\n", nullptr, 1,
     "10,250.00"},
    {"several currencies in small letters",
     "1 100.00 usd\n2 200.00 usd\n3 300.00 usd\n4 400.00 usd\n5 500.00 eur\n6 600.00 usd\n"
     "7 700.00 usd\n8 800.00 usd\n9 900.00 usd\n10 1000.00 usd\n",
     nullptr, 5, "eur"},
    // Under a totals word the amount is the total, whatever it is (here not the 5,500.00 above).
    {"a totals word alone above a misprinted total", tenItems() + "Total\n11 5400.00\n", nullptr,
     12, "5400.00"},
    // 400 + 500 + 600 = 1,500, the items since the rule of line 4.
    {"a subtotal since the last rule, items after it",
     "1 100.00\n2 200.00\n3 300.00\n--------\n4 400.00\n5 500.00\n6 600.00\n--------\n"
     "7 1500.00\n8 800.00\n",
     nullptr, 9, "1500.00"},
    {"two equal amounts", "1 50.00\n2 50.00\n", "2 items, 100.00", 0, ""},
    {"a rule as the last line", tenItems() + "--------\n", "10 items, 5,500.00", 0, ""},
    {"a count below amounts alone", "100.00\n200.00\n300.00\n3\n", nullptr, 4, "3"},
    {"a count and the sum below the items", tenItems() + "10 5500.00\n", nullptr, 11, "5500.00"},
    // 4 + 7 + 2 = 13: the last whole amount equals the count above it by chance.
    {"whole amounts alone", "4\n7\n2\n", "3 items, 13.00", 0, ""},
    // Descriptions before the amounts, a heading of words above them: 100 + 200 + 300 + 400 =
    // 1,000.00; the third item's amount NULL.
    {"descriptions before the amounts under a heading",
     "Notes: none\nOffice rent 100.00\nTravel 200.00\nHotel 300.00\nTaxi 400.00\n",
     "4 items, 1,000.00", 0, ""},
    {"an amount NULL after its description",
     "Notes: none\nOffice rent 100.00\nTravel 200.00\nHotel NULL\nTaxi 400.00\n", nullptr, 4,
     "NULL"},
    {"an amount $NULL after its description",
     "Notes: none\nOffice rent 100.00\nTravel 200.00\nHotel $NULL\nTaxi 400.00\n", nullptr, 4,
     "$NULL"},
    {"a description alone among described items",
     "Office rent 100.00\nTravel 200.00\nHotel\nTaxi 400.00\n", nullptr, 3, "Hotel"},
    {"other decimals above a refused line",
     "120.50\n310.2\n45.95\n12.10\n13.20\n14.30\n15.40\n16.50\n17.60\n88.88 CR\n", nullptr, 2,
     "310.2"},
    {"a totals word before every amount", "Total 100.00\nTotal 200.00\nTotal 300.00\n", nullptr, 1,
     "Total"},
    {"a totals word among described items",
     "Office rent 100.00\nTravel 200.00\nSum 300.00\nTaxi 400.00\n", nullptr, 3, "Sum"},
    // 100 + 200 + 300 + 400 = 1,000.00, the page's line passed over.
    {"a page's line among described items",
     "Office rent 100.00\nTravel 200.00\nPage 2\nHotel 300.00\nTaxi 400.00\n", "4 items, 1,000.00",
     0, ""},
    {"a page's header with its date among described items",
     "Office rent 100.00\nTravel 200.00\nRUN DATE 01/15/2024  PAYMENTS  PAGE 2\nHotel 300.00\n"
     "Taxi 400.00\n",
     "4 items, 1,000.00", 0, ""},
    {"a note holding NULL above the items", "Value (NULL if none)\n" + tenItems(),
     "10 items, 5,500.00", 0, ""},
    {"a note holding NULL among the items", tenItems(6, "Value (NULL if none)"), nullptr, 6,
     "NULL"},
};

class ExaminedForm : public UnrestrictedClassForm {};

TEST_P(ExaminedForm, IsReadAsMeantOrRefusedAtItsLine) {
    check(false);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ExaminedForm, ::testing::ValuesIn(kExamined));

// ---- Unrestricted, examined and audited values ----

// Ten items, examined 100.00 ... 1,000.00, audited the same less 10.00 on the even items.
std::string tenPairs(int changed = 0, const std::string& line = "") {
    std::string text;
    for (int k = 1; k <= 10; ++k) {
        const int audited = k * 100 - (k % 2 == 0 ? 10 : 0);
        text += k == changed ? line + "\n"
                             : std::to_string(k) + " " + std::to_string(k * 100) + ".00 " +
                                   std::to_string(audited) + ".00\n";
    }
    return text;
}

const FormCase kAudited[] = {
    {"plain pairs", tenPairs(), "10 items, 5,500.00", 0, ""},
    // Examined 123.45 + 67.89 + 450 + 89.9 + 0.25 + 3456 + 1000 + 1000 + 15.25 + 88.88 =
    // 6,291.62, none written with a trailing zero.
    {"General-format pairs",
     "1 123.45 123.45\n2 67.89 61\n3 450 450\n4 89.9 89.9\n5 .25 .25\n6 3456. 3456.\n"
     "7 1e3 1e3\n8 1.0E+03 999.99\n9 15.25 15.25\n10 88.88 88.88\n",
     "10 items, 6,291.62", 0, ""},
    {"a credit mark after the audited value", tenPairs(5, "5 500.00 490.00 CR"), nullptr, 5, "CR"},
    {"a credit mark before the examined value", tenPairs(8, "8 Cr 800.00 790.00"), nullptr, 8,
     "Cr"},
    {"a line with an extra value", tenPairs(3, "3 300.00 290.00 12.00"), nullptr, 3, "12.00"},
    {"a description before the first number", tenPairs(6, "Invoice 12.5% discount 80.00"), nullptr,
     6, "Invoice"},
    {"an audited value nil", tenPairs(4, "4 400.00 nil"), nullptr, 4, "nil"},
    {"an item's values a euro sign and two dashes", tenPairs(4, "4 Taxi \xE2\x82\xAC--"), nullptr,
     4, "\xE2\x82\xAC--"},
    {"a page footer between items", "Seite 1 von 2\n" + tenPairs(), "10 items, 5,500.00", 0, ""},
    {"a count and the sums below the pairs", tenPairs() + "10 5500.00 5450.00\n", nullptr, 11,
     "5450.00"},
    {"an audited value beyond the digits a double holds",
     tenPairs(9, "9 900.00 98765432109876543.00"), nullptr, 9, "98765432109876543.00"},
};

class AuditedForm : public UnrestrictedClassForm {};

TEST_P(AuditedForm, IsReadAsMeantOrRefusedAtItsLine) {
    check(true);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, AuditedForm, ::testing::ValuesIn(kAudited));

// ---- The probe sample of Variable Sample Size Determination ----

struct ProbeCase {
    const char* what;
    std::string text;
    const char* mean; // nullptr where refused
    const char* stdDev;
    int line;
    const char* token;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.what;
}

const ProbeCase kProbe[] = {
    // 450, 89.9, 0.25, 1000 and 1234.56: mean 2,774.71 / 5 = 554.942; the squared deviations
    // sum to 1,194,917.349, so s = sqrt(1,194,917.349 / 4) = 546.56.
    {"General-format amounts", "450\n89.9\n.25\n1.0E+03\n1234.56\n", "554.94", "546.56", 0, ""},
    {"a line NULL", "450.25\n89.95\nNULL\n1234.56\n", nullptr, nullptr, 3, "NULL"},
    {"other decimals above a refused line",
     "120.50\n310.2\n45.95\n12.10\n13.20\n14.30\n15.40\n16.50\n17.60\n88.88 CR\n", nullptr, nullptr,
     2, "310.2"},
    {"a totals word before every value", "Total 450.25\nTotal 89.95\nTotal 1234.56\n", nullptr,
     nullptr, 1, "Total"},
    {"a whole number among values that keep their zeros",
     "100.00\n200.00\n300.00\n400.00\n3\n500.00\n600.00\n700.00\n800.00\n", nullptr, nullptr, 5,
     "3"},
    // 450.25, 89.95 and 1,234.56: mean 1,774.76 / 3 = 591.59; the squared deviations 19,976.05
    // + 251,639.41 + 413,414.74 = 685,030.20, so s = sqrt(685,030.20 / 2) = 585.25.
    {"a note with a dash among the values", "450.25\n89.95\nPaid - see note\n1234.56\n", "591.59",
     "585.25", 0, ""},
    {"a line N/A", "450.25\nN/A\n89.95\n1234.56\n", nullptr, nullptr, 2, "N/A"},
    {"a line None", "450.25\n89.95\nNone\n1234.56\n", nullptr, nullptr, 3, "None"},
    {"a first line ?", "?\n450.25\n89.95\n1234.56\n", nullptr, nullptr, 1, "?"},
    {"a line of words ending in n/a", "450.25\n89.95\nHotel n/a\n1234.56\n", nullptr, nullptr, 3,
     "n/a"},
    {"a line of words ending in a code and N/A", "450.25\n89.95\nHotel USD N/A\n1234.56\n", nullptr,
     nullptr, 3, "N/A"},
    {"a note holding n/a among the values", "450.25\n89.95\nAmount (n/a = none)\n1234.56\n",
     nullptr, nullptr, 3, "n/a"},
    {"a credit mark before the amount", "450.25\n89.95\nCr 1234.56\n", nullptr, nullptr, 3, "Cr"},
    {"several currencies", "450.25 USD\n89.95 USD\n1234.56 EUR\n75.10 USD\n", nullptr, nullptr, 3,
     "EUR"},
    {"another currency sign joined to an amount",
     "$450.25\n$89.95\n\xE2\x82\xAC"
     "1234.56\n$75.10\n",
     nullptr, nullptr, 3,
     "\xE2\x82\xAC"
     "1234.56"},
    // 450, 90, 1,200 and 60: mean 1,800 / 4 = 450; the squared deviations 0 + 129,600 + 562,500 +
    // 152,100 = 844,200, so s = sqrt(844,200 / 3) = sqrt(281,400) = 530.47.
    {"page footers between the values", "450.00\n90.00\nPage 1 of 2\n1200.00\n60.00\nPage 2 of 2\n",
     "450.00", "530.47", 0, ""},
    {"no-break-space thousands",
     "450.00\n90.00\n1\xC2\xA0"
     "200.00\n60.00\n",
     "450.00", "530.47", 0, ""},
    // The same four values under a heading that holds a year; above whole amounts such a year
    // may be a value with a word before it, and the heading is refused at its line.
    {"a heading holding a year above the values",
     "Payments January 2024\n450.00\n90.00\n1200.00\n60.00\n", "450.00", "530.47", 0, ""},
    {"a heading holding a year above whole amounts", "Ledger 2024\n450\n90\n1200\n60\n", nullptr,
     nullptr, 1, "Ledger"},
    {"a page header of Tabs, its page's word before the date",
     "PAYMENTS\tPAGE 1\tRUN DATE 01/15/2024\n450.00\n90.00\n1200.00\n60.00\n", "450.00", "530.47",
     0, ""},
    {"item numbers from 10 parted by commas", "10,250.00\n11,310.25\n12,480.10\n", nullptr, nullptr,
     1, "10,250.00"},
    {"commas used two ways", "1,250.00\n2, 310.25\n3,480.10\n4,125.00\n", nullptr, nullptr, 2,
     "2, 310.25"},
    {"several currencies in small letters", "450.25 usd\n89.95 usd\n1234.56 eur\n75.10 usd\n",
     nullptr, nullptr, 3, "eur"},
    // Not the 1,740.00 above it: under a totals word the amount is the total all the same.
    {"a totals word alone above a misprinted total",
     "450.00\n90.00\n1200.00\nTotal\n1700.00\n60.00\n", nullptr, nullptr, 5, "1700.00"},
    // 1,200 + 60 = 1,260, the values since the rule of line 3.
    {"a subtotal since the last rule",
     "450.00\n90.00\n--------\n1200.00\n60.00\n--------\n1260.00\n75.00\n", nullptr, nullptr, 7,
     "1260.00"},
    {"a count below the values", "450.00\n90.00\n1200.00\n60.00\n4\n", nullptr, nullptr, 5, "4"},
    // A count's number beside a value is no line of its own: 450 + 90 + 1,200 + 3 = 1,743, mean
    // 435.75; the squared deviations about it sum to 891,096.75, s = sqrt(891,096.75 / 3) = 545.01.
    {"a count's number after a value on its line", "450.00\n90.00\n1200.00, 3\n", "435.75",
     "545.01", 0, ""},
    // A count below amounts that keep their zeros is told as the count, not by its decimals.
    {"a count below ten amounts that keep their zeros",
     "450.00\n90.00\n1200.00\n60.00\n75.00\n310.00\n88.00\n120.00\n45.00\n99.00\n10\n", nullptr,
     nullptr, 11, "10\", the count"},
    // A totals line is quoted by its totals word, whatever stands before it.
    {"a page total below the values", "450.00\n90.00\n1200.00\n60.00\nPage total 1800.00\n",
     nullptr, nullptr, 5, "total"},
    {"a total for the page, its page's number before the sum",
     "450.00\n90.00\n1200.00\n60.00\nTotal for page 1 1800.00\n", nullptr, nullptr, 5, "Total"},
    // 4, 7 and 2: mean 13 / 3 = 4.33; the squared deviations about it sum to 12.667, so
    // s = sqrt(12.667 / 2) = 2.52.
    {"whole values, the last equal to the count above it", "4\n7\n2\n", "4.33", "2.52", 0, ""},
};

class ProbeForm : public EverydayAmountsForms, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeForm, IsReadAsMeantOrRefusedAtItsLine) {
    const ProbeCase& c = GetParam();
    auto& form = openFromMenu<samplesize::forms::frmVarSampleSize>("mnuRepAmounts");
    click(*form.optInDisk);
    answerNextFileDialog(write("probe.txt", c.text));
    click(*form.cmdOpen);
    type(*form.txtUnivSize, QStringLiteral("1000"));
    click(*form.cmdOK);
    if (c.mean == nullptr) {
        expectRefusedAt(c.line, c.token, c.what);
        return;
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& results = ui::forms::get<samplesize::forms::frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QString::fromLatin1(c.mean));
    EXPECT_EQ(results.txtStdDev->text(), QString::fromLatin1(c.stdDev));
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ProbeForm, ::testing::ValuesIn(kProbe));

// ---- The stratified appraisal, its data file with its universe file ----

// Two strata: items 1-4 of stratum 1 (universe 100), items 5-6 of stratum 2 (universe 50).
const char* const kStrataUniverse = "1 100 4\n2 50 2\n";

const FormCase kStratified[] = {
    // 10 + 20 + 30 + 40 + 5 + 15 = 120
    {"a record over two lines", "1\n10.00\n2\n20.00\n3\n30.00\n4\n40.00\n5\n5.00\n6\n15.00\n",
     "6 items, 120.00", 0, ""},
    {"a credit mark after the amount", "1 10.00\n2 20.00\n3 30.00 CR\n4 40.00\n5 5.00\n6 15.00\n",
     nullptr, 3, "CR"},
    // A tab-delimited export quotes the cells that hold a comma: 10 + 20 + 1,030 + 40 + 5 + 15 =
    // 1,120.
    {"a quoted amount grouped by a comma",
     "1\t10.00\n2\t20.00\n3\t\"1,030.00\"\n4\t40.00\n5\t5.00\n6\t15.00\n", "6 items, 1,120.00", 0,
     ""},
    {"a quoted decimal comma", "1\t10.00\n2\t20.00\n3\t30.00\n4\t40.00\n5\t5.00\n6\t\"15,50\"\n",
     nullptr, 6, "15,50"},
    {"a grand total below the items",
     "1 10.00\n2 20.00\n3 30.00\n4 40.00\n5 5.00\n6 15.00\nGrand total 120.00\n", nullptr, 7,
     "total"},
    // A note whose dash is punctuation is passed over: 10 + 20 + 30 + 40 + 5 + 15 = 120.
    {"a note with a dash between the items",
     "1 10.00\n2 20.00\nPaid - see note\n3 30.00\n4 40.00\n5 5.00\n6 15.00\n", "6 items, 120.00", 0,
     ""},
    {"a dash for the amount beside its currency",
     "1 10.00 EUR\n2 20.00 EUR\n3 - EUR\n4 40.00 EUR\n5 5.00 EUR\n6 15.00 EUR\n", nullptr, 3, "-"},
};

class StratifiedForm : public FormCaseTest {};

TEST_P(StratifiedForm, IsReadAsMeantOrRefusedAtItsLine) {
    const FormCase& c = GetParam();
    auto& form = openFromMenu<frmVarStrat>("mnuvarstrat");
    type(*form.txtauditname, "STRATA AUDIT");
    type(*form.txtstrata, "2");
    leave(*form.txtstrata);
    click(*form.Command1);
    auto& info = ui::forms::get<frmInputFileStrat>();
    answerNextFileDialog(write("data.txt", c.text));
    click(*info.Command1);
    answerNextFileDialog(write("universe.txt", kStrataUniverse));
    click(*info.cmdunivread);
    click(*form.optScreen);
    answerTextLayout({"Data File for Stratified Variable Appraisal", "2", "2", QString()});
    QString summary;
    if (c.summary != nullptr) {
        answerSummary<frmInputStratOK>([&](frmInputStratOK& ok) {
            summary = ok.txtsize->text() + " items, " + ok.txtexam->text();
        });
    }
    click(*form.Command7);
    expectOutcome(c, summary);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, StratifiedForm, ::testing::ValuesIn(kStratified));

// ---- The two-stage appraisal, its data file with its universe file ----

// Three primary units of 12, 9 and 20 items, 3, 2 and 4 sampled: nine records of an item number,
// an examined and an audited value.
const char* const kUnitsUniverse = "101, 12, 3\n102, 9, 2\n103, 20, 4\n";

const FormCase kTwoStage[] = {
    // 100 + 50 + 75 + 30 + 60 + 10 + 20 + 40 + 80 = 465
    {"mixed indentation and a heading",
     "Item Examined Audited\n   1 100 100\n\t2 50 45\n   3 75 75\n\t4 30 30\n   5 60 55.5\n"
     "\t6 10 10\n   7 20 20\n\t8 40 38\n   9 80 80\n",
     "9 items, 465.00", 0, ""},
    {"a credit mark after the audited value",
     "1 100 100\n2 50 45\n3 75 75\n4 30 30 CR\n5 60 55.5\n6 10 10\n7 20 20\n8 40 38\n9 80 80\n",
     nullptr, 4, "CR"},
    {"a balance brought forward above the items",
     "Balance b/f 5000.00\n1 100 100\n2 50 45\n3 75 75\n4 30 30\n5 60 55.5\n6 10 10\n7 20 20\n"
     "8 40 38\n9 80 80\n",
     nullptr, 1, "Balance"},
    {"a sub total below the items",
     "1 100 100\n2 50 45\n3 75 75\n4 30 30\n5 60 55.5\n6 10 10\n7 20 20\n8 40 38\n9 80 80\n"
     "Sub total 465 453.5\n",
     nullptr, 10, "total"},
    {"a count below the items",
     "1 100 100\n2 50 45\n3 75 75\n4 30 30\n5 60 55.5\n6 10 10\n7 20 20\n8 40 38\n9 80 80\n9\n",
     nullptr, 10, "9"},
};

class TwoStageForm : public FormCaseTest {};

TEST_P(TwoStageForm, IsReadAsMeantOrRefusedAtItsLine) {
    const FormCase& c = GetParam();
    auto& form = openFromMenu<frmVar2Stage>("mnuvar2stage");
    type(*form.txtauditname, "TWO AUDIT");
    type(*form.txtPUsample, "3");
    type(*form.txtPUuniv, "8");
    click(*form.cmdspecify);
    auto& info = ui::forms::get<frmInputFile2Stage>();
    click(*info.optDisk);
    answerNextFileDialog(write("data.txt", c.text));
    click(*info.Command1);
    answerNextFileDialog(write("universe.txt", kUnitsUniverse));
    click(*info.cmdunivread);
    click(*info.cmdOK);
    answerTextLayout({"Data File for Two-Stage Variable Appraisal", "3", "2", QString()},
                     [this](frmDataTextFile& dialog) {
                         if (dialog.txtBOTTOM->isVisible()) {
                             type(*dialog.txtBOTTOM, "3");
                         }
                     });
    QString summary;
    if (c.summary != nullptr) {
        answerSummary<frmInput2StageOK>([&](frmInput2StageOK& ok) {
            summary = ok.txtsize->text() + " items, " + ok.txtexam->text();
        });
    }
    click(*form.Command7);
    expectOutcome(c, summary);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, TwoStageForm, ::testing::ValuesIn(kTwoStage));

} // namespace
