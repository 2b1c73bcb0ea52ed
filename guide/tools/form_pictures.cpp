// Draws the pictures of the user guide from the program itself: every form a main-menu item
// opens, the title form and the main menu, each shown headless and painted into a one-page PDF
// (vector, so it stays sharp at any zoom), plus the desktop icon made from the title picture.
//
//   tolvane_form_pictures OUTPUT_FOLDER FIXTURES_FOLDER
//
// writes OUTPUT_FOLDER/<form>.pdf and OUTPUT_FOLDER/<form>.ms (the picture's file, named from the
// folder the guide is built in, and its size, at most the text width wide, for the guide's .FORM
// macro) for every form, the same for every scene of picture_scenes.h (the program driven from
// its start to a later state, under the scene's picture name), and the desktop icon in its sizes,
// OUTPUT_FOLDER/icons/SIDE.png.
// A scene that cannot reach its picture names itself and what it missed, and the program ends
// with a failure, which fails the build.
#include "picture_scenes.h"
#include "platform/basic/clock.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "scene_actions.h"
#include "shell/forms/title_picture.h"
#include "shell/main_menu_table.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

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

// Qt stamps each PDF with the moment it was written; the pictures carry the guide's moment
// instead (the same number of bytes, so the offsets of the file stay right), so that two
// builds of one commit give the same pictures.
QByteArray withGuideMoment(QByteArray pdf) {
    const QByteArray key = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype start = pdf.indexOf(key);
    const qsizetype stop = start < 0 ? -1 : pdf.indexOf(')', start);
    if (stop > 0) {
        const QByteArray moment = QByteArrayLiteral("20070704213000");
        pdf.replace(start + key.size(), stop - start - key.size(),
                    moment.leftJustified(stop - start - key.size(), ' ', true));
    }
    return pdf;
}

// The document description of every picture, with no moment and no random identifier.
QByteArray pictureXmp() {
    return QByteArrayLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
        "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
        "<xmp:CreatorTool>TOLVANE</xmp:CreatorTool></rdf:Description>"
        "</rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>");
}

// Paints the form into a PDF page of the form's whole size and writes the lines that place it,
// both under the picture's name.
bool drawForm(QWidget& form, const QDir& folder, const QString& name) {
    const QSize size = form.size();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("TOLVANE"));
        writer.setDocumentXmpMetadata(pictureXmp());
        writer.setResolution(ScreenDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Exactly the form's size: the nearest standard size would cut its edges.
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / ScreenDpi, QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        QPainter painter(&writer);
        form.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A thin edge, as the window's frame would show it on the screen.
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    }
    QSaveFile file(folder.filePath(name + QStringLiteral(".pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(withGuideMoment(pdf.data())) < 0 ||
        !file.commit()) {
        return false;
    }
    // The picture's file and its natural size (at most the text width wide), for the guide's
    // .FORM macro, which places it.
    const double width = qMin(TextWidthInches, double(size.width()) / ScreenDpi);
    const double height = width * size.height() / size.width();
    return writeText(folder.filePath(name + QStringLiteral(".ms")),
                     QStringLiteral(".ds form-file %1\n.nr form-width %2i\n.nr form-height %3i\n")
                         .arg(folder.dirName() + QLatin1Char('/') + name + QStringLiteral(".pdf"))
                         .arg(width, 0, 'f', 3)
                         .arg(height, 0, 'f', 3));
}

// The icon in the sizes desktops look for (icons/SIDE.png, installed as the hicolor theme's
// SIDExSIDE/apps/tolvane.png): the title picture scaled into a square, centred on white, each
// size scaled from the picture itself.
bool drawIcons(const QDir& folder) {
    if (!folder.mkpath(QStringLiteral("icons"))) {
        return false;
    }
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage icon(side, side, QImage::Format_ARGB32);
        icon.fill(Qt::white);
        const QPixmap picture = shell::forms::titlePicture().scaled(side, side, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation);
        QPainter painter(&icon);
        painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
        painter.end();
        if (!icon.save(folder.filePath(QStringLiteral("icons/%1.png").arg(side)))) {
            return false;
        }
    }
    return true;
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
    // Qt's PDF writer lists the fonts in the order of a hash; a fixed seed keeps that order,
    // and so the pictures' bytes, the same at every build.
    QHashSeed::setDeterministicGlobalSeed();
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
    // Every picture at the moment of the guide's examples (7/4/2007, 9:30 pm).
    platform::setFixedClock(platform::LocalDateTime{2007, 7, 4, 21, 30, 0});
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const QDir fixtures(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    // The scenes work in a folder of their own, the current one: the example files are copied
    // there under a user's names, and the runs write their files there.
    const QTemporaryDir work(QDir::temp().filePath(QStringLiteral("tolvane-guide-XXXXXX")));
    if (!folder.mkpath(QStringLiteral(".")) || !work.isValid() || !QDir::setCurrent(work.path())) {
        std::fprintf(stderr, "form_pictures: cannot make %s or a working folder\n", argv[1]);
        return 1;
    }
    answerEveryDialog();
    bool good = drawIcons(folder);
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
    guide::scene::setPictureTaker([&folder](QWidget& form, const QString& picture) {
        return drawForm(form, folder, picture);
    });
    std::vector<guide::PictureScene> scenes;
    for (auto family : {guide::randomNumberScenes, guide::variableScenes, guide::attributeScenes,
                        guide::sampleSizeScenes}) {
        std::vector<guide::PictureScene> more = family();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    QSet<QString> pictured;
    for (const guide::PictureScene& scene : scenes) {
        if (pictured.contains(scene.picture)) {
            std::fprintf(stderr, "form_pictures: two scenes draw %s\n", qPrintable(scene.picture));
            good = false;
        }
        pictured.insert(scene.picture);
        guide::scene::begin(scene.picture, fixtures);
        good = guide::scene::end(scene.run()) && good;
    }
    return good ? 0 : 1;
}
