// The table picker shows the names a crafted database holds safely (those an Access database's
// reader sends, those a SQLite database spells), in its list of tables and its list of fields,
// and a name picked there finds its table.
#include "support/forms/form_test.h"

#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcel3StageInfo.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmExcelStratInfo.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputFile3Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC3Stage.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "datasources/forms/unit_table_picker.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include "platform/database/database_test_support.h"
#include "support/core/library_entry_watch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputFileRHC23Stage;
using datasources::forms::frmInputFileRHC3Stage;
using datasources::forms::UnitTablePicker;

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

    // What the unrestricted appraisal's read tells once `pick` has chosen in the picker of the
    // database at `path`; every form is closed afterwards, so that the next case starts afresh.
    QStringList toldByTheRead(const QString& path, const std::function<void(frmAccess&)>& pick) {
        auto& info = fileInformation();
        click(*info.optAccess);
        answerNextFileDialog(path);
        onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
            auto& picker = static_cast<frmAccess&>(f);
            pick(picker);
            click(*picker.cmdOK);
        });
        click(*info.Command1);
        const auto before = messageTexts().size();
        click(*ui::forms::get<frmVarSRS>().Command7);
        const QStringList told = messageTexts().mid(before);
        ui::forms::unload<frmAccess>();
        ui::forms::unload<frmInputFile>();
        ui::forms::unload<frmVarSRS>();
        return told;
    }

    // A unit-table picker opened by its registered name on `database`, as its File Information
    // form's unit-file dialog names it.
    UnitTablePicker& openUnitTablePicker(const QString& name, const QString& database) {
        auto& unitFile = name == "frmPUAccess3Stg" ? ui::forms::get<frmInputFileRHC3Stage>()
                                                   : ui::forms::get<frmInputFileRHC23Stage>();
        unitFile.CommonDialog2->FileName = database;
        ui::TolvaneForm* form = ui::forms::find(name);
        EXPECT_NE(form, nullptr);
        ui::forms::show(*form);
        return static_cast<UnitTablePicker&>(*form);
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
    QStringLiteral("Ledger<U+000A>Total"), QStringLiteral("<U+001B>[31mRed"),
    QStringLiteral("<U+202E>regdeL"),      QStringLiteral("Bad\uFFFD\uFFFDBytes"),
    QStringLiteral("Cut<U+0000>Short"),    QString(255, QLatin1Char('M')) + QChar(0x2026),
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

// Each row of the picker's drop-down list of tables as drawn, no row chosen or under the pointer.
QList<QImage> drawnRows(QComboBox& tables) {
    tables.setCurrentIndex(-1);
    tables.showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView& view = *tables.view();
    view.selectionModel()->clear();
    view.setCurrentIndex(QModelIndex());
    QList<QImage> rows;
    for (int i = 0; i < tables.count(); ++i) {
        const QRect row = view.visualRect(view.model()->index(i, 0));
        rows << view.viewport()->grab(row).toImage();
    }
    tables.hidePopup();
    return rows;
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
        // The drop-down list, narrower than the longest names, draws no two rows alike.
        const QList<QImage> rows = drawnRows(*picker.cboTblNames);
        ASSERT_EQ(rows.size(), tables.size());
        for (int i = 0; i < rows.size(); ++i)
            for (int j = i + 1; j < rows.size(); ++j)
                EXPECT_NE(rows[i], rows[j]) << i << " and " << j << " are drawn alike";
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

QString longNameToldByPlace(int place, int count, const QString& kind = "table") {
    const QString told = toldByPlace(QString(), place, count, kind);
    return QString(256 - told.size() - 1, QLatin1Char('M')) + QChar(0x2026) + told;
}

const QString kLedgerShown = QStringLiteral("Ledger<U+000A>Total");
const QString kBadShown = QStringLiteral("Bad\uFFFD");
const QStringList kAmounts = {toldByPlace(QStringLiteral("Amount<U+000A>"), 1, 3, "field"),
                              toldByPlace(QStringLiteral("Amount<U+000A>"), 2, 3, "field"),
                              QStringLiteral("Amount")};

// Tables of a SQLite database whose names show alike are listed each with its place, and each
// picked lists its own field; so are fields whose names show alike.
TEST_F(CraftedNamesForms, TheTablePickerTellsASqliteDatabasesTablesNamedAlikeApart) {
    const std::vector<std::string> spelled = {
        "Ledger\nTotal", "Ledger<U+000A>Total",       "Bad\xFF",
        "Bad\xFE",       std::string(300, 'M') + "1", std::string(300, 'M') + "2"};
    std::string sql;
    QList<QStringList> fields;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        sql += "CREATE TABLE \"" + spelled[i] + "\" (F" + std::to_string(i + 1) + " INTEGER); ";
        fields << QStringList{QStringLiteral("F%1").arg(i + 1)};
    }
    sql += "CREATE TABLE Fields (\"Amount\n\" INTEGER, \"Amount<U+000A>\" INTEGER, Amount "
           "INTEGER);";
    fields << kAmounts;
    const QTemporaryDir folder;
    const QString path = folder.filePath("alike.sqlite");
    platform::database::testing::runSql(path.toStdString(), sql);
    expectThePickerLists(path,
                         {toldByPlace(kLedgerShown, 1, 7), toldByPlace(kLedgerShown, 2, 7),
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
                         {toldByPlace(kLedgerShown, 1, 9), toldByPlace(kLedgerShown, 2, 9),
                          toldByPlace(kBadShown, 3, 9), toldByPlace(kBadShown, 4, 9),
                          toldByPlace(QStringLiteral("Ledger"), 5, 9),
                          toldByPlace(QStringLiteral("LEDGER"), 6, 9), longNameToldByPlace(7, 9),
                          longNameToldByPlace(8, 9), QStringLiteral("Fields")},
                         fields);
}

// A table's name typed in the picker that two tables' names show alike (a new line and its
// number written out, letter case aside) stands for neither: the appraisal's read, besides that it
// cannot open the table, says that the name fits both and how to choose one.
TEST_F(CraftedNamesForms, ATypedTableNameThatFitsTwoTablesIsToldAsFittingBoth) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("alike.sqlite");
    platform::database::testing::runSql(
        path.toStdString(),
        "CREATE TABLE \"Ledger\nTotal\" (F1 INTEGER); INSERT INTO \"Ledger\nTotal\" "
        "VALUES (10); CREATE TABLE \"Ledger<U+000A>Total\" (F1 INTEGER); INSERT "
        "INTO \"Ledger<U+000A>Total\" VALUES (20);");
    const QString cannotOpen =
        QStringLiteral("The program cannot open the table \"%1\" of your database.  Choose the "
                       "table again with \"Specify Input File\" from the main menu.");
    const QString fits =
        QStringLiteral("  The name \"%1\" fits 2 tables of the database \"%2\": their names "
                       "show the same, letter case aside.  Pick the table from the list of "
                       "tables, where each of them is shown with its place.")
            .arg("%1", path);
    struct Case {
        QString typed;
        QString told;
    };
    const Case cases[] = {{"Ledger<U+000A>Total", cannotOpen.arg("Ledger<U+000A>Total") +
                                                      QString(fits).arg("Ledger<U+000A>Total")},
                          {"LEDGER<u+000a>total", cannotOpen.arg("LEDGER<u+000a>total") +
                                                      QString(fits).arg("LEDGER<u+000a>total")},
                          {"Ledger Total", cannotOpen.arg("Ledger Total")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QStringList told = toldByTheRead(path, [&](frmAccess& picker) {
            type(*picker.cboTblNames, c.typed);
            leave(*picker.cboTblNames);
            EXPECT_EQ(picker.List1->count(), 0);
            type(*picker.Text1, QStringLiteral("F1"));
        });
        EXPECT_EQ(told, QStringList{c.told});
    }
}

// The part of each row of a list of fields that the list shows, as drawn, no row chosen.
QList<QImage> drawnRows(QListWidget& fields) {
    fields.clearSelection();
    fields.setCurrentRow(-1);
    QList<QImage> rows;
    for (int i = 0; i < fields.count(); ++i)
        rows << fields.viewport()
                    ->grab(fields.visualItemRect(fields.item(i))
                               .intersected(fields.viewport()->rect()))
                    .toImage();
    return rows;
}

// No two rows of `rows` are drawn alike.
void expectDrawnApart(const QList<QImage>& rows, int count) {
    ASSERT_EQ(rows.size(), count);
    for (int i = 0; i < rows.size(); ++i)
        for (int j = i + 1; j < rows.size(); ++j)
            EXPECT_NE(rows[i], rows[j]) << i << " and " << j << " are drawn alike";
}

// A SQLite database of two tables named alike, a table "Units" whose first two fields are named
// alike, and a table "Long" whose two fields' names differ only past the longest name shown.
QString databaseOfNamesAlike(const QTemporaryDir& folder) {
    const QString path = folder.filePath("alike.sqlite");
    const std::string m300(300, 'M');
    platform::database::testing::runSql(
        path.toStdString(),
        "CREATE TABLE \"Ledger\nTotal\" (ID TEXT); CREATE TABLE \"Ledger<U+000A>Total\" (ID "
        "TEXT); CREATE TABLE Units (\"Amount\n\" INTEGER, \"Amount<U+000A>\" INTEGER, Size "
        "INTEGER); INSERT INTO Units VALUES (4, 5, 6); CREATE TABLE Long (\"" +
            m300 + "1\" INTEGER, \"" + m300 + "2\" INTEGER); CREATE TABLE Notes (Done BOOLEAN);");
    return path;
}

const QString kLongFieldsShown[] = {
    QString(256 - toldByPlace(QString(), 1, 2, "field").size() - 1, QLatin1Char('M')) +
        QChar(0x2026) + toldByPlace(QString(), 1, 2, "field"),
    QString(256 - toldByPlace(QString(), 2, 2, "field").size() - 1, QLatin1Char('M')) +
        QChar(0x2026) + toldByPlace(QString(), 2, 2, "field"),
};

// Fields whose long names show alike but for their place are drawn apart in the picker's list
// of fields, each cut before its place, as the drop-down list of tables draws such names.
TEST_F(CraftedNamesForms, TheListOfFieldsDrawsLongFieldNamesAlikeApart) {
    const QTemporaryDir folder;
    const QString path = databaseOfNamesAlike(folder);
    auto& info = fileInformation();
    click(*info.optAccess);
    answerNextFileDialog(path);
    bool pickerShown = false;
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        pickerShown = true;
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Long"));
        picker.cboTblNames_Click();
        ASSERT_EQ(picker.List1->count(), 2);
        EXPECT_EQ(picker.List1->item(0)->text(), kLongFieldsShown[0]);
        EXPECT_EQ(picker.List1->item(1)->text(), kLongFieldsShown[1]);
        expectDrawnApart(drawnRows(*picker.List1), 2);
        closeByUser(picker);
    });
    click(*info.Command1);
    EXPECT_TRUE(pickerShown);
}

