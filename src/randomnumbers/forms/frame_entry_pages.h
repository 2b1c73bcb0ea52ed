// The frame entry pages: five frames a page, each row a frame number and its low and high item
// numbers (and, for frames of sub-frames, the low and high of the items in each sub-frame),
// "Next 5 Frames", "Previous 5 Frames" and OK.  The values live in the frames of the state
// record; the boxes show one page of them, and every page is stored before the pages move on
// or OK checks the frames.  frmLowHighOne and frmLowHighTwo are this form with their design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "randomnumbers/frame_map.h"
#include "randomnumbers/frame_pages.h"

#include <array>

namespace tolvane::randomnumbers::forms {

struct FrameEntryDesign {
    const char* caption;
    FrameItemRule rule;
    const char* generatorForm; // shown again by OK, unless the pages were opened by another
};

class FrameEntryPages : public ui::TolvaneForm {
    Q_OBJECT

public:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the pages leave only through OK

    static constexpr int rows = FramePages::rowsPerPage;

public slots:
    void cmdnext_Click();
    void cmdprevious_Click();
    void Command3_Click();                       // "OK"
    void txthigh_GotFocus(int row, bool second); // rows 1..5
    void txthigh_LostFocus(int row, bool second);
    void txtlow11_LostFocus();
    void optno_Click();
    void Command1_Click(); // "HELP"

public:
    std::array<QLineEdit*, rows> frameNumber{}; // Text1 .. Text5
    std::array<QLineEdit*, rows> txtlow{};      // txtlow1 .. txtlow5
    std::array<QLineEdit*, rows> txthigh{};
    std::array<QLineEdit*, rows> txtlow2{}; // txtlow11 .. txtlow15 (sub-frames only)
    std::array<QLineEdit*, rows> txthigh2{};
    QPushButton* cmdnext = nullptr;
    QPushButton* cmdprevious = nullptr;
    QPushButton* Command3 = nullptr;
    QRadioButton* optyes = nullptr; // "Is the range the same within each frame?"
    QRadioButton* optno = nullptr;

protected:
    explicit FrameEntryPages(const FrameEntryDesign& design);

private:
    bool subFrames() const { return design_.rule == FrameItemRule::SubFrames; }
    bool sameSecondRange() const;
    void buildOneRange();
    void buildTwoRanges();
    void connectBoxes();
    // Shows the page of pages_ from the frames stored.
    void showPage();
    // Stores the boxes of the page shown into the frames; false (after the message) when a box
    // holds a number beyond 32 bits.
    bool storePage();

    const FrameEntryDesign& design_;
    FramePages pages_;
};

} // namespace tolvane::randomnumbers::forms
