/*
 * Runs a form on which the user either takes a ready-made set of field names or picks each name
 * from a database table. The layout passed to the constructor sets the options, the number of
 * boxes and most of what differs between such forms. Each activation clears the form and opens the
 * database, and leaving the table list fills the field list. Choosing an option reveals OK and
 * either stores its names at once or shows the boxes, whose texts are stored only when OK finds
 * them all filled. The names end up in PUFieldName of the program state.
 */
#include "datasources/forms/unit_table_picker.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/database_table_list.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/wrapping_option_button.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

namespace {

// The narrow form ends left of the picked column, whose labels start at 4320 twips; the wide one
// takes in the boxes, which end at 4920 + 1695 = 6615.
constexpr double kNarrowWidth = 4290;
constexpr double kWideWidth = 6990;

const char* const kInstruction =
    "  Select a field from the list and      click on one of the boxes            below.  "
    "Repeat this for the          remaining fields in the data set.   Then click on OK.";
// The constructor indexes this table by field, so a layout's fieldCount may be at most 6.
const std::array<const char*, 6> kLabelNames = {"Label2", "Label4", "Label5",
                                                "Label6", "Label7", "Label8"};

// Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity is
// lifted while the button is cleared.
void unchoose(QRadioButton& option) {
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

} // namespace

// The parameter is moved from here, so the body must read layout_ and not layout.
UnitTablePicker::UnitTablePicker(UnitTablePickerLayout layout) : layout_(std::move(layout)) {
    setObjectName(QString::fromLatin1(layout_.objectName));
    setWindowTitle(QString::fromLatin1(layout_.caption));
    ui::resizeTwips(*this, kNarrowWidth, 5655);

    Label3 =
        placeControl<QLabel>(this, "Label3", QStringLiteral("Database Name"), 840, 120, 2655, 255);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 120, 360, layout_.dbNameWidth, 315);
    lblTblNames = placeControl<QLabel>(this, "lblTblNames", QStringLiteral("Select a table."), 240,
                                       960, 1815, 255);
    cboTblNames = placeControl<QComboBox>(this, "cboTblNames", 120, 1320, 2055, 315);
    cboTblNames->setEditable(true);
    const auto& f = layout_.frame;
    Frame1 = placeControl<QGroupBox>(this, "Frame1", f[0], f[1], f[2], f[3]);
    Frame1->setTitle(QStringLiteral("Field Names"));
    // Options are made in layout order; option_Click and pickingFields rely on options[i] and
    // layout_.options[i] being the same choice.
    for (const auto& option : layout_.options) {
        const auto& p = option.place;
        options.push_back(placeControl<ui::WrappingOptionButton>(
            Frame1, QString::fromLatin1(option.name), QString::fromLatin1(option.caption), p[0],
            p[1], p[2], p[3]));
    }
    List1 = placeControl<QListWidget>(this, "List1", 4680, 120, 1815, 1035);
    lblInstruct = placeControl<ui::DesignedCaption>(
        this, "lblInstruct", QString::fromLatin1(kInstruction), 4440, 1440, 2295, 975);
    ui::setBackColor(*lblInstruct, QColor(255, 255, 192));
    Label1 = placeControl<ui::DesignedCaption>(this, "Label1", QStringLiteral(" FIELD NAMES"), 5400,
                                               layout_.headingTop, 855, 495);
    for (int i = 0; i < layout_.fieldCount; ++i) {
        const double top = layout_.firstBoxTop + 360 * i;
        const auto index = static_cast<std::size_t>(i);
        fieldLabels.push_back(placeControl<QLabel>(this, QString::fromLatin1(kLabelNames[index]),
                                                   QStringLiteral("Field %1").arg(i + 1), 4320, top,
                                                   600, 285));
        auto* box = placeControl<QLineEdit>(this, QStringLiteral("Text%1").arg(i + 1), 4920, top,
                                            1695, 285);
        boxes.push_back(box);
    }
    lblOK = placeControl<QLabel>(this, "lblOK", 1320, 5040, 1095, 615);
    ui::setBackColor(*lblOK, QColor(128, 255, 128));
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 1560, 5160, 615, 375);
    setPickedColumnVisible(false);
    lblOK->setVisible(false);
    cmdOK->setVisible(false);

    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Choosing an option, by a click or from code, runs its Click handler.
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching options toggles two buttons, one off and one on; only the one turned on
            // may act.
            if (on) {
                option_Click(i);
            }
        });
    }
    for (QLineEdit* box : boxes) {
        // The press hands both the list and this box to dropSelectedField, so the user selects a
        // field first and clicks its box second.
        ui::onMouseDown(*box, [this, box] {
            dropSelectedField(*List1, *box);
            return false;
        });
    }
    connect(cmdOK, &QPushButton::clicked, this, &UnitTablePicker::cmdOK_Click);
}

void UnitTablePicker::setPickedColumnVisible(bool visible) {
    Label1->setVisible(visible);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        fieldLabels[i]->setVisible(visible);
        boxes[i]->setVisible(visible);
    }
    List1->setVisible(visible);
    lblInstruct->setVisible(visible);
}

