/*
 * Builds the frame of six data format options and links them to DataFormatCode by position: index
 * i stands for code i + 1. createDataFormatFrame returns the options in that order, and
 * DataFormatOptions sets, reads and locks them through the same array.
 */
#include "appraisal/variable/forms/data_format_options.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/message_box.h"

#include <QGroupBox>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using state::DataFormatCode;

DataFormatFrame createDataFormatFrame(QWidget& parent, double left, double top,
                                      const DataFormatFrameDesign& design) {
    struct Option {
        const char* name;
        const char* caption;
        const char* tip;
    };
    // The order of the rows carries meaning: optexamaud at index 3 stands for code 4, so moving a
    // row would change the code its option yields.
    static constexpr Option kOptions[6] = {
        {"optexam", "Examined Values", "Examined values only"},
        {"optaud", "Audited Values", "Audited values only"},
        {"optdiff", "Difference Values", "Difference values only"},
        {"optexamaud", "Examined and Audited Values", "Examined and audited values"},
        {"optexamdiff", "Examined and Difference Values", "Examined and difference values"},
        {"optauddiff", "Audited and Difference Values", "Audited and difference values"},
    };
    DataFormatFrame made;
    made.frame =
        ui::placeControl<QGroupBox>(&parent, "fradata", left, top, design.width, design.height);
    made.frame->setTitle(QStringLiteral("Data File Format"));
    made.frame->setToolTip(QStringLiteral("Format of data file"));
    for (std::size_t i = 0; i < 6; ++i) {
        // The first three options fill the left column and the rest the right one, i % 3 giving
        // the row. Index 4 lands on the right at firstTop + rowStep.
        const bool right = i >= 3;
        auto* button = ui::placeControl<QRadioButton>(
            made.frame, kOptions[i].name, QString::fromLatin1(kOptions[i].caption),
            right ? design.rightLeft : 240,
            design.firstTop + design.rowStep * static_cast<double>(i % 3),
            right ? design.rightWidth : design.leftWidth, 300);
        if (design.optionToolTips) {
            button->setToolTip(QString::fromLatin1(kOptions[i].tip));
        }
        made.options[i] = button;
    }
    return made;
}

void DataFormatOptions::choose(std::optional<DataFormatCode> format) {
    for (QRadioButton* o : options_) {
        // Qt will not uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while each option is cleared. Without this, the old choice would survive a call
        // with no format.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // Code 4 becomes index 3. No format becomes -1, which, like a code outside 1 to 6, leaves all
    // options clear.
    const int index = format ? static_cast<int>(*format) - 1 : -1;
    if (index >= 0 && index < 6) {
        options_[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

std::optional<DataFormatCode> DataFormatOptions::chosen() const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) {
            return static_cast<DataFormatCode>(i + 1);
        }
    }
    return std::nullopt;
}

void DataFormatOptions::installAccessLock(std::function<bool()> accessSource) {
    for (QRadioButton* option : options_) {
        // Each handler keeps its own copy of accessSource and asks it at the moment of the press,
        // so a later change of source takes effect without installing the lock again. Returning
        // true refuses the press; false lets it through.
        ui::onMouseDown(*option, [accessSource, option] {
            // A press on the format already chosen changes nothing, so it passes in silence.
            if (!accessSource() || option->isChecked()) {
                return false;
            }
            ui::setMousePointer(ui::MousePointer::Arrow);
            ui::msgBox(
                QStringLiteral("This format cannot be changed when using an Access input file."));
            return true;
        });
    }
}

} // namespace tolvane::appraisal::variable::forms
