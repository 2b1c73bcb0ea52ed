// An option button whose caption wraps at the button's width, word by word, as the designs'
// tall option buttons expect ("Column A contains line numbers (e.g., 1, 2, 3, ...).").  A click
// anywhere on the button chooses it.
#pragma once

#include <QRadioButton>

namespace tolvane::ui {

class WrappingOptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit WrappingOptionButton(QWidget* parent = nullptr);
    WrappingOptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

} // namespace tolvane::ui
