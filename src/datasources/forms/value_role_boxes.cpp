/*
 * Captions the examined, audited and difference boxes, words the instructions that name them and
 * judges what the user put in them. One caption table serves both the labels and the one-column
 * instruction, so the two stay alike. The names travel as FieldRoles: valueRoles reads them from
 * the boxes, takeDataFormatOfFilledBoxes looks only at which are empty and writes the program
 * state, and fieldNamedTwice compares the names themselves.
 */
#include "datasources/forms/value_role_boxes.h"

#include "platform/ui/message_box.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tolvane::datasources::forms {

namespace {

// Kept in the order of format codes 1 to 3, since valueRoleCaption indexes by the code minus one.
constexpr std::array<const char*, 3> kValueRoleCaptions = {"Examined Values", "Audited Values",
                                                           "Difference Values"};

} // namespace

void captionValueRoles(QLabel& examined, QLabel& audited, QLabel& difference) {
    examined.setText(QString::fromLatin1(kValueRoleCaptions[0]));
    audited.setText(QString::fromLatin1(kValueRoleCaptions[1]));
    difference.setText(QString::fromLatin1(kValueRoleCaptions[2]));
}

// Code 2 gives index 1, "Audited Values". The index is not range-checked, so callers must pass a
// one-column code.
QString valueRoleCaption(state::DataFormatCode format) {
    return QString::fromLatin1(kValueRoleCaptions[static_cast<std::size_t>(format) - 1]);
}

QString otherValueFieldInstruction() {
    return QStringLiteral("  Select a field from the list and      click on one of the right-hand "
                          "     boxes.  Repeat this for the          other field in the data set."
                          "            Then click on OK.");
}

QString oneValueFieldInstruction(state::DataFormatCode format) {
    return QStringLiteral("Select a field name from the list and click on the box labeled %1.  "
                          "Then click on OK.")
        .arg(valueRoleCaption(format));
}

FieldRoles valueRoles(const QLineEdit& examined, const QLineEdit& audited,
                      const QLineEdit& difference) {
    return {examined.text().toStdString(), audited.text().toStdString(),
            difference.text().toStdString()};
}

void takeDataFormatOfFilledBoxes(const FieldRoles& roles) {
    // Distinct marks in place of the names: the format follows from which boxes are filled,
    // before any check of the names themselves.
    const FieldRoles filled{roles.examined.empty() ? "" : "e", roles.audited.empty() ? "" : "a",
                            roles.difference.empty() ? "" : "d"};
    if (const auto format = dataFormatFromRoles(filled)) {
        state::programState().DataFormat = *format;
    }
}

// The difference needs no test of its own: it can equal a filled name only when it is filled too.
// The comparison is exact, so names differing in case count as two.
bool fieldNamedTwice(const FieldRoles& roles) {
    const bool e = !roles.examined.empty();
    const bool a = !roles.audited.empty();
    return (e && roles.examined == roles.audited) || (e && roles.examined == roles.difference) ||
           (a && roles.audited == roles.difference);
}

void refuseFieldNames(const QString& message, std::initializer_list<QLineEdit*> boxes) {
    ui::msgBox(message);
    for (QLineEdit* box : boxes) {
        box->clear();
    }
}

} // namespace tolvane::datasources::forms
