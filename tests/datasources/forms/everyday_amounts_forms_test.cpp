// Everyday exports through the real forms: each class of amount read as the auditor means it
// (the data summary's size and sum, added by hand), or refused with the message that names the
// line, the token and the reason.
#include "appraisal/attribute/stratified_cluster/forms/frmAttrStratCluster.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "samplesize/forms/frmVarSampleOutput.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "support/forms/form_test.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

const QString kTrouble = QStringLiteral("The program had trouble reading your input file.  ");

// The ten item lines of every unrestricted case: 100 + 200 + ... + 1,000 = 5,500.00.
// Items 1 to 10 of 100.00 to 1,000.00 (5,500.00 in all), each amount written after `sign`.
std::string tenItems(const std::string& sign = "") {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += std::to_string(i) + " " + sign + std::to_string(i * 100) + ".00\n";
    }
    return text;
}

class EverydayAmountsForms : public FormTest {
protected:
    QString write(const char* name, const std::string& text) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // Variable Appraisals > Unrestricted over `path`, examined values to the screen; the data
    // summary's size and sum when it is to show (`summarized`), else "".
    QString runUnrestricted(const QString& path, bool summarized) {
        auto& form = openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*form.txtauditname, QStringLiteral("EXPORT"));
        type(*form.txtsize, QStringLiteral("1000"));
        leave(*form.txtsize);
        click(*form.cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optDisk);
        answerNextFileDialog(path);
        click(*info.Command1);
        click(*form.optexam);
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
    {"rupee sign on every line", tenItems("\xE2\x82\xB9") + "11 \xE2\x82\xB9" + "1,23,456.00\n",
     "11 items, 128,956.00", nullptr},
    {"rupee sign on one line only", tenItems() + "11 \xE2\x82\xB9" + "1,23,456.00\n", nullptr,
     "Line 11 holds \"\xE2\x82\xB9"
     "1,23,456.00\", an amount with a currency sign, where the data lines write theirs without "
     "one; a mark that varies may tell a credit or another currency, which the program does not "
     "read: write credits with a minus sign in front (-450.00), and amounts of one currency "
     "only."},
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

} // namespace
