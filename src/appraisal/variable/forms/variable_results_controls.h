// What the variable appraisal forms build and do alike: the read-only result boxes and labels of
// the results forms, their grid of confidence limits and its figures, the page controls of the
// forms that step through groups and value kinds, the way back to the main menu, and the
// "OUTPUT TO" frame of the forms that list "Screen Only" last.
#pragma once

#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"
#include "reports/forms/output_device_choice.h"
#include "state/variable_results_state.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>

class QColor;

namespace tolvane::appraisal::variable::forms {

using appraisal::forms::resultBox;
using appraisal::forms::resultLabel;

// A result label (resultLabel) whose caption is bold where asked.
QLabel* resultLabel(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height, bool bold);

// Places the read-only result boxes (resultBox, 2,160 twips wide unless said) and the labels
// (resultLabel, 285 twips high unless said) of one results form.
struct ResultPlacer {
    QWidget& form;
    QLineEdit* box(const char* name, double left, double top, double width = 2160) const;
    QLabel* label(const char* name, const QString& caption, double left, double top, double width,
                  double height = 285) const;
};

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

    // Shows the limits (after `limitPrefix`) and precision amounts of `group` and value `kind`
    // from the results arrays in their pictures, and the precision percents ("###,###,##0.00%",
    // the amount over the point estimate; empty for a point estimate of 0 or less).
    void showLimits(const state::VariableResultsState& results, std::size_t group, std::size_t kind,
                    const char* limitPicture, const char* amountPicture,
                    const QString& limitPrefix = {});
};

// The limit boxes and the z-value boxes of a form whose table createConfidenceTable builds.
struct ConfidenceBoxMembers : ConfidenceLimitMembers {
    QLineEdit* txtz80 = nullptr;
    QLineEdit* txtz90 = nullptr;
    QLineEdit* txtz95 = nullptr;

    // Keeps the table's boxes under their names.
    void takeConfidenceBoxes(const ConfidenceBoxes& boxes);
};

// A results form that steps through the groups (Next, Previous, OVERALL) and the value kinds
// ("Additional Summary Info"), with "HELP" (cmdHELP) and "EXIT" (Command1): those controls, the
// page shown and their handlers.  The form creates the controls and the navigation and kind
// cycle, then calls connectCommonButtons.
class PagedResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    QLabel* lblmore = nullptr;
    QPushButton* cmdmore = nullptr;
    QPushButton* cmdnextstratum = nullptr;
    QPushButton* cmdpreviousstratum = nullptr;
    QPushButton* cmdoverall = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;

    int shownValueKind() const { return shownValueKind_; }

public slots:
    virtual void cmdnextstratum_Click();
    virtual void cmdpreviousstratum_Click();
    void cmdoverall_Click();
    void cmdmore_Click();
    void cmdHELP_Click();
    void Command1_Click();

protected:
    // Connects the four page buttons, HELP and EXIT to their handlers.
    void connectCommonButtons();

    int shownValueKind_ = 1;
    std::unique_ptr<ui::ResultNavigation> navigation_;
    std::unique_ptr<ui::ValueKindCycle> kindCycle_;
};

// "    Summary for      Examined Values      (Stratum 2)" and its audited and difference kinds
// (1, 2, 3): a stratum page's title, one blank before the number on every page however it was
// reached.
QString stratumTitle(int kind, long stratum);

// Hides the computing form and its results form and shows the main menu.
void returnToMainMenu(ui::TolvaneForm& computing, ui::TolvaneForm& results);

// The "OUTPUT TO" frame of the forms that list, top to bottom, "Text File and Screen",
// "Printer and Screen", "Text File, Printer, and Screen" and "Screen Only".
reports::forms::OutputToFrameDesign screenLastOutputDesign(const QString& frameName);

} // namespace tolvane::appraisal::variable::forms
