// "Attribute - Stratified Multistage": the input form of the stratified multistage attribute
// appraisal.  For 2 to 500 strata it takes each stratum's estimated percentage, the standard
// error of that percentage and the stratum's universe size, typed into a grid or read from a
// data file; it saves and prints them, and CONTINUE combines them into the overall appraisal.
#pragma once

#include "appraisal/attribute/forms/attribute_grid_form.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"
#include "platform/ui/form_controls.h"

#include <optional>
#include <vector>

namespace tolvane::appraisal::attribute::forms {

class frmAttrStratMulti : public AttributeGridForm {
    Q_OBJECT

public:
    frmAttrStratMulti();
    ~frmAttrStratMulti() override;

    void Form_Load() override;
    void Form_Activate() override;

    // Strata 1 to 500 at indices 0 to 499: the values DONE or a file read took, each with its
    // entered flag.
    const std::vector<MultistageAttributeEntry>& entries() const { return entries_; }

    // The reset of "Main Menu" (full) and of the results form's close box answered No (which
    // keeps the editing note, the grid's size, the save and print buttons and the file names).
    // Either way the next appraisal starts from no entries.
    void resetForMainMenu(bool full);

    QLineEdit* txtstrata = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* fraOutput = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAll = nullptr;
    // CommonDialog1 opens the data file, CommonDialog2 is the report file's, CommonDialog3 saves
    // the data file and CommonDialog4 is the printer's.

public slots:
    void txtstrata_LostFocus();
    void txtstrata_Click();
    void optno_Click();
    void optyes_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_LostFocus() override;
    void MSFlexGrid1_Scroll();
    void cmdDONE_Click();
    void cmdSaveData_Click();
    void cmdPrintData_Click();
    void Command7_Click() override; // "CONTINUE"
    void Command6_Click() override; // "Main Menu"

private:
    // The number of strata box read for the data-file question, DONE, Save and Print: a count
    // of 2 to 500, or the box's message and nothing (below 2 gives none: the box warned).
    std::optional<int> strataInBox();
    // The strata 1..count as entered, or the message naming the first stratum not entered.
    std::optional<std::vector<stats::PercentStratum>> enteredStrata(int count);
    // The strata of the count in the box as entered (Save and Print), or nothing after the
    // first message.
    std::optional<std::vector<stats::PercentStratum>> strataOfBox();
    void sizeGrid(int count, double rowTwips, double cappedWidth);
    void setContinueShown(bool shown);
    void clearEntries();

    std::vector<MultistageAttributeEntry> entries_;
    int entriesCount_ = 0; // the number of strata the entries were taken for
};

} // namespace tolvane::appraisal::attribute::forms
