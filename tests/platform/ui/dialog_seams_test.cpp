// The message box, input box and file dialog seams, with their real Qt dialogs answered by a
// timer and with the test responders.
#include "support/forms/form_test.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

using namespace tolvane::ui;
using tolvane::testsupport::FormTest;

// Runs an action on the modal dialog that the next call opens.
template <class Dialog> void whenDialogOpens(std::function<void(Dialog&)> action) {
    // The call that opens a dialog blocks in the dialog's own event loop, so the answer has to be
    // scheduled before that call; the timer then fires inside that loop. The lambda keeps a copy
    // of the action because the parameter is gone by the time the timer fires.
    QTimer::singleShot(50, [action]() {
        // The cast gives null when no modal widget is open and also when the open one is of
        // another kind, so an action never runs on the wrong dialog.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

// Replaces the message box and input box responders with empty functions so that the real Qt
// dialogs open. The base set-up has to run first, or it could put its own responders back. Tests
// that need the real file or printer dialog clear that responder themselves.
class RealDialogTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        setMessageBoxResponder({});
        setInputBoxResponder({});
    }
};

TEST_F(RealDialogTest, MessageBoxShowsTextTitleAndButtonsAndReturnsTheAnswer) {
    // The box can be read only while it is open, so the lambda copies what it shows into these
    // locals and the checks follow once msgBox has returned.
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    whenDialogOpens<QMessageBox>([&](QMessageBox& box) {
        shownText = box.text();
        shownTitle = box.windowTitle();
        shownIcon = box.icon();
        EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
        EXPECT_NE(box.button(QMessageBox::No), nullptr);
        EXPECT_EQ(box.button(QMessageBox::Ok), nullptr);
        // The click closes the box and so lets the blocked msgBox call below return; the same
        // click decides the answer, MsgResult::No.
        box.button(QMessageBox::No)->click();
    });
    const MsgResult answer =
        msgBox(QStringLiteral("Do you want to exit TOLVANE?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("TOLVANE"));
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_EQ(shownText, QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_EQ(shownTitle, QStringLiteral("TOLVANE"));
    EXPECT_EQ(shownIcon, QMessageBox::Question);
}

TEST_F(RealDialogTest, PlainMessageHasOkAloneAndNoIcon) {
    // Starts as an icon the box must not have, so that NoIcon at the end can only have been read
    // from the box itself.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    int buttons = 0;
    whenDialogOpens<QMessageBox>([&](QMessageBox& box) {
        shownIcon = box.icon();
        buttons = static_cast<int>(box.buttons().size());
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(msgBox(QStringLiteral("The universe size must be less than one billion.")),
              MsgResult::OK);
    EXPECT_EQ(shownIcon, QMessageBox::NoIcon);
    // Together with the click on Ok in the lambda, a count of one proves that Ok is the only
    // button.
    EXPECT_EQ(buttons, 1);
}

// A box called without a title of its own shows the program's name in its title bar, as a
// desktop box does; a box with a title keeps it.
TEST_F(RealDialogTest, BoxesWithoutATitleShowTheProgramName) {
    // Each whenDialogOpens call arms a single shot, so the three boxes of this test are armed and
    // opened one after the other, each with its own action.
    QString messageTitle;
    whenDialogOpens<QMessageBox>([&](QMessageBox& box) {
        messageTitle = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    msgBox(QStringLiteral("You did not specify a data file."));
    EXPECT_EQ(messageTitle, QStringLiteral("TOLVANE"));

    QString inputTitle;
    whenDialogOpens<QInputDialog>([&](QInputDialog& dialog) {
        inputTitle = dialog.windowTitle();
        // Only the title matters here; rejecting the dialog ends its event loop and lets inputBox
        // return.
        dialog.reject();
    });
    inputBox(QStringLiteral("Enter the estimate of the universe mean."));
    EXPECT_EQ(inputTitle, QStringLiteral("TOLVANE"));

    QString ownTitle;
    whenDialogOpens<QInputDialog>([&](QInputDialog& dialog) {
        ownTitle = dialog.windowTitle();
        dialog.reject();
    });
    inputBox(QStringLiteral("Name of the table"), QStringLiteral("Access Table"));
    EXPECT_EQ(ownTitle, QStringLiteral("Access Table"));
}

TEST_F(RealDialogTest, InputBoxTellsAnEmptyAnswerFromCancel) {
    whenDialogOpens<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), QStringLiteral("Name of the table"));
        EXPECT_EQ(dialog.textValue(), QStringLiteral("Values"));
        // The box opens with the proposed text "Values". Clearing it and accepting gives an
        // optional that holds an empty string, while rejecting, as further down, gives an optional
        // without a value. Callers must test has_value() before they look at the text.
        dialog.setTextValue(QString());
        dialog.accept();
    });
    const std::optional<QString> empty = inputBox(
        QStringLiteral("Name of the table"), QStringLiteral("TOLVANE"), QStringLiteral("Values"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());

    whenDialogOpens<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(inputBox(QStringLiteral("Name of the table")).has_value());
}

// The file types of an open or save dialog read as the descriptions the forms give, each once.
TEST_F(RealDialogTest, FileTypesShowTheirDescriptionsOnce) {
    // RealDialogTest's set-up clears only the message box and input box responders, so the one for
    // file dialogs is cleared here.
    setFileDialogResponder({});
    // The filter is the text a form gives, open chooses between ShowOpen and ShowSave, and shown
    // is what the user reads in the list of file types.
    struct Case {
        QString filter;
        bool open;
        QStringList shown;
    };
    // Within one dialog the closing list of patterns is hidden for all entries or for none. With
    // "(*.txt) or (*.dat)" the patterns were added after the description, so they are hidden and
    // "All files (*)" reads "All files". With "Text Files (*.txt *.TXT)" they are part of the
    // description, so they stay and the last entry reads "All files (*)", even where the form
    // wrote just "All files".
    const Case cases[] = {
        {QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*"),
         true,
         {QStringLiteral("(*.txt) or (*.dat)"), QStringLiteral("All files")}},
        {QStringLiteral("Access Files (*.MDB)|*.MDB"),
         true,
         {QStringLiteral("Access Files (*.mdb *.MDB *.accdb *.ACCDB *.sqlite *.SQLITE *.sqlite3 "
                         "*.SQLITE3 *.db *.DB)"),
          QStringLiteral("All files (*)")}},
        {QStringLiteral("Excel Files (.XLS)|*.XLS"),
         true,
         {QStringLiteral("Excel Files (.XLS)"), QStringLiteral("All files")}},
        {QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*"),
         false,
         {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All files (*.*)")}},
        {QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*"),
         true,
         {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All files (*)")}},
        {QStringLiteral("Text Files (*.txt)|*.txt|All files|*.*"),
         true,
         {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All files (*)")}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        QStringList filters;
        whenDialogOpens<QFileDialog>([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            // Looks up the type list inside Qt's own file dialog by its object name. If there is
            // no such child, shown stays empty and the comparison below fails instead of passing
            // unnoticed.
            if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
                for (int i = 0; i < types->count(); ++i) {
                    shown << types->itemText(i);
                }
            }
            dialog.reject();
        });
        // The CommonDialog is a child of this widget but lives on the stack, so the owner has to
        // be declared first: the dialog is then destroyed before it and leaves its list of
        // children. In the other order the owner would try to delete a stack object.
        QWidget owner;
        CommonDialog dialog(&owner, QStringLiteral("CommonDialog1"));
        dialog.Filter = c.filter;
        // The action rejects the dialog, so both ways of showing it must report false.
        EXPECT_FALSE(c.open ? dialog.ShowOpen() : dialog.ShowSave());
        EXPECT_EQ(shown, c.shown) << c.filter.toStdString();
        // The dialog still lists the files of both letter cases and the newer kinds.
        EXPECT_EQ(filters, nameFiltersOf(c.filter, c.open)) << c.filter.toStdString();
    }
}

// The system's printer dialog proposes, for printing to a file, the PDF named after the report
// (not "print.pdf" in the home folder).
TEST_F(RealDialogTest, PrinterDialogProposesThePdfOfTheReport) {
    // Lets the real QPrintDialog open; the common set-up of these tests leaves the printer
    // responder in place.
    setPrinterDialogResponder({});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString proposed;
    whenDialogOpens<QPrintDialog>([&](QPrintDialog& dialog) {
        // This is the file name field inside Qt's print dialog, found by its object name. Without
        // it the proposed name stays empty and the last check fails.
        if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            proposed = box->text();
        }
        dialog.reject();
    });
    QWidget owner;
    CommonDialog dialog(&owner, QStringLiteral("CommonDialog2"));
    // The argument is the path of the report. Its ending is replaced, not added to, and its folder
    // is kept: "stores.txt" gives "stores.pdf" in the same temporary folder.
    EXPECT_FALSE(dialog.ShowPrinter(folder.filePath(QStringLiteral("stores.txt"))));
    EXPECT_EQ(proposed, folder.filePath(QStringLiteral("stores.pdf")));
}

// Leaves the responders of FormTest in place, so calls are answered from the answers a test has
// queued and are recorded for it to inspect, without a timer.
class DialogResponderTest : public FormTest {};

TEST_F(DialogResponderTest, MessageBoxesAreRecordedAndAnsweredInTurn) {
    // One answer is queued for two boxes. The first box takes it; the second finds none and is
    // answered with OK.
    answerNextMessageBox(MsgResult::Yes);
    EXPECT_EQ(msgBox(QStringLiteral("First?"), MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(msgBox(QStringLiteral("Second.")), MsgResult::OK);
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("First?"), QStringLiteral("Second.")}));
    EXPECT_EQ(messageBoxes().at(0).buttons, MsgButtons::YesNo);
    EXPECT_EQ(messageBoxes().at(1).icon, MsgIcon::None);
    // The record holds the title as the caller gave it, here none. The program's name that a real
    // box would show in its place is not part of the request.
    EXPECT_TRUE(messageBoxes().at(1).title.isEmpty());
}

TEST_F(DialogResponderTest, InputBoxAnswersAndCancel) {
    // Answers are used in the order they were queued: first an empty text, then a cancel. The two
    // results must differ, an optional holding an empty string and then std::nullopt.
    answerNextInputBox(QString());
    cancelNextInputBox();
    EXPECT_EQ(inputBox(QStringLiteral("Name")), std::optional<QString>(QString()));
    EXPECT_EQ(inputBox(QStringLiteral("Name")), std::nullopt);
    ASSERT_EQ(inputBoxes().size(), 2u);
}

// Each entry shows its patterns once: a description that shows the patterns it was given has
// them replaced by those listed, any other gets them after it, and every file is "*" alone.
TEST(CommonDialogFilters, DescriptionsAndPatternsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        bool open;
        QStringList expected;
    };
    // A filter alternates descriptions and patterns, split by "|", with ";" between the patterns
    // of one entry. For opening, "Text Files (*.txt)" has its patterns replaced by both letter
    // cases, while "(*.txt) or (*.dat)" shows only part of them in its last parentheses and gets
    // the full list after it. A description that is nothing but "(*.txt)" is also kept whole, and
    // the ";" ending "*.txt;" adds no empty pattern. For saving, these entries stay as written.
    const Case cases[] = {
        {"Text Files (*.txt)|*.txt|All files (*.*)|*.*",
         false,
         {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All files (*.*)")}},
        {"Text Files (*.txt)|*.txt|All files (*.*)|*.*",
         true,
         {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All files (*)")}},
        {"(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*",
         true,
         {QStringLiteral("(*.txt) or (*.dat) (*.txt *.TXT *.dat *.DAT)"),
          QStringLiteral("All files (*)")}},
        {"(*.txt)|*.txt;|(*.dat)|*.dat|All files|*.*",
         true,
         {QStringLiteral("(*.txt) (*.txt *.TXT)"), QStringLiteral("(*.dat) (*.dat *.DAT)"),
          QStringLiteral("All files (*)")}},
        {"Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|All files (*.*)|*.*",
         false,
         {QStringLiteral("Data Files (*.dat)"), QStringLiteral("Text Files (*.txt)"),
          QStringLiteral("All files (*.*)")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameFiltersOf(QString::fromLatin1(c.filter), c.open), c.expected) << c.filter;
    }
}

TEST(CommonDialogFilters, OpenDialogsAlsoListTheNewerKindsAndEveryFile) {
    // The description shows ".XLS", which is not the pattern "*.XLS", so it is kept and the list
    // follows it in parentheses of its own. The filter names no entry for every file, so one is
    // added at the end.
    EXPECT_EQ(nameFiltersOf(QStringLiteral("Excel Files (.XLS)|*.XLS"), true),
              (QStringList{QStringLiteral("Excel Files (.XLS) (*.xls *.XLS *.xlsx *.XLSX)"),
                           QStringLiteral("All files (*)")}));
    // Here the description does show the given pattern "*.MDB", so the longer list takes its place
    // and no second pair of parentheses appears.
    EXPECT_EQ(nameFiltersOf(QStringLiteral("Access Files (*.MDB)|*.MDB"), true),
              (QStringList{QStringLiteral("Access Files (*.mdb *.MDB *.accdb *.ACCDB "
                                          "*.sqlite *.SQLITE *.sqlite3 *.SQLITE3 *.db *.DB)"),
                           QStringLiteral("All files (*)")}));
    // A save dialog proposes its kinds alone.
    EXPECT_EQ(nameFiltersOf(QStringLiteral("Excel Files (*.xlsx)|*.xlsx"), false),
              QStringList{QStringLiteral("Excel Files (*.xlsx)")});
}

// The names each entry of a Qt name filter takes, as the file dialog matches them (patterns
// between the last parentheses, case as written).
QStringList matchedNames(const QDir& folder, const QString& nameFilter) {
    // The last parenthesis is the right one because a description can have its own, as in "Excel
    // Files (.XLS) (*.xls *.XLS ...)". The filter must end with ")": for "All files (*)" the size
    // is 13 and the parenthesis is at 10, so one character, "*", is taken from position 11.
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const QString patterns = nameFilter.mid(open + 1, nameFilter.size() - open - 2);
    // Matching by exact case makes the test strict: "b.XLSX" is found only if the filter itself
    // lists "*.XLSX" beside "*.xlsx".
    return folder.entryList(patterns.split(QLatin1Char(' ')), QDir::Files | QDir::CaseSensitive,
                            QDir::Name);
}

// Every file the data dialogs' kinds read is listed under its kind, whatever the letter case of
// its usual ending, and every file at all under the last entry.
TEST(CommonDialogFilters, EveryFileOfAKindIsListedUnderItAndEveryFileUnderTheLast) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir folder(temporary.path());
    // The endings mix lower and upper case on purpose. "no-ending" and "k.csv" belong to none of
    // the kinds below, so they may appear only under the last entry.
    const QStringList names{
        QStringLiteral("a.xls"),   QStringLiteral("b.XLSX"),    QStringLiteral("c.mdb"),
        QStringLiteral("d.ACCDB"), QStringLiteral("e.sqlite"),  QStringLiteral("f.sqlite3"),
        QStringLiteral("g.db"),    QStringLiteral("h.DB"),      QStringLiteral("i.txt"),
        QStringLiteral("j.DAT"),   QStringLiteral("no-ending"), QStringLiteral("k.csv")};
    for (const QString& name : names) {
        // Opening for writing creates an empty file, which is enough because only names are
        // matched; the file closes when the object goes out of scope.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The list named first holds the files expected under the first entry, in name order, since
    // matchedNames returns them sorted.
    struct Case {
        QString filter;
        QStringList first;
    };
    const Case cases[] = {
        {QStringLiteral("Excel Files (.XLS)|*.XLS"),
         {QStringLiteral("a.xls"), QStringLiteral("b.XLSX")}},
        {QStringLiteral("Access Files (*.MDB)|*.MDB"),
         {QStringLiteral("c.mdb"), QStringLiteral("d.ACCDB"), QStringLiteral("e.sqlite"),
          QStringLiteral("f.sqlite3"), QStringLiteral("g.db"), QStringLiteral("h.DB")}},
        {QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*"),
         {QStringLiteral("i.txt"), QStringLiteral("j.DAT")}},
    };
    QStringList all = names;
    // The names were not written in order, "no-ending" stands before "k.csv", and the folder
    // listing comes back sorted. Their first letters are all lower case and all different, so both
    // sorts agree.
    all.sort();
    for (const Case& c : cases) {
        const QStringList filters = nameFiltersOf(c.filter, true);
        // With a single entry, first() and last() would be the same one and the two checks below
        // would contradict each other; with none, both calls would be invalid.
        ASSERT_GE(filters.size(), 2) << c.filter.toStdString();
        EXPECT_EQ(matchedNames(folder, filters.first()), c.first) << c.filter.toStdString();
        EXPECT_EQ(matchedNames(folder, filters.last()), all) << c.filter.toStdString();
    }
}

TEST_F(DialogResponderTest, SaveDialogRecordsItsSettingsAndAddsTheDefaultExtension) {
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmOwner"));
    // Created with new and given a parent, so the owner deletes it; the test must not.
    auto* dialog = new CommonDialog(&owner, QStringLiteral("CommonDialog1"));
    dialog->Filter = QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    dialog->Flags = CommonDialog::OverwritePrompt;
    // The ending is given without a dot. The answer "/tmp/report" has no ending of its own, so the
    // file name becomes "/tmp/report.txt".
    dialog->DefaultExt = QStringLiteral("txt");
    answerNextFileDialog(QStringLiteral("/tmp/report"));
    ASSERT_TRUE(dialog->ShowSave());
    EXPECT_EQ(dialog->FileName, QStringLiteral("/tmp/report.txt"));
    ASSERT_EQ(fileDialogs().size(), 1u);
    const FileDialogRequest& request = fileDialogs().front();
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.dialogName, QStringLiteral("CommonDialog1"));
    EXPECT_EQ(request.ownerName, QStringLiteral("frmOwner"));
    // Masked so that the check holds even if the request carries further flags.
    EXPECT_EQ(request.flags & CommonDialog::OverwritePrompt, CommonDialog::OverwritePrompt);
    // Forms can reach the dialog by its name through the owner, which works only while the
    // constructor sets both the parent and the object name.
    EXPECT_EQ(owner.findChild<CommonDialog*>(QStringLiteral("CommonDialog1")), dialog);
}

TEST_F(DialogResponderTest, CancelLeavesTheFileNameAndReportsCancel) {
    QWidget owner;
    CommonDialog dialog(&owner, QStringLiteral("CommonDialog2"));
    // A name set before the call has to survive a cancel, so that a form can go on with the file
    // it already had.
    dialog.FileName = QStringLiteral("/data/old.txt");
    cancelNextFileDialog();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/data/old.txt"));
    answerNextFileDialog(QStringLiteral("/data/new.dat"));
    EXPECT_TRUE(dialog.ShowOpen());
    // The cancelled state belongs to the latest showing: the accepted dialog clears what the
    // cancelled one left.
    EXPECT_FALSE(dialog.cancelled());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/data/new.dat"));
    // For the printer dialog, false stands for a cancel. The request is recorded all the same, as
    // the count below shows.
    answerNextPrinterDialog(false);
    EXPECT_FALSE(dialog.ShowPrinter());
    EXPECT_EQ(printerDialogs().size(), 1u);
}

} // namespace
