// The six "Data File Format" options of a variable appraisal form (examined, audited,
// difference, examined and audited, examined and difference, audited and difference - the data
// format codes 1 to 6), and the lock that keeps the format an Access picker chose.
#pragma once

#include "platform/ui/form_controls.h"
#include "state/codes.h"

#include <array>
#include <functional>
#include <optional>

namespace tolvane::appraisal::variable::forms {

// The size of the "Data File Format" frame and where its options stand, in twips: the
// one-column formats in the left column, the two-column formats in the right one, row by row.
struct DataFormatFrameDesign {
    double width = 6480;
    double height = 2280;
    double leftWidth = 2880;  // the left column's options
    double rightLeft = 3240;  // where the right column starts
    double rightWidth = 3120; // the right column's options
    double firstTop = 360;    // the first row
    double rowStep = 600;     // from one row to the next
    bool optionToolTips = true;
};

// The "Data File Format" frame `fradata` ("Format of data file") at its place on `parent`, with
// the six options in code order, each with its tool tip unless the design leaves them out.
struct DataFormatFrame {
    QGroupBox* frame = nullptr;
    std::array<QRadioButton*, 6> options{};
};
DataFormatFrame createDataFormatFrame(QWidget& parent, double left, double top,
                                      const DataFormatFrameDesign& design = {});

class DataFormatOptions {
public:
    // The options in code order.
    explicit DataFormatOptions(std::array<QRadioButton*, 6> options) : options_(options) {}

    // Chooses the option of a code, or none of the six.
    void choose(std::optional<state::DataFormatCode> format);
    // The code of the chosen option; nothing when none is chosen.
    std::optional<state::DataFormatCode> chosen() const;
    // While `accessSource()` answers true, a press on any option shows "This format cannot be
    // changed when using an Access input file." and the chosen option stays.
    void installAccessLock(std::function<bool()> accessSource);

private:
    std::array<QRadioButton*, 6> options_;
};

} // namespace tolvane::appraisal::variable::forms