// The unit-table pickers, whose fields are listed by the shared listing, draw them apart too.
TEST_F(CraftedNamesForms, TheUnitTablePickersDrawLongFieldNamesAlikeApart) {
    const QTemporaryDir folder;
    const QString path = databaseOfNamesAlike(folder);
    for (const char* name : {"frmPUAccess", "frmPUAccess3Stg"}) {
        SCOPED_TRACE(name);
        auto& picker = openUnitTablePicker(name, path);
        click(*picker.options.back()); // the fields picked from the table
        focus(*picker.cboTblNames);
        picker.cboTblNames->setEditText(QStringLiteral("Long"));
        leave(*picker.cboTblNames);
        ASSERT_EQ(picker.List1->count(), 2);
        EXPECT_EQ(picker.List1->item(1)->text(), kLongFieldsShown[1]);
        expectDrawnApart(drawnRows(*picker.List1), 2);
        ui::forms::hide(picker);
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

// A field's name typed in the picker that two fields' names show alike stands for neither: the
// appraisal's read, besides that it had trouble reading the table, says that the name fits both
// and how to choose one.
TEST_F(CraftedNamesForms, ATypedFieldNameThatFitsTwoFieldsIsToldAsFittingBoth) {
    const QTemporaryDir folder;
    const QString path = databaseOfNamesAlike(folder);
    const QString trouble =
        QStringLiteral("The program had trouble reading your Access data file in line 1.");
    const QString fits = QStringLiteral(
        "  The name \"%1\" fits 2 fields of the table \"Units\": their names show the same, "
        "letter case aside.  Pick the field from the list of fields, where each of them is "
        "shown with its place.");
    struct Case {
        QString typed;
        QString told;
    };
    const Case cases[] = {{"Amount<U+000A>", trouble + fits.arg("Amount<U+000A>")},
                          {"AMOUNT<u+000a>", trouble + fits.arg("AMOUNT<u+000a>")},
                          {"Amounts", trouble}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QStringList told = toldByTheRead(path, [&](frmAccess& picker) {
            picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Units"));
            picker.cboTblNames_Click();
            EXPECT_EQ(picker.List1->count(), 3);
            type(*picker.Text1, c.typed);
        });
        EXPECT_EQ(told, QStringList{c.told});
    }
}

// A table's name typed in a unit-table picker that finds no table is told as that: no table is
// so named, or the name fits two tables and how to choose one; a table found without a field
// the picker lists is told as that.
TEST_F(CraftedNamesForms, AUnitTablePickerTellsATypedTableNameThatFindsNoTable) {
    const QTemporaryDir folder;
    const QString path = databaseOfNamesAlike(folder);
    const QString fits = QStringLiteral(
        "The name \"%1\" fits 2 tables of the database \"%2\": their names show the same, "
        "letter case aside.  Pick the table from the list of tables, where each of them is shown "
        "with its place.");
    struct Case {
        QString typed;
        QString told;
    };
    const Case cases[] = {
        {"Ledger<U+000A>Total", fits.arg("Ledger<U+000A>Total", path)},
        {"LEDGER<u+000a>total", fits.arg("LEDGER<u+000a>total", path)},
        {"Ledger Total",
         QStringLiteral("The table \"Ledger Total\" is not in the database \"%1\".").arg(path)},
        {"Notes", QStringLiteral("The table Notes holds no field that can be chosen here.  Choose "
                                 "another table, or close this window to go back and choose "
                                 "another file.")}};
    for (const char* name : {"frmPUAccess", "frmPUAccess3Stg"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.typed.toStdString());
            auto& picker = openUnitTablePicker(name, path);
            const auto before = messageTexts().size();
            focus(*picker.cboTblNames);
            picker.cboTblNames->setEditText(c.typed);
            leave(*picker.cboTblNames);
            EXPECT_EQ(picker.List1->count(), 0);
            EXPECT_EQ(messageTexts().mid(before), QStringList{c.told});
            ui::forms::hide(picker);
        }
    }
}

// A table's name typed in a unit-table picker, found but holding no field the picker lists, is
// told as lists show names: a turn of direction or a new line named, not obeyed.
TEST_F(CraftedNamesForms, AUnitTablePickerTellsATypedTableWithoutFieldsAsShown) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("notes.sqlite");
    platform::database::testing::runSql(
        path.toStdString(), "CREATE TABLE \"Notes\xE2\x80\xAE\" (Done BOOLEAN); CREATE TABLE "
                            "\"Done\nNotes\" (Done BOOLEAN);");
    const QString noField = QStringLiteral(
        "The table %1 holds no field that can be chosen here.  Choose another table, or close "
        "this window to go back and choose another file.");
    const struct {
        QString typed;
        QString shown;
    } cases[] = {{QString::fromUtf8("Notes\u202E"), QStringLiteral("Notes<U+202E>")},
                 {QStringLiteral("Done\nNotes"), QStringLiteral("Done<U+000A>Notes")}};
    for (const char* name : {"frmPUAccess", "frmPUAccess3Stg"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.shown.toStdString());
            auto& picker = openUnitTablePicker(name, path);
            const auto before = messageTexts().size();
            focus(*picker.cboTblNames);
            picker.cboTblNames->setEditText(c.typed);
            leave(*picker.cboTblNames);
            EXPECT_EQ(messageTexts().mid(before), QStringList{noField.arg(c.shown)});
            ui::forms::hide(picker);
        }
    }
}

