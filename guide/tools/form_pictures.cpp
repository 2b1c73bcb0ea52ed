// Draws the pictures of the user guide from the program itself: every form a main-menu item
// opens, the title form and the main menu, each shown headless and painted into a one-page PDF
// (vector, so it stays sharp at any zoom), plus the desktop icon made from the title picture.
//
//   tolvane_form_pictures OUTPUT_FOLDER FIXTURES_FOLDER
//
// writes OUTPUT_FOLDER/<form>.pdf and OUTPUT_FOLDER/<form>.ms (the line that places the picture
// in the guide, at most the text width wide, named from the folder the guide is built in) for
// every form, the same for every scene of picture_scenes.h (a form driven from the fixtures to a
// later state, under the scene's picture name), and OUTPUT_FOLDER/tolvane.png.
#include "picture_scenes.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "shell/forms/title_picture.h"
#include "shell/main_menu_table.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace tolvane;

constexpr double TextWidthInches = 6.0; // the guide's line length
constexpr int ScreenDpi = 96;           // the forms are laid out at 15 twips per pixel

// The forms shown in the guide: the title form, the main menu, then each menu item's form.
QStringList formsToDraw() {
    QStringList names{QStringLiteral("frmTOLVANEjazzy"), QStringLiteral("frmTOLVANE")};
    for (const shell::MainMenuEntry& entry : shell::mainMenuTable()) {
        const QString name = QString::fromUtf8(entry.opens.data(), qsizetype(entry.opens.size()));
        if (!name.isEmpty() && !names.contains(name)) {
            names << name;
        }
    }
    return names;
}

// Every message, input box and dialog a form raises while it is shown is answered at once,
// so that nothing waits for a user.
void answerEveryDialog() {
    ui::setMessageBoxResponder([](const ui::MessageBoxRequest& request) {
        std::fprintf(stderr, "form_pictures: message answered: %s\n", qPrintable(request.text));
        return request.buttons == ui::MsgButtons::YesNo ||
                       request.buttons == ui::MsgButtons::YesNoCancel
                   ? ui::MsgResult::No
                   : ui::MsgResult::Cancel;
    });
    ui::setInputBoxResponder([](const ui::InputBoxRequest&) { return std::optional<QString>(); });
    ui::setFileDialogResponder(
        [](const ui::FileDialogRequest&) { return std::optional<QString>(); });
    ui::setPrinterDialogResponder([](const ui::PrinterDialogRequest&) { return false; });
}

bool writeText(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text.toUtf8());
    return file.commit();
}

// Paints the form into a PDF page of its own size and writes the line that places it, both
// under the picture's name.
bool drawForm(QWidget& form, const QDir& folder, const QString& name) {
    const QSize size = form.size();
    const QString pdfPath = folder.filePath(name + QStringLiteral(".pdf"));
    const QString partPath = pdfPath + QStringLiteral(".part");
    {
        QPdfWriter writer(partPath);
        writer.setCreator(QStringLiteral("TOLVANE"));
        writer.setResolution(ScreenDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / ScreenDpi, QPageSize::Point));
        QPainter painter(&writer);
        form.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A thin edge, as the window's frame would show it on the screen.
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    }
    QFile::remove(pdfPath);
    if (!QFile::rename(partPath, pdfPath)) {
        return false;
    }
    const double width = qMin(TextWidthInches, double(size.width()) / ScreenDpi);
    return writeText(folder.filePath(name + QStringLiteral(".ms")),
                     QStringLiteral(".PDFPIC -C %1 %2i\n")
                         .arg(folder.dirName() + QLatin1Char('/') + name + QStringLiteral(".pdf"))
                         .arg(width, 0, 'f', 2));
}

// The icon: the title picture scaled into a square, centred on white.
bool drawIcon(const QDir& folder) {
    constexpr int Side = 256;
    QImage icon(Side, Side, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    const QPixmap picture = shell::forms::titlePicture().scaled(Side, Side, Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation);
    QPainter painter(&icon);
    painter.drawPixmap((Side - picture.width()) / 2, (Side - picture.height()) / 2, picture);
    painter.end();
    return icon.save(folder.filePath(QStringLiteral("tolvane.png")));
}

// The offscreen platform warns at every form shown that it cannot raise windows; the build's
// output keeps only what matters.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tolvane_form_pictures OUTPUT_FOLDER FIXTURES_FOLDER\n");
        return 2;
    }
    ui::applyFormsFont();
    QApplication::setQuitOnLastWindowClosed(false);
    answerEveryDialog();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "form_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    bool good = drawIcon(folder);
    for (const QString& name : formsToDraw()) {
        ui::TolvaneForm* form = ui::forms::find(name);
        if (form == nullptr) {
            std::fprintf(stderr, "form_pictures: no form %s\n", qPrintable(name));
            good = false;
            continue;
        }
        ui::forms::show(*form);
        QApplication::processEvents();
        good = drawForm(*form, folder, name) && good;
        ui::forms::hide(*form);
    }
    const QDir fixtures(QString::fromLocal8Bit(argv[2]));
    std::vector<guide::PictureScene> scenes = guide::randomNumberScenes();
    for (auto family : {guide::variableScenes, guide::attributeScenes, guide::sampleSizeScenes}) {
        std::vector<guide::PictureScene> more = family();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    for (const guide::PictureScene& scene : scenes) {
        answerEveryDialog();
        if (!scene.prepare(fixtures)) {
            std::fprintf(stderr, "form_pictures: scene %s not reached\n",
                         qPrintable(scene.picture));
            good = false;
            continue;
        }
        QApplication::processEvents();
        ui::TolvaneForm* form = ui::forms::find(scene.form);
        if (form == nullptr || !form->isVisible()) {
            std::fprintf(stderr, "form_pictures: scene %s shows no form %s\n",
                         qPrintable(scene.picture), qPrintable(scene.form));
            good = false;
            continue;
        }
        good = drawForm(*form, folder, scene.picture) && good;
    }
    return good ? 0 : 1;
}
