// The file-name review dialog of the random-number forms: one row per output file chosen with
// "File Name(s)", the kind on the left and the file's full name on the right.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::randomnumbers::forms {

class frmFileNames : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmFileNames();

    void Form_Load() override;     // hides the six rows
    void Form_Activate() override; // lists the caller's chosen files

    // Empties Text1 to Text6 (the callers' "Main Menu" and the end of every run).
    void clearFileNameBoxes();

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Return to Previous Screen"
    void Text_MouseDown(); // Text1 to Text6: the boxes are read-only

private:
    void hideRows();
    void placeButtons(int rows);

    std::array<QLabel*, 6> labels_{};
    std::array<QLineEdit*, 6> texts_{};
    QLabel* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace tolvane::randomnumbers::forms
