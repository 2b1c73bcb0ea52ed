/*
 * Decides whether a named output path may be used, asking the user about symbolic links. Refusals
 * come first, so the link question is put only for a path that passed them, and only a Yes is
 * recorded for the writers.
 */
#include "platform/ui/output_place.h"

#include "platform/files/chosen_files.h"
#include "platform/files/whole_file.h"
#include "platform/ui/message_box.h"

#include <QFile>

#include <string>

namespace tolvane::ui {

namespace files = platform::files;

QString linkQuestion(const QString& path) {
    const QString destination =
        QFile::decodeName(files::linkDestination(QFile::encodeName(path).toStdString()).c_str());
    // The two-argument arg() fills both in one pass, so a "%2" within the path stays as it is.
    return QStringLiteral("\"%1\" is a symbolic link to the file \"%2\".\nThe output would be "
                          "written into \"%2\".\nDo you want to write there?")
        .arg(path, destination);
}

bool confirmOutputPlace(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    files::Obstacle refused = files::obstacleTo(name);
    // Being read outranks every obstacle except a dangling link.
    if (refused != files::Obstacle::DanglingLink && files::fileReadAt(name)) {
        refused = files::Obstacle::FileRead;
    }
    if (refused == files::Obstacle::DanglingLink || refused == files::Obstacle::FileRead) {
        msgBox(QFile::decodeName(files::describe(refused, name).c_str()));
        return false;
    }
    // A link to a folder is not asked about.
    if (!files::isSymbolicLink(name) || refused == files::Obstacle::TargetIsFolder) {
        return true;
    }
    if (msgBox(linkQuestion(path), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
        return false;
    }
    files::agreeToWriteThrough(name);
    return true;
}

} // namespace tolvane::ui
