// The read-only output summary of a run of sets or of frames: date and time, audit name, seed,
// universe size, total, and the text report's file name with the legend of its columns when one
// was written.  frmOutTwo, frmOutThree, frmOutFour, frmOutFrameOne and frmOutFrameTwo are this
// form for their generator form.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::randomnumbers::forms {

struct Place {
    double left, top, width, height;
};

// Where the layout without a text file places the total and the buttons, and the form's top
// (negative: the form stays where it is).
struct ShortLayout {
    double totalTop, exitLeft, backLeft, buttonTop, formTop;
};

// Where the summaries differ, and their two layouts: with the text report's row and legend, or
// without.
struct SummaryDesign {
    const char* caption;
    const char* generator;
    double clientWidth, clientHeight;
    const char* title;
    const char* legend;
    Place frmOutSingle, Label1, Label9, txtName, Label5, txtFile, Label6, txtTotal, lblLocation;
    Place cmdExit, cmdBack;
    // The file layout: the total's top, the buttons' left and top, the outer height and top.
    double fileTotalTop, fileTotalBoxTop, fileExitLeft, fileBackLeft, fileButtonTop;
    double fileHeight, fileTop;
    double shortHeight;
    ShortLayout withoutFile;
    int setSize; // 2 to 4; 0 for the frames generators
    double universeTop;
    // The frames' summaries only; the sets' summaries leave them off.
    const char* entryPages = nullptr; // the frames' entry pages, emptied by "Main Menu"
    bool groupedByRoutine = false;    // the universe and the total in ThousandsSeparatorFormat
    bool zeroFramesOneToFive = false;
};

class RandomSetSummary : public ui::TolvaneForm {
    Q_OBJECT

public:
    explicit RandomSetSummary(int setSize);
    explicit RandomSetSummary(const SummaryDesign& design);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // ExitConfirmation; No goes to the main menu

public slots:
    void cmdBack_Click(); // "Main Menu"
    void cmdExit_Click(); // "EXIT"
    void Box_MouseDown(); // the seven boxes are read-only

private:
    void fill();

    const SummaryDesign& design_;
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSeedNum = nullptr;
    QLineEdit* txtuniverse = nullptr;
    QLineEdit* txtFile = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblLocation = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
};

} // namespace tolvane::randomnumbers::forms
