#include "platform/ui/document_viewer.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tolvane::ui {

namespace {

std::function<bool(const QString&)>& responder() {
    static std::function<bool(const QString&)> instance;
    return instance;
}

// openUrl reports success as soon as a launcher starts, even when nothing can show the file,
// so first ask the desktop database whether any program is registered for its kind.
bool viewerRegisteredFor(const QString& path) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        return false;
    }
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) {
        return true; // nothing to ask; let the launcher try
    }
    const QString kind = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), kind});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openDocument(const QString& path) {
    if (responder()) {
        return responder()(path);
    }
    if (!viewerRegisteredFor(path)) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDocumentViewerResponder(std::function<bool(const QString&)> newResponder) {
    responder() = std::move(newResponder);
}

} // namespace tolvane::ui
