// What the two stratified sample-size results forms share: the page heading and the value block
// (estimated mean, standard deviation, universe size, the stratum's share), the "Stratum" frame
// with "NEXT", "PREVIOUS" and "Total Sample", the notes button, and the bottom row ("HELP",
// "EXIT", "Previous Screen", "Main Menu") with the close box's question.  Each form adds its
// own boxes and what its pages show in them.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <QString>

#include <memory>

namespace tolvane::samplesize::forms {

class StratifiedResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    // Where the shared controls stand (twips) and how the form returns.
    struct Design {
        double valueLeft = 0;    // left of the value boxes
        double summaryTop = 0;   // top of "Stratum Summary"; the value rows follow 360 apart
        double ratioTop = 0;     // top of the share's row
        QString universeToolTip; // tool tips of the universe size and share boxes
        QString ratioToolTip;
        double pageButtonsLeft = 0;
        double pageButtonsTop = 0;
        double notesLeft = 0;
        double notesTop = 0;
        double bottomTop = 0;
        bool emptiesTotal = false; // "Main Menu" also empties the input form's total
        bool hidesInputOk = false; // "Previous Screen" hides the input form's OK button
    };

    void Form_QueryUnload(bool& cancel) override;

    QLabel* lblStratum = nullptr;
    QLabel* lblSummary = nullptr;
    QLineEdit* txtMean = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLabel* lblratio = nullptr;
    QLineEdit* txtratio = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr; // NEXT
    QPushButton* Command3 = nullptr; // PREVIOUS
    QPushButton* Command4 = nullptr; // Total Sample
    QPushButton* cmdNOTE = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* Command1 = nullptr; // Main Menu

public slots:
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdNOTE_Click();
    void cmdBack_Click();
    void Command1_Click();
    void cmdHELP_Click();
    void cmdExit_Click();

protected:
    explicit StratifiedResultsForm(const Design& design);

    // Starts the page buttons once the form's own boxes exist: each page is filled by `pages`,
    // and the pages run over the strata of the last run and the total page 0.
    void startPages(ui::ResultNavigation::Pages pages);

    // The heading and the value block of stratum h (the share is the form's to show).
    void showStratumValues(long h);
    // The heading and the value block of the total page (no share).
    void showOverallValues();

    // The boxes "Main Menu" empties.
    virtual void emptyResultBoxes() = 0;

private:
    Design design_;
    std::unique_ptr<ui::ResultNavigation> navigation_;
};

} // namespace tolvane::samplesize::forms
