// The table picker shows the names a crafted database holds safely (those an Access database's
// reader sends, those a SQLite database spells), in its list of tables and its list of fields,
// and a name picked there finds its table.
#include "support/forms/form_test.h"

#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFile.h"
#include "shell/forms/frmTOLVANE.h"

#include "platform/database/database_test_support.h"
#include "support/core/library_entry_watch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFile;

class CraftedNamesForms : public testsupport::FormTest {
protected:
    // The unrestricted variable appraisal up to its File Information form.
    frmInputFile& fileInformation() {
        auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
        ui::forms::show(menu);
        chooseMenu(menuItem(menu, "mnuvarsrs"));
        auto& form = ui::forms::get<frmVarSRS>();
        type(*form.txtauditname, "NAMES");
        type(*form.txtsize, "250");
        leave(*form.txtsize);
        click(*form.cmdOK);
        return ui::forms::get<frmInputFile>();
    }

    void expectThePickerShows(const QString& database, const QStringList& shown);
};

// Nothing shown holds a control character or a character that turns the direction of text.
bool shownSafely(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F)
            return false;
    }
    return text.size() <= 256;
}

const QStringList kShown = {
    QStringLiteral("Ledger\u240ATotal"), QStringLiteral("\u241B[31mRed"),
    QStringLiteral("<U+202E>regdeL"),    QStringLiteral("Bad\uFFFD\uFFFDBytes"),
    QStringLiteral("Cut\u2400Short"),    QString(255, QLatin1Char('M')) + QChar(0x2026),
};

// The picker, opened on `database` from the File Information form, lists `shown` as its tables,
// each shown safely, and each picked lists its one field under the same name.
void CraftedNamesForms::expectThePickerShows(const QString& database, const QStringList& shown) {
    auto& info = fileInformation();
    click(*info.optAccess);
    answerNextFileDialog(database);
    bool pickerShown = false;
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        pickerShown = true;
        auto& picker = static_cast<frmAccess&>(f);
        QStringList tables;
        for (int i = 0; i < picker.cboTblNames->count(); ++i)
            tables << picker.cboTblNames->itemText(i);
        EXPECT_EQ(tables, shown);
        for (int i = 0; i < picker.cboTblNames->count(); ++i) {
            EXPECT_TRUE(shownSafely(picker.cboTblNames->itemText(i))) << i;
            picker.cboTblNames->setCurrentIndex(i);
            picker.cboTblNames_Click();
            ASSERT_EQ(picker.List1->count(), 1) << i;
            EXPECT_EQ(picker.List1->item(0)->text(), shown.at(i)) << i;
        }
        closeByUser(picker);
    });
    click(*info.Command1);
    EXPECT_TRUE(pickerShown);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(CraftedNamesForms, TheTablePickerShowsCraftedNamesSafelyAndFindsTheTablePicked) {
    const test_support::LibraryTakeover takeover("catalog-crafted-names");
    expectThePickerShows(fixture("access/nwind.mdb"), kShown);
}

// A SQLite database spelling the same names itself (all but the NUL, which no definition of the
// engine can spell), each a table's and its one field's.
TEST_F(CraftedNamesForms, TheTablePickerShowsASqliteDatabasesCraftedNamesSafely) {
    const std::vector<std::string> spelled = {"Ledger\nTotal", "\x1B[31mRed", "\xE2\x80\xAEregdeL",
                                              "Bad\xFF\xFE"
                                              "Bytes",
                                              std::string(1 << 20, 'M')};
    std::string sql;
    for (const std::string& name : spelled)
        sql += "CREATE TABLE \"" + name + "\" (\"" + name + "\" INTEGER); ";
    const QTemporaryDir folder;
    const QString path = folder.filePath("crafted.sqlite");
    platform::database::testing::runSql(path.toStdString(), sql);
    QStringList shown = kShown;
    shown.removeAt(4);
    expectThePickerShows(path, shown);
}

} // namespace
