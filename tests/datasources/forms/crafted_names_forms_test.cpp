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

#include <QAbstractItemView>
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
    void expectThePickerLists(const QString& database, const QStringList& tables,
                              const QList<QStringList>& fields);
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
    QList<QStringList> fields;
    for (const QString& name : shown)
        fields << QStringList{name};
    expectThePickerLists(database, shown, fields);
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

// The picker, opened on `database`, lists `tables`, and each picked lists its own `fields`.
void CraftedNamesForms::expectThePickerLists(const QString& database, const QStringList& tables,
                                             const QList<QStringList>& fields) {
    auto& info = fileInformation();
    click(*info.optAccess);
    answerNextFileDialog(database);
    bool pickerShown = false;
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        pickerShown = true;
        auto& picker = static_cast<frmAccess&>(f);
        QStringList listed;
        for (int i = 0; i < picker.cboTblNames->count(); ++i)
            listed << picker.cboTblNames->itemText(i);
        EXPECT_EQ(listed, tables);
        EXPECT_EQ(picker.cboTblNames->view()->textElideMode(), Qt::ElideRight);
        // Picked in the reverse order, so that no table is found for being the first so shown.
        for (int i = picker.cboTblNames->count() - 1; i >= 0; --i) {
            EXPECT_TRUE(shownSafely(picker.cboTblNames->itemText(i))) << i;
            picker.cboTblNames->setCurrentIndex(i);
            picker.cboTblNames_Click();
            // The name chosen is seen from its start, where it differs from the others.
            EXPECT_EQ(picker.cboTblNames->lineEdit()->cursorPosition(), 0) << i;
            QStringList shownFields;
            for (int j = 0; j < picker.List1->count(); ++j)
                shownFields << picker.List1->item(j)->text();
            EXPECT_EQ(shownFields, fields.value(i)) << i;
        }
        closeByUser(picker);
    });
    click(*info.Command1);
    EXPECT_TRUE(pickerShown);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

// A name shown with its place among `count` names of the kind.
QString toldByPlace(const QString& shown, int place, int count, const QString& kind = "table") {
    return shown + QStringLiteral(" (%1 %2 of %3; another %1's name shows the same)")
                       .arg(kind)
                       .arg(place)
                       .arg(count);
}

QString longNameToldByPlace(int place, int count) {
    const QString told = toldByPlace(QString(), place, count);
    return QString(256 - told.size() - 1, QLatin1Char('M')) + QChar(0x2026) + told;
}

const QString kLedgerPicture = QStringLiteral("Ledger\u240ATotal");
const QString kBadShown = QStringLiteral("Bad\uFFFD");
const QStringList kAmounts = {toldByPlace(QStringLiteral("Amount\u240A"), 1, 3, "field"),
                              toldByPlace(QStringLiteral("Amount\u240A"), 2, 3, "field"),
                              QStringLiteral("Amount")};

// Tables of a SQLite database whose names show alike are listed each with its place, and each
// picked lists its own field; so are fields whose names show alike.
TEST_F(CraftedNamesForms, TheTablePickerTellsASqliteDatabasesTablesNamedAlikeApart) {
    const std::vector<std::string> spelled = {
        "Ledger\nTotal", "Ledger\xE2\x90\x8ATotal",   "Bad\xFF",
        "Bad\xFE",       std::string(300, 'M') + "1", std::string(300, 'M') + "2"};
    std::string sql;
    QList<QStringList> fields;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        sql += "CREATE TABLE \"" + spelled[i] + "\" (F" + std::to_string(i + 1) + " INTEGER); ";
        fields << QStringList{QStringLiteral("F%1").arg(i + 1)};
    }
    sql += "CREATE TABLE Fields (\"Amount\n\" INTEGER, \"Amount\xE2\x90\x8A\" INTEGER, Amount "
           "INTEGER);";
    fields << kAmounts;
    const QTemporaryDir folder;
    const QString path = folder.filePath("alike.sqlite");
    platform::database::testing::runSql(path.toStdString(), sql);
    expectThePickerLists(path,
                         {toldByPlace(kLedgerPicture, 1, 7), toldByPlace(kLedgerPicture, 2, 7),
                          toldByPlace(kBadShown, 3, 7), toldByPlace(kBadShown, 4, 7),
                          longNameToldByPlace(5, 7), longNameToldByPlace(6, 7),
                          QStringLiteral("Fields")},
                         fields);
}

// The same for the names an Access database's reader sends, letter case among the differences.
TEST_F(CraftedNamesForms, TheTablePickerTellsAnAccessDatabasesTablesNamedAlikeApart) {
    const test_support::LibraryTakeover takeover("catalog-alike-names");
    QList<QStringList> fields;
    for (int i = 1; i <= 8; ++i)
        fields << QStringList{QStringLiteral("F%1").arg(i)};
    fields << kAmounts;
    expectThePickerLists(fixture("access/nwind.mdb"),
                         {toldByPlace(kLedgerPicture, 1, 9), toldByPlace(kLedgerPicture, 2, 9),
                          toldByPlace(kBadShown, 3, 9), toldByPlace(kBadShown, 4, 9),
                          toldByPlace(QStringLiteral("Ledger"), 5, 9),
                          toldByPlace(QStringLiteral("LEDGER"), 6, 9), longNameToldByPlace(7, 9),
                          longNameToldByPlace(8, 9), QStringLiteral("Fields")},
                         fields);
}

} // namespace
