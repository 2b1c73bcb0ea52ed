// A SQLite table whose amounts are texts (a file imported by the sqlite3 shell makes every field
// TEXT), or whose fields have no type, offers its fields in the picker and reads each value by
// the text readers' rules through the real forms; a field chosen that holds no amount is told
// when it is chosen.
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "platform/database/database_test_support.h"
#include "support/forms/data_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;

// Every field of a CSV file imported by the sqlite3 shell is TEXT; beside them a field with no
// type, one whose type no rule names, and fields the value pickers never list.
const char* const kImported =
    "CREATE TABLE Imported (Vendor TEXT, Amount TEXT, Untyped, Anything ANY, Remark TEXT, "
    "Checked BOOLEAN, Taken DATE, Picture BLOB);";

std::string quoted(const std::string& text) {
    std::string sql = "'";
    for (const char c : text) {
        sql += c;
        if (c == '\'') {
            sql += '\'';
        }
    }
    return sql + "'";
}

// The rows of Imported: record i holds `amounts[i]` as its Amount (a text), the vendor's name,
// `untyped[i]` as given (a number or a quoted text) where there is one, and no remark.
std::string importedRows(const std::vector<std::string>& amounts,
                         const std::vector<std::string>& untyped = {}) {
    std::string sql = kImported;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        sql += "INSERT INTO Imported (Vendor, Amount, Untyped, Anything) VALUES ('Vendor " +
               std::string(1, static_cast<char>('A' + i)) + "', " + quoted(amounts[i]) + ", " +
               (i < untyped.size() ? untyped[i] : "NULL") + ", " + quoted(amounts[i]) + ");";
    }
    return sql;
}

class TextAmountFieldsForms : public testsupport::DataDialogTest {
protected:
    QString database(const std::string& sql) {
        const QString path = folder.filePath(QStringLiteral("imported-%1.sqlite").arg(++made_));
        platform::database::testing::runSql(path.toStdString(), sql);
        return path;
    }

    // The unrestricted appraisal up to its File Information form, the picker opened on `path`
    // and `pick` run there, then "OK".
    void pickIn(const QString& path, const std::function<void(frmAccess&)>& pick) {
        auto& form = openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*form.txtauditname, QStringLiteral("IMPORTED"));
        type(*form.txtsize, QStringLiteral("1000"));
        leave(*form.txtsize);
        click(*form.cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optAccess);
        answerNextFileDialog(path);
        onNextModal("frmAccess", [&](ui::TolvaneForm& shown) {
            auto& picker = static_cast<frmAccess&>(shown);
            picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Imported"));
            picker.cboTblNames_Click();
            pick(picker);
            click(*picker.cmdOK);
        });
        click(*info.Command1);
    }

    // The examined values of `field` read by the run: the data summary's size and sum when it is
    // to show (`summarized`), else what the run told; every form closed afterwards.
    QString readField(const QString& path, const QString& field, bool summarized) {
        pickIn(path, [&](frmAccess& picker) {
            const auto found = picker.List1->findItems(field, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << field.toStdString();
            dropField(*picker.List1, picker.List1->row(found.front()), *picker.Text1);
        });
        auto& form = ui::forms::get<frmVarSRS>();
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
        const auto before = messageTexts().size();
        click(*form.Command7);
        const QStringList told = messageTexts().mid(before);
        closeAll();
        return told.isEmpty() ? summary : told.join(QStringLiteral(" | "));
    }

    void closeAll() {
        ui::forms::unload<frmAccess>();
        ui::forms::unload<frmInputFile>();
        ui::forms::unload<frmVarSRS>();
    }

    QStringList listed(frmAccess& picker) {
        QStringList names;
        for (int i = 0; i < picker.List1->count(); ++i) {
            names << picker.List1->item(i)->text();
        }
        return names;
    }

    QTemporaryDir folder;

private:
    int made_ = 0;
};

// The value picker lists the fields declared as text, without a type or with a type no rule
// names, beside the numeric ones; yes/no, date and binary fields stay out, as for Access.
TEST_F(TextAmountFieldsForms, ThePickerListsTextAndUntypedFields) {
    QStringList names;
    pickIn(database(importedRows({"10.00"})), [&](frmAccess& picker) {
        names = listed(picker);
        dropField(*picker.List1, 1, *picker.Text1);
    });
    EXPECT_EQ(names, (QStringList{"Vendor", "Amount", "Untyped", "Anything", "Remark"}));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    closeAll();
}

