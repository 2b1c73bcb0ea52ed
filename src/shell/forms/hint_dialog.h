// The small hint dialogs: a hint whose runs of blanks break its lines, the check box "Don't show
// me this message again." and "OK", which hides the dialog.  The caller shows it modally and
// reads the check box when it returns; the dialog stays loaded, so the box keeps its state.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tolvane::shell::forms {

struct HintDesign {
    QString title;
    QString hint;                      // the text of Label1
    QString firstLine;                 // the hint's first line with its blanks: the label's width
    QString checkBoxName;              // the object name of the check box
    std::optional<QColor> hintColor;   // Label1's background, when it has one
    std::optional<QColor> buttonColor; // OK's background, when it has one
    bool closeBox = true;              // false: no close button, OK is the only way out
};

class HintDialog : public ui::TolvaneForm {
    Q_OBJECT

public:
    explicit HintDialog(const HintDesign& design);

    // "Don't show me this message again."
    QCheckBox* checkBox() const { return checkBox_; }

public slots:
    void Command1_Click(); // "OK": hide the dialog

private:
    QCheckBox* checkBox_ = nullptr;
};

} // namespace tolvane::shell::forms
