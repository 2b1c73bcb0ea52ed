#include "shell/forms/frmHint.h"

#include "platform/ui/caption_label.h"
#include "platform/ui/form_registry.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::shell {

TOLVANE_REGISTER_FORM(frmHint)

frmHint::frmHint() {
    setWindowTitle(QStringLiteral("Helpful Hint"));

    // The blanks after "maximize" push the rest of the caption onto a second line.
    QLabel* hint =
        ui::captionLabel(*this, QStringLiteral("Label1"),
                         QStringLiteral("For best results, maximize        each help screen."));
    hint->setFixedWidth(QFontMetrics(hint->font())
                            .horizontalAdvance(QStringLiteral("For best results, maximize  ")));

    auto* dontShow = new QCheckBox(QStringLiteral("Don't show me this message again."), this);
    dontShow->setObjectName(QStringLiteral("chkmessage"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &frmHint::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(dontShow);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void frmHint::Command1_Click() {
    ui::forms::hide(*this);
}

} // namespace tolvane::shell
