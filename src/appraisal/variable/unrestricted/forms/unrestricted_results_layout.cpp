/*
 * Builds the controls that the unrestricted results forms share and hands back pointers to those a
 * form fills in later. The date, time and audit name come from the common results heading; the
 * band below, with the universe size, title and sample size, is added here through an
 * UnrestrictedPlacer. The placer holds only a reference to the form, so it must not outlive it.
 */
#include "appraisal/variable/unrestricted/forms/unrestricted_results_layout.h"

#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/colors.h"

#include <QLabel>
#include <QLineEdit>

namespace tolvane::appraisal::variable::forms {

QLineEdit* UnrestrictedPlacer::box(const char* name, double left, double top, double width) const {
    // The unrestricted forms show their figures from the left.
    QLineEdit* b = appraisal::forms::resultBox(form, name, left, top, width);
    b->setAlignment(Qt::AlignLeft);
    return b;
}

QLabel* UnrestrictedPlacer::label(const char* name, const QString& caption, double left, double top,
                                  double width, double height) const {
    return appraisal::forms::resultLabel(form, name, caption, left, top, width, height);
}

// The caption is read as Latin-1, so one with characters outside that set needs the QString
// overload.
QLabel* UnrestrictedPlacer::label(const char* name, const char* caption, double left, double top,
                                  double width, double height) const {
    return label(name, QString::fromLatin1(caption), left, top, width, height);
}

UnrestrictedHeading createUnrestrictedHeading(QWidget& form,
                                              const UnrestrictedHeadingDesign& design) {
    UnrestrictedHeading h;
    const UnrestrictedPlacer place{form};
    appraisal::forms::ResultsHeadingDesign heading;
    heading.auditBox = design.auditBoxName;
    heading.title = design.heading;
    heading.titleLeft = 3000;
    heading.titleWidth = 5400;
    heading.boldTitle = true;
    const appraisal::forms::ResultsHeading top3 =
        appraisal::forms::createResultsHeading(form, heading);
    h.txtdate = top3.txtdate;
    h.txttime = top3.txttime;
    h.auditName = top3.txtauditname;
    // The audit-name box is left out on purpose of this loop and keeps the alignment the shared
    // heading gave it.
    for (QLineEdit* b : {h.txtdate, h.txttime}) {
        b->setAlignment(Qt::AlignLeft);
    }

    // The whole band hangs on this one number. Each caption ends where its box begins: 240 + 1440
    // = 1680 and 7680 + 1440 = 9120.
    const double top = design.sizesTop;
    place.label("Label8", QStringLiteral("Universe Size"), 240, top, 1440);
    h.txtuniv = place.box("txtuniv", 1680, top, 1800);
    // Starts without a caption, which the calling form sets through the returned pointer.
    h.lbltitle = place.label("lbltitle", QString(), 3960, top, 3240, 600);
    ui::setBackColor(*h.lbltitle, design.titleColor);
    // Two centred lines: the title is large enough for its run of blanks to end the first line
    // after "Summary for".
    h.lbltitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // This is a copy, so the changes show only once setFont hands it back; the family stays the
    // label's own.
    QFont titleFont = h.lbltitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(13);
    h.lbltitle->setFont(titleFont);
    place.label("Label5", QStringLiteral("Sample Size"), 7680, top, 1440);
    h.txtsample = place.box("txtsample", 9120, top, 1920);
    return h;
}

} // namespace tolvane::appraisal::variable::forms
