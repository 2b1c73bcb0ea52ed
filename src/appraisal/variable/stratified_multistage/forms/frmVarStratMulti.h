// "Variable - Stratified Multistage": the point estimate and standard error of each stratum,
// typed stratum by stratum or read from a value file, saved on request, and combined by
// CONTINUE into the appraisal of the universe total.
#pragma once

#include "appraisal/variable/forms/computing_form_base.h"
#include "appraisal/variable/stratified_multistage/multistage_entries.h"

#include <QString>

#include <optional>

namespace tolvane::appraisal::variable::forms {

class frmVarStratMulti : public ComputingFormBase {
    Q_OBJECT

public:
    frmVarStratMulti();

    void Form_Load() override;
    void Form_Activate() override;

    // The reset of "Main Menu" (this form's and its results form's), without leaving.
    void resetForMainMenu();

    const MultistageEntries& entries() const { return entries_; }
    int currentStratum() const { return currentStratum_; }

    QLineEdit* txtstrata = nullptr;
    QLabel* lblcreate = nullptr;
    QGroupBox* fradatafile = nullptr;
    QRadioButton* optyes = nullptr;
    QRadioButton* optno = nullptr;
    QLabel* lblStratum = nullptr;
    QLabel* lblratio = nullptr;
    QLineEdit* txtptest = nullptr;
    QLabel* lblstanerror = nullptr;
    QLineEdit* txtstanerror = nullptr;
    QPushButton* Command1 = nullptr; // "Next Stratum"
    QPushButton* Command2 = nullptr; // "Previous Stratum"
    QPushButton* Command4 = nullptr; // "Click here to save the data set"
    QGroupBox* fraOutput = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command7 = nullptr;           // "CONTINUE"
    QPushButton* Command5 = nullptr;           // "EXIT"
    QPushButton* Command6 = nullptr;           // "Main Menu"
    ui::CommonDialog* CommonDialog1 = nullptr; // opens the value file
    ui::CommonDialog* CommonDialog2 = nullptr; // the report file
    ui::CommonDialog* CommonDialog3 = nullptr; // saves the value file
    ui::CommonDialog* CommonDialog4 = nullptr; // the printer

public slots:
    void txtstrata_LostFocus();
    void optyes_Click();
    void optno_Click();
    void txtptest_LostFocus();
    void txtstanerror_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command7_Click();
    void Command5_Click();
    void Command6_Click();

private:
    // The count in the strata box (its leading digits), or nothing when it is empty.
    std::optional<int> strataCount() const;
    // The count for the buttons that act on all strata: a message and nothing when the box is
    // empty or names more than 500.
    std::optional<int> checkedStrataCount();
    bool checkOption(QRadioButton& clicked);
    void showStratum(int h, bool leadingBlank);
    void storeBox(QLineEdit& box, EntryField field, QString& shown);
    // The shown stratum's boxes hold numbers; otherwise a message naming the box.
    bool shownBoxesRead();
    void showEntryControls(bool visible);

    MultistageEntries entries_;
    int currentStratum_ = 1;
    // The texts the program last put into the entry boxes: leaving a box that still holds its
    // text stores nothing, so a shown value keeps every digit it had.
    QString estimateShown_;
    QString stdErrorShown_;
};

} // namespace tolvane::appraisal::variable::forms
