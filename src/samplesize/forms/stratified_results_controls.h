// What the two stratified sample-size results forms share: the "Stratum" frame with its three
// page buttons, the notes button, the value block under the grid, the page headings and the
// return to the main menu.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/result_navigation.h"

#include <QString>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::samplesize::forms {

struct StratumPageButtons {
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr; // NEXT
    QPushButton* Command3 = nullptr; // PREVIOUS
    QPushButton* Command4 = nullptr; // Total Sample
};

// The "Stratum" frame at its place (twips) with "NEXT", "PREVIOUS" and "Total Sample".
StratumPageButtons placeStratumPageButtons(QWidget* form, double left, double top);

// The green notes button at its place.
QPushButton* placeNotesButton(QWidget* form, double left, double top);

// The page heading of stratum h (" Results for  Stratum h") and of the total page.
QString stratumPageHeading(long h);
inline const QString kOverallPageHeading = QStringLiteral("   Overall        Results");

// The page turning over strata 1..the last run's number of strata and the total page 0, kept
// in the shared page number.
std::unique_ptr<ui::ResultNavigation> stratumNavigation(ui::ResultNavigation::Pages pages);

// "Main Menu" and the No answer of the close box, after the form has emptied its boxes: the
// input form's inputs reset (its total emptied when `emptyTotal`), the strata dialog's boxes
// emptied, page 1, both forms hidden and the main menu shown.
void returnToMainMenu(ui::TolvaneForm& results, bool emptyTotal);

// "Previous Screen": the input form shown again (its OK button hidden when `hideOk`).
void showInputFormAgain(bool hideOk);

// The notes form, modal.
void showNotes();

} // namespace tolvane::samplesize::forms
