/*
 * Builds a hint dialog from a HintDesign: the caption, the check box and OK, with colours and the
 * close button varying by design. OK hides the form rather than unloading it, so checkBox() can
 * still be read afterwards.
 */
#include "shell/forms/hint_dialog.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::shell::forms {

HintDialog::HintDialog(const HintDesign& design) {
    setWindowTitle(design.title);
    if (!design.closeBox) {
        // setWindowFlags replaces the whole set; CustomizeWindowHint drops the default title bar
        // buttons and leaves just the title.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

    QLabel* hint = ui::namedCaption(this, QStringLiteral("Label1"), design.hint);
    // The advance counts trailing blanks, so those at the end of firstLine widen the label.
    hint->setFixedWidth(QFontMetrics(hint->font()).horizontalAdvance(design.firstLine));
    if (design.hintColor) {
        // A label does not fill its own background by default.
        hint->setAutoFillBackground(true);
        ui::setBackColor(*hint, *design.hintColor);
    }

    checkBox_ = ui::namedControl<QCheckBox>(this, design.checkBoxName,
                                            QStringLiteral("Don't show me this message again."));

    auto* ok =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    if (design.buttonColor) {
        ui::setBackColor(*ok, *design.buttonColor);
    }
    connect(ok, &QPushButton::clicked, this, &HintDialog::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(checkBox_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void HintDialog::Command1_Click() {
    ui::forms::hide(*this);
}

} // namespace tolvane::shell::forms
