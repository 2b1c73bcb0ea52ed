#include "platform/ui/printed_file_name.h"

#include "platform/ui/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace tolvane::ui {

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// The PDF file that the user agreed in the printer dialog to replace.
QString& agreedReplacement() {
    static QString path;
    return path;
}

// A name that a file system takes as one file name: no folder separators, no characters that
// other systems refuse, no control characters, no leading or trailing blanks and points.
QString fileNameFrom(const QString& name) {
    QString safe;
    for (const QChar c : name.simplified()) {
        const bool refused = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += refused ? QLatin1Char('_') : c;
    }
    while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' '))) {
        safe.chop(1);
    }
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char(' '))) {
        safe.remove(0, 1);
    }
    // A name far longer than a report title is cut to what any file system takes.
    constexpr qsizetype kLongestName = 120;
    return safe.left(kLongestName).trimmed();
}

} // namespace

QString proposedPdfFile(const QString& reportFile, const QString& name, const QString& folder) {
    QString stem;
    QDir dir(folder);
    if (!reportFile.isEmpty()) {
        const QFileInfo report(reportFile);
        dir = report.absoluteDir();
        stem = report.fileName();
        if (!report.suffix().isEmpty()) {
            stem.chop(report.suffix().size() + 1);
        }
    } else {
        stem = fileNameFrom(name);
    }
    if (stem.isEmpty()) {
        stem = QStringLiteral("report");
    }
    // Neither a file that is there nor the report's own text file (one named ".pdf").
    const QString textFile =
        reportFile.isEmpty() ? QString() : QFileInfo(reportFile).absoluteFilePath();
    const auto taken = [&textFile](const QString& path) {
        return QFileInfo::exists(path) || path == textFile;
    };
    QString proposed = dir.absoluteFilePath(stem + QStringLiteral(".pdf"));
    for (int copy = 2; taken(proposed) && copy < 10000; ++copy) {
        proposed = dir.absoluteFilePath(stem + QStringLiteral(" (%1).pdf").arg(copy));
    }
    return proposed;
}

QString runFilesFolder() {
    if (!chosenFolder().isEmpty() && QFileInfo(chosenFolder()).isDir()) {
        return chosenFolder();
    }
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    return current == home || current.startsWith(home + QLatin1Char('/')) ? current : home;
}

void rememberChosenFile(const QString& path) {
    if (!path.isEmpty()) {
        chosenFolder() = QFileInfo(path).absolutePath();
    }
}

void agreeToReplace(const QString& path) {
    agreedReplacement() = path;
}

bool mayReplace(const QString& target) {
    const bool agreed = !agreedReplacement().isEmpty() && agreedReplacement() == target;
    agreedReplacement().clear();
    if (agreed || !QFileInfo::exists(target)) {
        return true;
    }
    return msgBox(replaceQuestion(target), MsgButtons::YesNo, MsgIcon::Exclamation) ==
           MsgResult::Yes;
}

QString replaceQuestion(const QString& path) {
    return path + QStringLiteral(" already exists.\nDo you want to replace it?");
}

} // namespace tolvane::ui
