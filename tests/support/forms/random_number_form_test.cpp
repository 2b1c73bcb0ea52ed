/*
 * Drives the random-number forms through their own controls, mostly found by object name, so that
 * a test reaches a run's summary by typing and clicking. Answers to file dialogs, input boxes and
 * the review dialog are queued, so they must be given before the click that opens the dialog. A
 * run is described first, then continued, and its messages and summary are checked last.
 */
#include "support/forms/random_number_form_test.h"

#include "datasources/forms/frmRHCinput.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmRHCsample.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::testsupport {

ui::TolvaneForm& RandomNumberFormTest::openFromRegistry(const char* formName) {
    ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(formName));
    if (form == nullptr) {
        // With no form to return a reference to, the exception ends the test, which GoogleTest by
        // default reports as failed.
        throw std::runtime_error(std::string("no form ") + formName);
    }
    ui::forms::show(*form);
    return *form;
}

void RandomNumberFormTest::enterRequest(QWidget& form, const QString& auditName,
                                        const char* sequential, const char* spares) {
    enter(form, QStringLiteral("txtauditname"), auditName);
    enter(form, QStringLiteral("txtseqorder"), QString::fromLatin1(sequential));
    enter(form, QStringLiteral("txtspares"), QString::fromLatin1(spares));
}

void RandomNumberFormTest::enterRanges(
    QWidget& form, const std::vector<std::pair<const char*, const char*>>& ranges) {
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        // The first range has no number in its box names: three ranges go to txtlow, txtlow2 and
        // txtlow3.
        const QString suffix = k == 0 ? QString() : QString::number(k + 1);
        enter(form, QStringLiteral("txtlow") + suffix, QString::fromLatin1(ranges[k].first));
        enter(form, QStringLiteral("txthigh") + suffix, QString::fromLatin1(ranges[k].second));
    }
}

void RandomNumberFormTest::enterFrames(ui::TolvaneForm& pages,
                                       const std::vector<std::vector<const char*>>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Frames 0 to 4 fill rows 1 to 5; frame 5 gives row 1 again, so the next page is opened
        // before it is typed. The page of the last frame stays open.
        const int row = static_cast<int>(i % 5) + 1;
        if (i > 0 && row == 1) {
            click(control<QPushButton>(pages, QStringLiteral("cmdnext")));
        }
        const std::vector<const char*>& f = frames[i];
        enter(pages, QStringLiteral("txtlow%1").arg(row), QString::fromLatin1(f.at(0)));
        enter(pages, QStringLiteral("txthigh%1").arg(row), QString::fromLatin1(f.at(1)));
        // Only exactly four entries give a second range, whose box names carry an extra 1: row 3
        // uses txtlow13 and txthigh13.
        if (f.size() == 4) {
            enter(pages, QStringLiteral("txtlow1%1").arg(row), QString::fromLatin1(f[2]));
            enter(pages, QStringLiteral("txthigh1%1").arg(row), QString::fromLatin1(f[3]));
        }
    }
}

void RandomNumberFormTest::typeSeed(QWidget& form, const char* seed) {
    click(control<QRadioButton>(form, QStringLiteral("optyes")));
    type(box(form, QStringLiteral("txtseed")), QString::fromLatin1(seed));
}

void RandomNumberFormTest::tick(QWidget& form, std::initializer_list<const char*> boxes) {
    for (const char* name : boxes) {
        // A click toggles, so each box must start unticked and be named once.
        click(control<QCheckBox>(form, QString::fromLatin1(name)));
    }
}

void RandomNumberFormTest::nameFiles(QWidget& form, std::initializer_list<const char*> files) {
    for (const char* name : files) {
        // All answers are queued before the one click below, in the order the dialogs ask for
        // them.
        answerNextFileDialog(file(name));
    }
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
}

void RandomNumberFormTest::expectReview(std::vector<std::pair<const char*, QString>> boxes) {
    // The handler runs after this function has returned, so it holds its own copy of the list; the
    // names are only pointers and must live until then, as literals do.
    onNextModal(QStringLiteral("frmFileNames"), [this, boxes](ui::TolvaneForm& dialog) {
        for (const auto& [name, text] : boxes) {
            const QString boxName = QString::fromLatin1(name);
            const auto* edit = dialog.findChild<QLineEdit*>(boxName);
            // A mismatch does not leave the handler, so the dialog is still closed by the click
            // below.
            EXPECT_EQ(edit != nullptr ? edit->text() : control<QLabel>(dialog, boxName).text(),
                      text)
                << name;
        }
        click(control<QPushButton>(dialog, QStringLiteral("Command2")));
    });
}

void RandomNumberFormTest::continueRun(QWidget& form, const QString& table, int newMessages,
                                       const QString& lastMessage) {
    answerNextInputBox(table);
    // Messages of earlier steps stay in the list, so only the growth is checked: 2 before and 1
    // new must make 3.
    const auto messagesBefore = messageTexts().size();
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    ASSERT_EQ(messageTexts().size(), messagesBefore + newMessages)
        << messageTexts().join('|').toStdString();
    // With `newMessages` 0 this compares an earlier message, so at least one must exist.
    EXPECT_EQ(messageTexts().last(), lastMessage);
}

ui::TolvaneForm* RandomNumberFormTest::shownSummary(const char* summaryName, QWidget& form,
                                                    const QString& auditName) {
    ui::TolvaneForm* summary = ui::forms::find(QString::fromLatin1(summaryName));
    if (summary == nullptr || !summary->isVisible()) {
        // Records the failure without ending the test, so the caller must check for null before
        // using the result.
        ADD_FAILURE() << "no summary " << summaryName << " shown";
        return nullptr;
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(box(*summary, QStringLiteral("txtName")).text(), auditName);
    return summary;
}

void RandomNumberFormTest::describeRhcRun(randomnumbers::forms::frmRHCsample& form, bool primary,
                                          const QString& count, const QString& seed1,
                                          const QString& seed2) {
    // Only the box of the chosen kind is typed into; the other keeps its text.
    click(*(primary ? form.optPrimary : form.optSecondary));
    type(*(primary ? form.txtPrimary : form.txtSecondary), count);
    click(*form.optBothSeeds);
    type(*form.txtseed1, seed1);
    type(*form.txtseed2, seed2);
}

void RandomNumberFormTest::chooseRhcInput(randomnumbers::forms::frmRHCsample& form,
                                          const char* option, const QString& path) {
    click(*form.Command2);
    auto& input = ui::forms::get<datasources::forms::frmRHCinput>();
    EXPECT_TRUE(input.isVisible());
    click(control<QRadioButton>(input, QString::fromLatin1(option)));
    // Queued before Command1 is clicked, since that click opens the file dialog.
    answerNextFileDialog(path);
    click(*input.Command1);
}

} // namespace tolvane::testsupport
