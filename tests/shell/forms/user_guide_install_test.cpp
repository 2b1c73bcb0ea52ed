// The user guide the build makes is the one HELP opens: from a method's form in the build
// folder, and from the title form of the program installed into a fresh prefix, whose layout
// (program, its reader as a helper out of PATH, guide, manual page, desktop entry, icons, the
// guide's example files) is that of a Debian desktop program.
#include "support/core/example_files.h"
#include "support/forms/form_test.h"

#include "platform/database/database.h"
#include "platform/isolation/reader_program.h"
#include "platform/missing_reader.h"
#include "platform/ui/form_registry.h"
#include "platform/workbook/workbook.h"
#include "shell/forms/frmTOLVANEjazzy.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace tolvane::testsupport {
namespace {

const QString buildFolder = QStringLiteral(TOLVANE_BINARY_DIR);

bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 10000;
}

// The bytes of a file; none when it cannot be read.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UserGuideInstallTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(startFolder.isValid());
        // Started from a folder without a guide: HELP must find the program's own.
        state::programState().AppFolder = startFolder.path().toStdString();
    }
    void TearDown() override {
        shell::forms::setProgramFolderForTests({});
        FormTest::TearDown();
    }

    QTemporaryDir startFolder;
};

TEST_F(UserGuideInstallTest, HelpOnAMethodFormOpensTheGuideBuiltBesideTheProgram) {
    const QString guide = buildFolder + QStringLiteral("/UserGuide2007.pdf");
    ASSERT_TRUE(isPdf(guide)) << guide.toStdString();
    shell::forms::setProgramFolderForTests(buildFolder);
    ui::TolvaneForm& form =
        openFromMenu(QStringLiteral("mnusingle"), QStringLiteral("frmSingleStage"));
    click(control<QPushButton>(form, QStringLiteral("cmdHELP")));
    EXPECT_EQ(openedDocuments(), QStringList{guide});
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(UserGuideInstallTest, TheInstalledProgramStartsAndItsHelpFindsTheGuide) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.start(QStringLiteral(TOLVANE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), buildFolder, QStringLiteral("--strip"),
                   QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QDir root(prefix.path());
    const QString program = root.filePath(QStringLiteral("bin/tolvane"));
    const QString guide = root.filePath(QStringLiteral("share/tolvane/UserGuide2007.pdf"));
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_TRUE(isPdf(guide));
    const QByteArray desktop =
        contentsOf(root.filePath(QStringLiteral("share/applications/tolvane.desktop")));
    EXPECT_TRUE(desktop.contains("\nExec=tolvane\n"));
    EXPECT_TRUE(desktop.contains("\nIcon=tolvane\n"));
    // One main category, so that the program shows once in the desktop's menu.
    EXPECT_TRUE(desktop.contains("\nCategories=Office;Finance;\n"));
    // The icon in each of the theme's usual sizes, each of its size.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(
            root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/tolvane.png").arg(side)));
        EXPECT_EQ(icon.size(), QSize(side, side)) << side;
    }
    // A manual page: what the program is, how it starts, where the guide and examples are.
    const QByteArray page = contentsOf(root.filePath(QStringLiteral("share/man/man1/tolvane.1")));
    EXPECT_TRUE(page.startsWith(".TH TOLVANE 1 "));
    EXPECT_TRUE(page.contains("share/tolvane/UserGuide2007.pdf"));
    EXPECT_TRUE(page.contains("share/tolvane/examples"));

    // The reader is a helper out of the users' PATH: bin holds the program alone, and the
    // program in bin finds the installed reader, which reads an .xls workbook and an Access
    // database (the parsing itself is the reader tests' to check).
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("bin")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tolvane")});
    const QString reader =
        root.filePath(QStringLiteral(TOLVANE_READER_INSTALL_DIR "/tolvane-reader"));
    EXPECT_TRUE(QFileInfo(reader).isExecutable()) << reader.toStdString();
    EXPECT_EQ(platform::isolation::readerProgramPathFor(
                  root.filePath(QStringLiteral(TOLVANE_INSTALL_BINDIR)).toStdString()),
              QDir::cleanPath(reader).toStdString());
    platform::isolation::setReaderFolder(QFileInfo(reader).path().toStdString());
    const std::string xls =
        fixture(QStringLiteral("workbook/long-list-active-second-sheet.xls")).toStdString();
    auto workbook = platform::workbook::openWorkbook(xls);
    EXPECT_TRUE(workbook && (*workbook)->activeSheet()) << (workbook ? "" : workbook.error());
    auto database =
        platform::database::openDatabase(fixture(QStringLiteral("access/nwind.mdb")).toStdString());
    EXPECT_TRUE(database) << (database ? "" : database.error());
    // The installed reader without its execute right (mode 0644): a file only it reads is
    // refused at its choice naming the reader as not executable, neither missing nor no program.
    const QFileDevice::Permissions installedRights = QFile::permissions(reader);
    ASSERT_TRUE(QFile::setPermissions(reader, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(platform::missingReaderRefusal(xls),
              "The workbook \"" + xls + "\" cannot be read (the program's reader \"" +
                  QDir::cleanPath(reader).toStdString() +
                  "\" may not be run (it is not executable); install the program again).");
    QFile::setPermissions(reader, installedRights);
    platform::isolation::setReaderFolder("");

    // The example files the guide prints, each under the name the guide gives it, byte for byte
    // the file the guide was made from, and nothing else.
    const QDir examples(root.filePath(QStringLiteral("share/tolvane/examples")));
    QStringList listed;
    auto installedExamples = test_support::exampleFiles();
    for (const test_support::ExampleFile& pictured : test_support::picturedFiles()) {
        installedExamples.push_back(pictured);
    }
    EXPECT_GE(installedExamples.size(), 30U);
    for (const test_support::ExampleFile& example : installedExamples) {
        const QString name = QString::fromStdString(example.name);
        listed << name;
        QFile installed(examples.filePath(name));
        QFile source(QString::fromStdString(example.source.string()));
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << example.name;
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << example.source;
        EXPECT_EQ(installed.readAll(), source.readAll()) << example.name;
    }
    listed.sort();
    EXPECT_GE(listed.size(), 25);
    EXPECT_EQ(examples.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), listed);

    // Headless, the installed program shows its title form and waits for the user.
    QProcess started;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    started.setProcessEnvironment(environment);
    started.setWorkingDirectory(startFolder.path());
    started.start(program, {});
    ASSERT_TRUE(started.waitForStarted(10000));
    EXPECT_FALSE(started.waitForFinished(2000))
        << "the program ended on its own: " << started.readAllStandardError().toStdString();
    started.kill();
    started.waitForFinished(5000);

    // F1 on the title form of a program in PREFIX/bin opens PREFIX/share/tolvane's guide.
    shell::forms::setProgramFolderForTests(root.filePath(QStringLiteral("bin")));
    auto& title = ui::forms::get<shell::forms::frmTOLVANEjazzy>();
    ui::forms::show(title);
    pressKey(title, Qt::Key_F1);
    EXPECT_EQ(openedDocuments(), QStringList{guide});
    EXPECT_TRUE(messageBoxes().empty());
}

} // namespace
} // namespace tolvane::testsupport
