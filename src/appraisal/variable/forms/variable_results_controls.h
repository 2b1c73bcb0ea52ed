// What the variable appraisal forms build alike: the read-only result boxes and labels of the
// results forms, their grid of confidence limits, and the "OUTPUT TO" frame of the forms that
// list "Screen Only" last.
#pragma once

#include "appraisal/forms/results_form_controls.h"
#include "reports/forms/output_device_choice.h"

#include <QString>

#include <array>

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tolvane::appraisal::variable::forms {

using appraisal::forms::resultBox;
using appraisal::forms::resultLabel;

// A result label (resultLabel) whose caption is bold where asked.
QLabel* resultLabel(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height, bool bold);

// A push button with its caption and background colour at its place in twips.
QPushButton* colouredButton(QWidget& parent, const char* name, const char* caption, double left,
                            double top, double width, double height, const QColor& color);

// The boxes of the confidence table, by level (80, 90, 95).
struct ConfidenceBoxes {
    std::array<QLineEdit*, 3> lower{};   // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{};   // txtupr80 ...
    std::array<QLineEdit*, 3> amount{};  // txt80amount ...
    std::array<QLineEdit*, 3> percent{}; // txt80percent ...
    std::array<QLineEdit*, 3> z{};       // txtz80 ...
};

// Where the table stands and what its labels are called.
struct ConfidenceTableDesign {
    std::array<double, 3> columns{};              // left of each level's boxes
    double levelTop = 0;                          // the level captions
    std::array<double, 5> rows{};                 // lower, upper, amount, percent, z
    std::array<const char*, 3> levelLabelNames{}; // "80% Confidence Level" ...
    std::array<const char*, 5> rowLabelNames{};   // "Lower Limit" ... "Z-Value Used"
    double boxWidth = 2400;
};

// Creates the level captions, the row labels and the fifteen boxes.
ConfidenceBoxes createConfidenceTable(QWidget& parent, const ConfidenceTableDesign& design);

// The twelve limit boxes of a results form (lower, upper, amount and percent by level), under
// the names the form's code uses.
struct ConfidenceLimitMembers {
    QLineEdit* txtlwr80 = nullptr;
    QLineEdit* txtlwr90 = nullptr;
    QLineEdit* txtlwr95 = nullptr;
    QLineEdit* txtupr80 = nullptr;
    QLineEdit* txtupr90 = nullptr;
    QLineEdit* txtupr95 = nullptr;
    QLineEdit* txt80amount = nullptr;
    QLineEdit* txt90amount = nullptr;
    QLineEdit* txt95amount = nullptr;
    QLineEdit* txt80percent = nullptr;
    QLineEdit* txt90percent = nullptr;
    QLineEdit* txt95percent = nullptr;
};

// The limit boxes and the z-value boxes of a form whose table createConfidenceTable builds.
struct ConfidenceBoxMembers : ConfidenceLimitMembers {
    QLineEdit* txtz80 = nullptr;
    QLineEdit* txtz90 = nullptr;
    QLineEdit* txtz95 = nullptr;

    // Keeps the table's boxes under their names.
    void takeConfidenceBoxes(const ConfidenceBoxes& boxes);
};

// The "OUTPUT TO" frame of the forms that list, top to bottom, "Text File and Screen",
// "Printer and Screen", "Text File, Printer, and Screen" and "Screen Only".
reports::forms::OutputToFrameDesign screenLastOutputDesign(const QString& frameName);

} // namespace tolvane::appraisal::variable::forms
