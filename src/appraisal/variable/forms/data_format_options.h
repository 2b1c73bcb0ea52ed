// The six "Data File Format" options of a variable appraisal form (examined, audited,
// difference, examined and audited, examined and difference, audited and difference - the data
// format codes 1 to 6), and the lock that keeps the format an Access picker chose.
#pragma once

#include "state/codes.h"

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace tolvane::appraisal::variable::forms {

// The "Data File Format" frame `fradata` ("Format of data file") 6480 x 2280 twips at its place
// on `parent`, with the six options in code order: the one-column formats on the left, the
// two-column formats on the right, each with its tool tip.
struct DataFormatFrame {
    QGroupBox* frame = nullptr;
    std::array<QRadioButton*, 6> options{};
};
DataFormatFrame createDataFormatFrame(QWidget& parent, double left, double top);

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
