// Labels as the forms design them: the caption shown as plain text with its runs of blanks
// kept (designs use them to push words onto the next line), wrapping at the label's width.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tolvane::ui {

// A new label on parent with the object name and caption; give it its designed width (for
// example with setGeometryTwips) and it wraps there.
QLabel* captionLabel(QWidget& parent, const QString& objectName, const QString& caption);

} // namespace tolvane::ui
