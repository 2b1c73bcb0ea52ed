/*
 * Builds the whole About box in its constructor and, on OK, hides it and brings up the main menu.
 * The controls are created first under fixed names, then stacked from top to bottom in one layout.
 * The button's click signal is the way from the box back to frmTOLVANE.
 */
#include "shell/forms/frmAbout.h"

#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/title_picture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmAbout)

namespace {
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = ui::namedControl<QLabel>(parent, name, caption);
    // A QLabel otherwise guesses the format and may read a caption as rich text, which would
    // collapse leading blanks such as those of the version line.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

frmAbout::frmAbout() {
    setWindowTitle(QStringLiteral("About TOLVANE"));

    auto* picture = ui::namedControl<QLabel>(this, QStringLiteral("Picture1"));
    // The height follows from the width, so the picture keeps its proportions.
    picture->setPixmap(titlePicture().scaledToWidth(329, Qt::SmoothTransformation));

    QLabel* name = plainLabel(this, QStringLiteral("Label1"), QStringLiteral(" TOLVANE 2007"));
    // font() gives a copy to change, which takes effect only through setFont.
    QFont bigger = name->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    bigger.setBold(true);
    name->setFont(bigger);
    QLabel* version =
        plainLabel(this, QStringLiteral("Label2"), QStringLiteral("            Version 2"));
    QLabel* organisation =
        plainLabel(this, QStringLiteral("Label3"),
                   QStringLiteral("Statistical sampling software for auditors:\n"
                                  "random numbers, attribute and variable appraisals,\n"
                                  "and sample sizes."));

    auto* ok =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    // Passing the form installs the layout on it and makes the form its owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(organisation);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void frmAbout::Command1_Click() {
    ui::forms::hide(*this);
    ui::forms::show<frmTOLVANE>();
}

} // namespace tolvane::shell::forms
