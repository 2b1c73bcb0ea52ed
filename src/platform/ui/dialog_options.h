// Exclusive option buttons whose choice opens a dialog at once (the output device frames):
//   - choosing an option, by the user or from code, runs its handler; choosing the option that
//     is already chosen runs it again (so that a cancelled dialog can be reopened);
//   - a handler that reports a cancelled dialog puts back the option chosen before it, quietly
//     (no handler runs for it), so that a cancel never leaves a choice the user did not make;
//   - the arrow keys move the focus from option to option without choosing, so that passing
//     an option on the way to another opens no dialog; Space or a click chooses.
//
//   auto* options = new ui::DialogOptions(frame);
//   options->add(optPrinter, [this] { return printerDialog.ShowPrinter(); });
//   options->add(optScreen, [] { return true; });
//   options->remember();   // after the choice was set quietly (signals blocked)
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QRadioButton;

namespace tolvane::ui {

class DialogOptions : public QObject {
    Q_OBJECT

public:
    // Runs when its option is chosen; false when a dialog was cancelled (the choice goes back).
    using Handler = std::function<bool()>;

    explicit DialogOptions(QObject* parent);

    // Adds an option of the frame.
    void add(QRadioButton* option, Handler handler);

    // The option that was chosen when the handler now running started (nullptr when none was).
    QRadioButton* choiceBefore() const { return before_; }

    // Takes the option chosen now as the one to go back to (after a quiet change of the choice).
    void remember();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chosen(QRadioButton* option, const Handler& handler);
    void putBack(QRadioButton* option);
    QRadioButton* checkedOption() const;

    std::vector<QRadioButton*> options_;
    QRadioButton* kept_ = nullptr;   // the choice as it stands between handlers
    QRadioButton* before_ = nullptr; // kept_ when the running handler started
};

} // namespace tolvane::ui
