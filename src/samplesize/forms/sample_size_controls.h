// Controls and behaviours that the sample-size forms share: placing a control at its designed
// place, the "All" check boxes, the "Other" precision box and the "OUTPUT TO" frame.
#pragma once

#include "platform/ui/twips.h"
#include "reports/forms/output_device_choice.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <vector>

class QCheckBox;

namespace tolvane::samplesize::forms {

// A new control on `parent` with its object name and its place in twips.
template <class T>
T* place(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(*control, left, top, width, height);
    return control;
}

template <class T>
T* place(QWidget* parent, const char* name, const QString& caption, double left, double top,
         double width, double height) {
    T* control = place<T>(parent, name, left, top, width, height);
    control->setText(caption);
    return control;
}

// A label whose caption keeps its runs of blanks and wraps at its width.
QLabel* placeCaption(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height);

// The "All" box of a group: ticking it ticks every member and then itself again; unticking it
// changes nothing.  With `membersUntickAll` any change of a member unticks "All".  Setting a
// box from code runs these handlers as a click would.
void connectAllBox(const std::vector<QCheckBox*>& members, QCheckBox& all, bool membersUntickAll);

// The "Other" precision box of the variable forms: ticked, it asks for the percentage and
// keeps it in the state record (a refused answer unticks it again); unticked, it reads "Other"
// again and unticks `allPrecisions`.
void connectOtherPrecision(QCheckBox& chkOther, QCheckBox& allPrecisions);

// The "OUTPUT TO" frame of the sample-size forms: Frame4 with optOutScreen, optOutPrinter,
// optOutDisk and optOutAll.
reports::forms::OutputToFrame createSampleSizeOutputFrame(QWidget& parent,
                                                          const QString& frameToolTip,
                                                          const QString& diskToolTip,
                                                          const QString& allToolTip);

} // namespace tolvane::samplesize::forms
