// A report goes only where the user named it, tried through the real forms of the unrestricted
// appraisal: a symbolic link to a file elsewhere is written through only after a question that
// names that file's full path, a link that leads nowhere and the sample file itself are refused
// as they are chosen, and nothing is written where the user did not name it.
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "support/forms/form_test.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <filesystem>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarSRS;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

namespace fs = std::filesystem;

class ReportPlaceRoad : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(elsewhere.isValid());
        sample = folder.filePath("sample.txt");
        ASSERT_TRUE(
            QFile::copy(fixture("datasources/free_form/examined-audited-with-marker.txt"), sample));
        sampleBytes = contents(sample);
    }

    frmVarSRS& computing() { return ui::forms::get<frmVarSRS>(); }

    // The unrestricted appraisal with the sample chosen, examined and audited values.
    void startWithTheSample() {
        openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*computing().txtauditname, "PLACES");
        type(*computing().txtsize, "250");
        leave(*computing().txtsize);
        click(*computing().cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optDisk);
        answerNextFileDialog(sample);
        click(*info.Command1);
        click(*computing().optexamaud);
    }

    // Names `path` in the report's save dialog; true when the choice was kept.
    bool nameTheReport(const QString& path) {
        answerNextFileDialog(path);
        click(*computing().optDisk);
        return computing().optDisk->isChecked();
    }

    void runThroughSummary() {
        onNextModal("frmInputOK",
                    [&](ui::TolvaneForm& f) { click(*static_cast<frmInputOK&>(f).Command1); });
        click(*computing().Command7);
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList entries(const QTemporaryDir& dir) {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QString sample;
    QByteArray sampleBytes;
};

// A link in the chosen folder to a file in another folder: the question names the other file's
// full path before anything is written; No keeps that file and the choice is not made, Yes
// writes the report into it and the link stays a link.
TEST_F(ReportPlaceRoad, ALinkToAFileElsewhereIsWrittenThroughOnlyAfterTheQuestion) {
    const QString theirs = elsewhere.filePath("kept.txt");
    {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file in another folder");
    }
    const QString link = folder.filePath("report.txt");
    fs::create_symlink(theirs.toStdString(), link.toStdString());
    startWithTheSample();
    const QString question = QStringLiteral("\"") + link +
                             QStringLiteral("\" is a symbolic link to the file \"") + theirs +
                             QStringLiteral("\".\nThe output would be written into \"") + theirs +
                             QStringLiteral("\".\nDo you want to write there?");

    answerNextMessageBox(ui::MsgResult::No);
    EXPECT_FALSE(nameTheReport(link));
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes().back().text, question);
    EXPECT_EQ(messageBoxes().back().buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(contents(theirs), QByteArray("a file in another folder"));

    answerNextMessageBox(ui::MsgResult::Yes);
    EXPECT_TRUE(nameTheReport(link));
    EXPECT_EQ(messageBoxes().back().text, question);
    runThroughSummary();
    EXPECT_TRUE(ui::forms::get<frmOutVarSRS>().isVisible());
    EXPECT_TRUE(fs::is_symlink(link.toStdString()));
    EXPECT_EQ(fileLines(theirs).size(), 106);
    EXPECT_EQ(entries(elsewhere), QStringList{QStringLiteral("kept.txt")});
}

// A link to a file that does not exist is refused as it is chosen: no file is made where it
// leads, and the choice is not made.
TEST_F(ReportPlaceRoad, ALinkThatLeadsNowhereIsRefused) {
    const QString nowhere = elsewhere.filePath("autostart.desktop");
    const QString link = folder.filePath("report.txt");
    fs::create_symlink(nowhere.toStdString(), link.toStdString());
    startWithTheSample();
    EXPECT_FALSE(nameTheReport(link));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("\"") + link +
                          QStringLiteral("\" is a symbolic link to \"") + nowhere +
                          QStringLiteral("\", which does not exist; the program makes no file "
                                         "through a link.")});
    EXPECT_TRUE(entries(elsewhere).isEmpty());
    EXPECT_FALSE(computing().optDisk->isChecked());
}

// The sample being read, named as the report (by its own name, another spelling or a hard
// link), is refused with a message that names it; the sample stays as it was.
TEST_F(ReportPlaceRoad, TheSampleNamedAsTheReportIsRefused) {
    const QString hard = folder.filePath("hard.txt");
    fs::create_hard_link(sample.toStdString(), hard.toStdString());
    startWithTheSample();
    const QString spelled = folder.filePath("sub/../sample.txt");
    QDir(folder.path()).mkdir("sub");
    for (const QString& output : {sample, spelled, hard}) {
        EXPECT_FALSE(nameTheReport(output)) << output.toStdString();
        EXPECT_EQ(messageTexts().last(),
                  QStringLiteral("\"") + output + QStringLiteral("\" is the file \"") + sample +
                      QStringLiteral("\" that the program reads; an output may not replace "
                                     "it.  Choose another name."));
    }
    EXPECT_EQ(contents(sample), sampleBytes);
    // Another name is taken, and the sample is still read whole.
    const QString report = folder.filePath("report.txt");
    EXPECT_TRUE(nameTheReport(report));
    runThroughSummary();
    EXPECT_EQ(fileLines(report).size(), 106);
    EXPECT_EQ(contents(sample), sampleBytes);
}

} // namespace
