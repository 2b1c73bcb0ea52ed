// The layouts the data-source pickers share: a control or label placed from its design, the
// band of a table (its table list, the button that reveals its fields, the field list, the
// labelled role boxes and the instruction), the one-table picker and the six unit rows of the
// RHC pickers.
#pragma once

#include "platform/ui/control_placement.h"
#include "platform/ui/form_controls.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace tolvane::datasources::forms {

// A place on a form, in twips.
struct TwipsPlace {
    double left;
    double top;
    double width;
    double height;
};

// Shows or hides each of `controls`.
void setControlsVisible(std::initializer_list<QWidget*> controls, bool visible);

// The light green behind the title of most bands and sheet groups.
inline const QColor BandTitleColor{192, 255, 192};

// A label: its name, caption (none: set later), place, whether its caption wraps, and the
// form's member that points to it (none: nobody reaches it again).
struct LabelDesign {
    QString name;
    QString caption;
    TwipsPlace place;
    bool wraps = false;
    QLabel** member = nullptr;
};

// Any other control: its name, place and the form's member that points to it.
template <class T> struct ControlDesign {
    QString name;
    TwipsPlace place;
    T** member = nullptr;
};

// The control of the design on `parent`.
template <class T> T* placeDesigned(QWidget* parent, const ControlDesign<T>& design) {
    const TwipsPlace& at = design.place;
    T* control = ui::placeControl<T>(parent, design.name, at.left, at.top, at.width, at.height);
    if (design.member != nullptr) {
        *design.member = control;
    }
    return control;
}

// The label of the design on `parent`, painted in `backColor` when one is given.
QLabel* placeLabel(QWidget* parent, const LabelDesign& design, const QColor& backColor = {});

// A role box with the label that names it.
struct RoleBoxDesign {
    LabelDesign label;
    ControlDesign<QLineEdit> box;
};

// The six unit rows of the RHC pickers (database and workbook): labels "lbl1" to "lbl6" and
// boxes "Text1" to "Text6", in record order.
struct UnitRowControls {
    std::array<QLabel*, 6> lbl{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;

    std::array<QLineEdit*, 6> unitBoxes() const;
    // The texts of the six boxes, trimmed of blanks when `trimmed`.
    std::array<std::string, 6> unitTexts(bool trimmed) const;
    // The designs of the rows (wrapping labels of `captions`): row k's label at `firstLabel`
    // moved down k times `step`, its box 60 twips lower at `boxLeft`, `boxWidth` wide and 315
    // high.
    std::vector<RoleBoxDesign> unitRows(const std::array<const char*, 6>& captions,
                                        const TwipsPlace& firstLabel, double step, double boxLeft,
                                        double boxWidth);
};

// One band of a multi-table picker.  Its controls are made in this order: title, prompt,
// table list, button, field list, heading, each role's label and box, instruction.
struct TableBandDesign {
    LabelDesign title;
    QColor titleColor;
    LabelDesign prompt; // "Select the table"
    ControlDesign<QComboBox> tables;
    ControlDesign<QPushButton> button; // "Click here to see field names."
    ControlDesign<QListWidget> fields;
    LabelDesign heading; // " FIELD NAMES"
    std::vector<RoleBoxDesign> roles;
    LabelDesign instruction;
};

// Makes the band's controls on `form`: the title in its colour, the button in yellow, the
// instruction in pale yellow.
void placeTableBand(QWidget* form, const TableBandDesign& design);

// The controls of a one-table picker: the database name, the table list, the field list with
// its heading and button, three role boxes with their labels, the instruction, OK and EXIT.
struct OneTablePickerControls {
    QLabel* lblDBName = nullptr;
    QLineEdit* txtDBName = nullptr;
    QLabel* lblTblNames = nullptr;
    QComboBox* cboTblNames = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblLabel1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblLabel2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* lblLabel3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* lblInstruct = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

    // Empties the database name, the table list, the field list and the role boxes.
    void clearChoices();
};

// Makes the controls on `form` in the order of the struct.  `tablePrompt` is the caption of
// lblTblNames, `roleCaptions` those of the role labels and `instruction` the design of
// lblInstruct.
void placeOneTablePicker(QWidget* form, OneTablePickerControls& controls,
                         const QString& tablePrompt, const std::array<QString, 3>& roleCaptions,
                         const LabelDesign& instruction);

} // namespace tolvane::datasources::forms