// The sheet lists of the workbook dialogs draw sheets whose long names show alike but for their
// place apart, each cut before its place, as the table picker's lists draw such names.
TEST_F(CraftedNamesForms, TheWorkbookDialogsDrawLongSheetNamesAlikeApart) {
    const test_support::LibraryTakeover takeover("workbook-long-alike-names");
    const QString xls = fixture("workbook/long-list-active-second-sheet.xls");
    const QStringList shown = {toldByPlace(kLedgerShown, 1, 5, "sheet"),
                               toldByPlace(kLedgerShown, 2, 5, "sheet"),
                               longNameToldByPlace(3, 5, "sheet"),
                               longNameToldByPlace(4, 5, "sheet"), QStringLiteral("Plain")};
    ui::forms::get<datasources::forms::frmInputFileStrat>().CommonDialog1->FileName = xls;
    ui::forms::get<datasources::forms::frmInputFile3Stage>().CommonDialog1->FileName = xls;
    ui::forms::get<frmInputFileRHC23Stage>().CommonDialog1->FileName = xls;
    using datasources::forms::frmExcel3StageInfo;
    using datasources::forms::frmExcelRHC23Stage;
    using datasources::forms::frmExcelStratInfo;
    using state::InputCallerCode;
    auto& stratified = ui::forms::get<frmExcelStratInfo>();
    auto& threeStage = ui::forms::get<frmExcel3StageInfo>();
    auto& rhc = ui::forms::get<frmExcelRHC23Stage>();
    const struct {
        InputCallerCode caller;
        ui::TolvaneForm& dialog;
        QList<QComboBox*> sheets;
    } dialogs[] = {
        {InputCallerCode::Stratified,
         stratified,
         {stratified.cboUnivSheet, stratified.cboDataSheet}},
        {InputCallerCode::ThreeStage,
         threeStage,
         {threeStage.cboPUsheet, threeStage.cboSUsheet, threeStage.cboDataSheet}},
        {InputCallerCode::RhcThreeStage, rhc, {rhc.cboUnivSheet, rhc.cboDataSheet}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog.objectName().toStdString());
        state::programState().InputCaller = d.caller;
        ui::forms::show(d.dialog);
        for (QComboBox* sheets : d.sheets) {
            SCOPED_TRACE(sheets->objectName().toStdString());
            QStringList listed;
            for (int i = 0; i < sheets->count(); ++i) {
                listed << sheets->itemText(i);
                EXPECT_TRUE(shownSafely(sheets->itemText(i))) << i;
            }
            EXPECT_EQ(listed, shown);
            // The list, narrower than the longest names, draws no two rows alike.
            expectDrawnApart(drawnRows(*sheets), static_cast<int>(shown.size()));
        }
        ui::forms::hide(d.dialog);
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

} // namespace
