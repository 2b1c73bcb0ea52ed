// What the attribute appraisal forms build and do alike: labels and buttons at their designed
// places, messages and number pictures.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tolvane::appraisal::attribute {

// A label with its object name and caption at its place in twips, wrapping at its width.
QLabel* inputLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                   double top, double width, double height);

// A button with its object name and caption at its place in twips.
QPushButton* placedButton(QWidget* parent, const QString& name, const QString& caption, double left,
                          double top, double width, double height);

// Restores the arrow pointer, then shows the text in a message box (OK only).
void showMessage(const QString& text);

// The value shown with a number picture such as "###,###,##0" or "##0.000%".
QString pictured(double value, const char* picture);

} // namespace tolvane::appraisal::attribute
