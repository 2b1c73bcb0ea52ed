#include "appraisal/variable/forms/data_format_options.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_events.h"
#include "platform/ui/message_box.h"

#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using state::DataFormatCode;

void DataFormatOptions::choose(std::optional<DataFormatCode> format) {
    for (QRadioButton* o : options_) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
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
        ui::onMouseDown(*option, [accessSource] {
            if (!accessSource()) {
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
