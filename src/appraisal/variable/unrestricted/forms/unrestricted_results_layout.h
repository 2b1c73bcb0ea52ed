// What the results forms of the unrestricted appraisals build alike: their read-only boxes and
// wrapping labels, and the top bands (date, the three-line heading and time; the audit name; the
// universe size, the value-kind title and the sample size).
#pragma once

#include "platform/ui/form_controls.h"

#include <QColor>
#include <QString>

namespace tolvane::appraisal::variable::forms {

// Places the boxes and labels of one results form, in twips.
struct UnrestrictedPlacer {
    QWidget& form;
    // A read-only result box, 315 twips high.
    QLineEdit* box(const char* name, double left, double top, double width) const;
    // A label whose caption wraps at its width.
    QLabel* label(const char* name, const QString& caption, double left, double top, double width,
                  double height = 285) const;
    QLabel* label(const char* name, const char* caption, double left, double top, double width,
                  double height = 285) const;
};

struct UnrestrictedHeadingDesign {
    QString heading;          // Label1: three phrases padded with blanks onto three lines
    const char* auditBoxName; // the audit-name box
    double sizesTop = 2040;   // the band of the universe size, title and sample size
    QColor titleColor;        // lbltitle's back colour
};

struct UnrestrictedHeading {
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* auditName = nullptr;
    QLineEdit* txtuniv = nullptr;
    QLineEdit* txtsample = nullptr;
    QLabel* lbltitle = nullptr;
};

// Label2 "Date" and txtdate, Label1, Label3 "Time" and txttime; Label4 "Audit:" and the audit box;
// Label8 "Universe Size" and txtuniv, lbltitle, Label5 "Sample Size" and txtsample.
UnrestrictedHeading createUnrestrictedHeading(QWidget& form,
                                              const UnrestrictedHeadingDesign& design);

} // namespace tolvane::appraisal::variable::forms
