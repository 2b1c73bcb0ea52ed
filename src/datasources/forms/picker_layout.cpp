/*
 * Builds picker forms out of design records, so that names, places and captions are data and the
 * placing code is shared. A design's member pointer, when it has one, receives the address of the
 * control made from it, which is how a form reaches that control later. placeTableBand makes one
 * band from such a record, while placeOneTablePicker fills a struct of controls at fixed places.
 * UnitRowControls only returns designs for its rows, and its pointers stay null until a caller
 * places them.
 */
#include "datasources/forms/picker_layout.h"

#include "datasources/forms/database_table_list.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/designed_caption.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

namespace {

const QColor kYellowButton(255, 255, 128);
const QColor kPaleYellow(255, 255, 192);

template <class T> T* place(QWidget* parent, const QString& name, const TwipsPlace& at) {
    return placeControl<T>(parent, name, at.left, at.top, at.width, at.height);
}

template <class T>
T* place(QWidget* parent, const QString& name, const QString& caption, const TwipsPlace& at) {
    return placeControl<T>(parent, name, caption, at.left, at.top, at.width, at.height);
}

// Captions the control after placing it, because a ControlDesign carries no caption of its own.
template <class T>
T* place(QWidget* parent, const ControlDesign<T>& design, const QString& caption) {
    T* control = placeDesigned(parent, design);
    ui::setCaption(*control, caption);
    return control;
}

// The list is editable, so a table name can be typed as well as picked, and its text need not
// match an entry.
QComboBox* placeTableList(QWidget* parent, const ControlDesign<QComboBox>& design) {
    auto* tables = placeDesigned(parent, design);
    tables->setEditable(true);
    return tables;
}

const QString kFieldNamesButton = QStringLiteral("Click here to see field names.");

} // namespace

QLabel* placeLabel(QWidget* parent, const LabelDesign& design, const QColor& backColor) {
    // A wrapping caption shows the lines its design meant.
    QLabel* label = design.wraps ? place<ui::DesignedCaption>(parent, design.name, design.place)
                                 : place<QLabel>(parent, design.name, design.place);
    // Only a null caption is skipped; an empty one that is not null is still set.
    if (!design.caption.isNull()) {
        label->setText(design.caption);
    }
    // A default-made QColor is invalid, so a caller that passes no colour leaves the label's
    // background as it was.
    if (backColor.isValid()) {
        ui::setBackColor(*label, backColor);
    }
    if (design.member != nullptr) {
        *design.member = label;
    }
    return label;
}

// The order here must match the one in unitRows, or a text would be read for a different row than
// its label names.
std::array<QLineEdit*, 6> UnitRowControls::unitBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6};
}

// Reads through all six pointers, so the rows must have been placed first.
std::array<std::string, 6> UnitRowControls::unitTexts(bool trimmed) const {
    std::array<std::string, 6> texts;
    const auto boxes = unitBoxes();
    for (std::size_t i = 0; i < 6; ++i) {
        texts[i] = (trimmed ? boxes[i]->text().trimmed() : boxes[i]->text()).toStdString();
    }
    return texts;
}

// The designs point into this object, so it must stay alive and unmoved until they are placed.
// With firstLabel.top 1000 and step 500, the third row (i = 2) gets lbl3 at 2000 and Text3 at
// 2060.
std::vector<RoleBoxDesign> UnitRowControls::unitRows(const std::array<const char*, 6>& captions,
                                                     const TwipsPlace& firstLabel, double step,
                                                     double boxLeft, double boxWidth) {
    QLineEdit** const boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    std::vector<RoleBoxDesign> rows;
    for (std::size_t i = 0; i < 6; ++i) {
        const double top = firstLabel.top + step * static_cast<double>(i);
        const QString n = QString::number(i + 1);
        rows.push_back({{"lbl" + n,
                         QString::fromLatin1(captions[i]),
                         {firstLabel.left, top, firstLabel.width, firstLabel.height},
                         true,
                         &lbl[i]},
                        {"Text" + n, {boxLeft, top + 60, boxWidth, 315}, boxes[i]}});
    }
    return rows;
}

void setControlsVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) {
        control->setVisible(visible);
    }
}

// Qt by default tabs through widgets in the order they are made, so moving a line here can change
// how Tab walks the band.
void placeTableBand(QWidget* form, const TableBandDesign& design) {
    placeLabel(form, design.title, design.titleColor);
    placeLabel(form, design.prompt);
    placeTableList(form, design.tables);
    ui::setBackColor(*place(form, design.button, kFieldNamesButton), kYellowButton);
    placeDesigned(form, design.fields);
    placeLabel(form, design.heading);
    for (const RoleBoxDesign& role : design.roles) {
        placeLabel(form, role.label);
        placeDesigned(form, role.box);
    }
    placeLabel(form, design.instruction, kPaleYellow);
}

// Needs the controls to be placed already, since it uses their pointers unchecked.
void OneTablePickerControls::clearChoices() {
    txtDBName->clear();
    clearTableLists({cboTblNames});
    List1->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

void placeOneTablePicker(QWidget* form, OneTablePickerControls& c, const QString& tablePrompt,
                         const std::array<QString, 3>& roleCaptions,
                         const LabelDesign& instruction) {
    c.lblDBName =
        place<QLabel>(form, "lblDBName", QStringLiteral("Database Name"), {240, 240, 1800, 285});
    c.txtDBName = place<QLineEdit>(form, "txtDBName", {2160, 240, 6000, 285});
    c.lblTblNames = place<QLabel>(form, "lblTblNames", tablePrompt, {240, 720, 1800, 285});
    c.cboTblNames = placeTableList(form, {"cboTblNames", {2160, 720, 3600, 315}});
    c.Label1 =
        place<QLabel>(form, "Label1", QStringLiteral(" FIELD NAMES"), {240, 1320, 2400, 285});
    c.List1 = place<QListWidget>(form, "List1", {240, 1680, 2760, 2760});
    c.Command1 = place<QPushButton>(form, "Command1", kFieldNamesButton, {240, 4560, 2760, 480});
    // Addresses of the struct's members, so the loop can fill the separately named labels and
    // boxes by index.
    const std::array<QLabel**, 3> labels = {&c.lblLabel1, &c.lblLabel2, &c.lblLabel3};
    const std::array<QLineEdit**, 3> boxes = {&c.Text1, &c.Text2, &c.Text3};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 480 twips apart: 1320, 1800 and 2280.
        const double top = 1320 + 480 * static_cast<double>(i);
        const QString n = QString::number(i + 1);
        *labels[i] = placeLabel(form, {"lblLabel" + n, roleCaptions[i], {3360, top, 2160, 285}});
        *boxes[i] = place<QLineEdit>(form, "Text" + n, {5640, top, 2520, 315});
    }
    c.lblInstruct = placeLabel(form, instruction);
    c.cmdOK = place<QPushButton>(form, "cmdOK", QStringLiteral("OK"), {3360, 5160, 1440, 480});
    c.cmdExit =
        place<QPushButton>(form, "cmdExit", QStringLiteral("EXIT"), {5040, 5160, 1440, 480});
}

} // namespace tolvane::datasources::forms
