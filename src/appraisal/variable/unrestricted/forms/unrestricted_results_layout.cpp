#include "appraisal/variable/unrestricted/forms/unrestricted_results_layout.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"

#include <QLabel>
#include <QLineEdit>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

QLineEdit* UnrestrictedPlacer::box(const char* name, double left, double top, double width) const {
    auto* b = placeControl<QLineEdit>(&form, name, left, top, width, 315);
    b->setReadOnly(true);
    return b;
}

QLabel* UnrestrictedPlacer::label(const char* name, const QString& caption, double left, double top,
                                  double width, double height) const {
    auto* l = placeControl<QLabel>(&form, name, caption, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

QLabel* UnrestrictedPlacer::label(const char* name, const char* caption, double left, double top,
                                  double width, double height) const {
    return label(name, QString::fromLatin1(caption), left, top, width, height);
}

UnrestrictedHeading createUnrestrictedHeading(QWidget& form,
                                              const UnrestrictedHeadingDesign& design) {
    UnrestrictedHeading h;
    const UnrestrictedPlacer place{form};
    place.label("Label2", QStringLiteral("Date"), 240, 120, 1440);
    h.txtdate = place.box("txtdate", 240, 420, 1440);
    auto* heading = place.label("Label1", design.heading, 3000, 120, 5400, 900);
    heading->setAlignment(Qt::AlignHCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    place.label("Label3", QStringLiteral("Time"), 9600, 120, 1440);
    h.txttime = place.box("txttime", 9600, 420, 1440);

    place.label("Label4", QStringLiteral("Audit:"), 240, 1140, 1200);
    h.auditName = place.box(design.auditBoxName, 1560, 1140, 9480);

    const double top = design.sizesTop;
    place.label("Label8", QStringLiteral("Universe Size"), 240, top, 1440);
    h.txtuniv = place.box("txtuniv", 1680, top, 1800);
    h.lbltitle = place.label("lbltitle", QString(), 3960, top, 3240, 600);
    ui::setBackColor(*h.lbltitle, design.titleColor);
    // Two centred lines: the title is large enough for its run of blanks to end the first line
    // after "Summary for".
    h.lbltitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont titleFont = h.lbltitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(13);
    h.lbltitle->setFont(titleFont);
    place.label("Label5", QStringLiteral("Sample Size"), 7680, top, 1440);
    h.txtsample = place.box("txtsample", 9120, top, 1920);
    return h;
}

} // namespace tolvane::appraisal::variable::forms
