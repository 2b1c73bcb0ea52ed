// A command button whose caption wraps at the button's width, word by word, as the designs'
// tall buttons expect ("Click here when finished entering or editing your data").
#pragma once

#include <QPushButton>

namespace tolvane::ui {

class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrappingButton(QWidget* parent = nullptr);
    WrappingButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvane::ui
