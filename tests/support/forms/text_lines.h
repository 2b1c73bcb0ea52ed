// Expected lines of the reports and lists the forms show or write, built from their column
// rules (the QString twins of support/core/report_lines.h).
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

namespace tolvane::testsupport {

// n blanks; none when n is not above 0.
inline QString blanks(int n) {
    return QString(n > 0 ? n : 0, QLatin1Char(' '));
}

// A text right-justified in a field of `width` columns.
inline QString field(const QString& text, int width) {
    return blanks(width - static_cast<int>(text.size())) + text;
}

// A line holding each text so that it ends in the given column.
inline QString ending(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    for (const auto& [end, text] : items) {
        line += blanks(end - static_cast<int>(text.size()) - static_cast<int>(line.size())) + text;
    }
    return line;
}

} // namespace tolvane::testsupport
