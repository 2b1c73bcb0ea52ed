#include "platform/ui/forms_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace tolvane::ui {

namespace {

// Where Debian's fonts-wine puts the regular and bold faces.
constexpr const char* kFontFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                      "/usr/share/wine/fonts/tahomabd.ttf"};

// Liberation Sans has the widths of Arial, a few percent wider than the design font.
constexpr const char* kFallbackFamily = "Liberation Sans";

bool familyInstalled() {
    return QFontDatabase::families().contains(QString::fromLatin1(FormsFontFamily));
}

} // namespace

bool applyFormsFont() {
    if (!familyInstalled()) {
        for (const char* file : kFontFiles) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
    }
    QApplication::setFont(formsFont());
    return familyInstalled();
}

QFont formsFont() {
    QFont font(QString::fromLatin1(familyInstalled() ? FormsFontFamily : kFallbackFamily));
    font.setPointSize(FormsFontPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont designFont(double designPoints, bool bold) {
    constexpr double designDialogPoints = 8.25;
    QFont font = formsFont();
    if (designPoints != designDialogPoints) {
        font.setPointSizeF(designPoints);
    }
    font.setBold(bold);
    return font;
}

} // namespace tolvane::ui