// Amounts written as a text file writes them read as they are meant; 1,250.00 three ways and a
// field mixing numbers stored as numbers (12.5) with texts ("300.00").
TEST_F(TextAmountFieldsForms, TextAmountsReadByTheTextRules) {
    const QString path =
        database(importedRows({"1250.00", "1,250.00", "$1,250.00"}, {"12.5", "'300.00'", "7"}));
    // 1250.00 * 3 = 3,750.00 by hand; 12.5 + 300.00 + 7 = 319.50 by hand.
    EXPECT_EQ(readField(path, "Amount", true), QStringLiteral("3 items, 3,750.00"));
    EXPECT_EQ(readField(path, "Untyped", true), QStringLiteral("3 items, 319.50"));
    EXPECT_EQ(readField(path, "Anything", true), QStringLiteral("3 items, 3,750.00"));
}

// A text that is no amount as written is refused naming its record, the text and the reason,
// wherever it stands (first record, a middle one, the last).
TEST_F(TextAmountFieldsForms, ATextThatIsNoAmountIsRefusedNamingItsRecord) {
    const QString line = QStringLiteral(
        "A data value in line %1 of your Access table is not a valid numeric value.  The field "
        "\"Amount\" of record %1 holds %2");
    struct Case {
        const char* text;
        QString reason;
    };
    const Case cases[] = {
        {"318.40-", "\"318.40-\", a number with its minus sign after it; write the minus sign in "
                    "front (-45.00)."},
        {"(318.40)", "\"(318.40)\", a number in parentheses, which the program does not read as "
                     "negative; write a negative number with a minus sign in front (-45.00)."},
        {"N/A", "\"N/A\", which is not a number."},
        {"#VALUE!", "\"#VALUE!\", a spreadsheet's error value where a number should stand; "
                    "correct the cell in the spreadsheet and save the file again."},
        {"", "\"\", an empty field where a number should stand; write the number, or 0 where "
             "zero is meant."},
        {"1.250,00", "\"1.250,00\", whose comma does not separate thousands (groups of three "
                     "digits, as in 1,234.50); write the decimal point as \".\" and separate "
                     "numbers with blanks."},
    };
    for (const Case& c : cases) {
        for (const int record : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.text) + " in record " + std::to_string(record));
            std::vector<std::string> amounts{"10.00", "20.00", "30.00"};
            amounts[static_cast<std::size_t>(record - 1)] = c.text;
            EXPECT_EQ(readField(database(importedRows(amounts)), "Amount", false),
                      line.arg(record).arg(c.reason));
        }
    }
    EXPECT_EQ(readField(database(importedRows({"10.00 USD", "20.00 USD", "777.77 CAD"})), "Amount",
                        false),
              line.arg(3).arg(
                  "\"777.77 CAD\", another currency than the amounts before it: a data file "
                  "holds the amounts of one currency, whose sign or code may stand beside every "
                  "amount, some or none; read the amounts of each currency from a file of their "
                  "own."));
}

// A field chosen that holds no amount in any record is told when it is chosen, with the first
// value refused and why, and stays out of the box; one amount anywhere, even in the last record,
// lets it in.
TEST_F(TextAmountFieldsForms, AFieldWithoutAmountsIsToldWhenChosen) {
    const QString path = database(importedRows({"N/A", "", "40.00"}));
    struct Case {
        const char* field;
        QString told; // nothing when the field goes into the box
    };
    const Case cases[] = {
        {"Vendor",
         "The field \"Vendor\" holds no amount in any record of the table \"Imported\".  The "
         "field \"Vendor\" of record 1 holds \"Vendor A\", which is not a number.  Choose the "
         "field that holds the amounts."},
        {"Remark",
         "The field \"Remark\" holds no amount in any record of the table \"Imported\": every "
         "record leaves it empty.  Choose the field that holds the amounts."},
        {"Amount", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QString placed;
        QStringList told;
        pickIn(path, [&](frmAccess& picker) {
            const auto before = messageTexts().size();
            const auto found = picker.List1->findItems(c.field, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            dropField(*picker.List1, picker.List1->row(found.front()), *picker.Text1);
            placed = picker.Text1->text();
            told = messageTexts().mid(before);
            picker.Text1->setText(QStringLiteral("Amount"));
        });
        closeAll();
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(placed, c.told.isEmpty() ? QString::fromUtf8(c.field) : QString());
    }
}

} // namespace
