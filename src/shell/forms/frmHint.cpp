#include "shell/forms/frmHint.h"

#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmHint)

frmHint::frmHint() {
    setWindowTitle(QStringLiteral("Helpful Hint"));

    // The blanks after "maximize" push the rest of the caption onto a second line.
    QLabel* hint =
        ui::namedCaption(this, QStringLiteral("Label1"),
                         QStringLiteral("For best results, maximize        each help screen."));
    hint->setFixedWidth(QFontMetrics(hint->font())
                            .horizontalAdvance(QStringLiteral("For best results, maximize  ")));

    auto* dontShow = ui::namedControl<QCheckBox>(
        this, QStringLiteral("chkmessage"), QStringLiteral("Don't show me this message again."));

    auto* ok =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &frmHint::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(dontShow);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void frmHint::Command1_Click() {
    ui::forms::hide(*this);
}

} // namespace tolvane::shell::forms