// The button keeps a fixed offset inside its green label: a label at 1320, 5040 puts it at 1560,
// 5160, as in the constructor.
void UnitTablePicker::placeOK(double width, double height, double labelLeft, double labelTop) {
    ui::resizeTwips(*this, width, height);
    ui::setGeometryTwips(*lblOK, labelLeft, labelTop, 1095, 615);
    ui::setGeometryTwips(*cmdOK, labelLeft + 240, labelTop + 120, 615, 375);
}

// Names are stored from slot 1, and slot 0 is left alone. With fieldCount 3 and two names, slots 1
// and 2 take them and slot 3 becomes empty; an empty list therefore clears every slot this form
// uses. Names beyond fieldCount are ignored.
void UnitTablePicker::setNames(const std::vector<std::string>& names) {
    auto& all = state::programState().PUFieldName;
    for (int i = 0; i < layout_.fieldCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        all[index + 1] = index < names.size() ? names[index] : std::string();
    }
}

// An option without names of its own is the one that asks for picking. With no option checked the
// answer is false, and OK would then store nothing.
bool UnitTablePicker::pickingFields() const {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked()) {
            return layout_.options[i].names.empty();
        }
    }
    return false;
}

// Unchecking a button emits toggled with false, which the constructor's handler ignores, so the
// names cleared here stay empty.
void UnitTablePicker::Form_Load() {
    setNames({});
    for (QRadioButton* option : options) {
        unchoose(*option);
    }
}

void UnitTablePicker::resetChoices() {
    txtDBName->clear();
    for (QLineEdit* box : boxes) {
        box->clear();
    }
    cboTblNames->clear();
    cboTblNames->setEditText(QString());
    List1->clear();
    lblInstruct->setVisible(false);
}

// Each activation starts afresh, so texts, options and stored names from an earlier showing are
// lost. Form_Load is called again for its clearing of names and options.
void UnitTablePicker::Form_Activate() {
    lblOK->setVisible(false);
    cmdOK->setVisible(false);
    resetChoices();
    ui::setMousePointer(ui::MousePointer::Arrow);
    setPickedColumnVisible(false);
    placeOK(kNarrowWidth, 5655, 1320, 5040);
    Form_Load();
    // Forgetting the last explained table lets the same name be explained again in this showing.
    fieldsExplainedFor_.clear();
    // Without this, the assignment below would let go of the old database only after the new one
    // had been opened.
    database_.reset();
    database_ = openAndListTables(layout_.databasePath(), *txtDBName, *cboTblNames);
}

void UnitTablePicker::cboTblNames_LostFocus() {
    const QString table = cboTblNames->currentText();
    if (table.isEmpty()) {
        return;
    }
    // Identifiers may be texts or dates: the list offers every field but Yes/No, Byte and Memo.
    // The list shows the current table's fields once, however often the combo is left.
    List1->clear();
    const std::optional<int> listed =
        appendPickableFields(database_.get(), table, *List1, isPickableUnitField);
    // Stays quiet when fields were listed, when no database is open, or when this table was the
    // last one explained. Leaving the combo twice on a table without pickable fields thus explains
    // it once.
    if (listed.value_or(0) > 0 || database_ == nullptr || fieldsExplainedFor_ == table) {
        return;
    }
    // Set before explaining, so that a loss of focus during the explanation finds the table
    // already dealt with.
    fieldsExplainedFor_ = table;
    // A name that finds no table is told as that, not as a table without fields.
    if (listed) {
        explainNoFields(table);
    } else {
        explainNoTable(*database_, table);
    }
}

void UnitTablePicker::option_Click(std::size_t index) {
    const auto& option = layout_.options[index];
    if (!option.names.empty()) {
        setPickedColumnVisible(false);
        placeOK(kNarrowWidth, 6300, 1320, 5040);
        lblOK->setVisible(true);
        cmdOK->setVisible(true);
        // Ready-made names are stored on choosing, so OK has nothing left to store for such an
        // option.
        setNames(option.names);
        return;
    }
    // Ready-made names from an option chosen earlier must not survive a switch to picking, so this
    // branch ends by clearing them.
    setPickedColumnVisible(true);
    lblOK->setVisible(true);
    cmdOK->setVisible(true);
    placeOK(kWideWidth, layout_.pickedHeight, 5280, layout_.pickedOkTop);
    setNames({}); // the boxes keep their texts until OK
}

// For a ready-made option this only closes the form; for picking it gathers the box texts first.
void UnitTablePicker::cmdOK_Click() {
    const bool picking = pickingFields();
    if (picking) {
        std::vector<std::string> names;
        for (QLineEdit* box : boxes) {
            // The first empty box ends the attempt with the form still open. Names are collected
            // locally, so a half-filled form stores none of them.
            if (box->text().isEmpty()) {
                ui::msgBox(QString::fromLatin1(layout_.missingNamesMessage));
                return;
            }
            names.push_back(box->text().toStdString());
        }
        setNames(names);
    }
    // The form is hidden before afterAccept runs, so whatever that step shows does not appear
    // beside it.
    ui::forms::hide(*this);
    if (layout_.afterAccept != nullptr) {
        layout_.afterAccept();
    }
}

} // namespace tolvane::datasources::forms
