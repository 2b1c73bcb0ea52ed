// The control classes a form header keeps its controls as, declared once: the header holds
// them by pointer, and the form's source includes each class it builds.
#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tolvane::ui {
class CommonDialog;
} // namespace tolvane::ui
