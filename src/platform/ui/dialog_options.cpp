#include "platform/ui/dialog_options.h"

#include "platform/ui/handler_entry.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace tolvane::ui {

DialogOptions::DialogOptions(QObject* parent) : QObject(parent) {}

void DialogOptions::add(QRadioButton* option, Handler handler) {
    options_.push_back(option);
    option->installEventFilter(this);
    auto wasChosenAtPress = std::make_shared<bool>(false);
    connect(option, &QAbstractButton::toggled, this, [this, option, handler](bool on) {
        if (on) {
            chosen(option, handler);
        }
    });
    // A press on the option that is already chosen changes nothing in Qt: caught here, so that
    // it runs the handler again.
    connect(option, &QAbstractButton::pressed, this,
            [option, wasChosenAtPress] { *wasChosenAtPress = option->isChecked(); });
    connect(option, &QAbstractButton::clicked, this, [this, option, handler, wasChosenAtPress] {
        if (*wasChosenAtPress) {
            *wasChosenAtPress = false;
            chosen(option, handler);
        }
    });
    if (option->isChecked()) {
        kept_ = option;
    }
}

void DialogOptions::remember() {
    kept_ = checkedOption();
}

QRadioButton* DialogOptions::checkedOption() const {
    const auto found = std::find_if(options_.begin(), options_.end(),
                                    [](const QRadioButton* option) { return option->isChecked(); });
    return found != options_.end() ? *found : nullptr;
}

void DialogOptions::chosen(QRadioButton* option, const Handler& handler) {
    QRadioButton* const outer = before_;
    before_ = kept_;
    bool keep = false; // a handler that ran out of memory puts the earlier choice back
    runHandler([&] { keep = handler(); });
    if (keep || !option->isChecked()) {
        kept_ = checkedOption();
    } else {
        putBack(before_);
    }
    before_ = outer;
}

void DialogOptions::putBack(QRadioButton* option) {
    for (QRadioButton* each : options_) {
        const bool quiet = each->blockSignals(true);
        if (option == nullptr) {
            // No option was chosen: exclusive options cannot all be off without lifting the
            // exclusivity for the moment.
            each->setAutoExclusive(false);
            each->setChecked(false);
            each->setAutoExclusive(true);
        } else if (each == option) {
            each->setChecked(true);
        }
        each->blockSignals(quiet);
    }
    kept_ = option;
}

bool DialogOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    auto* from = qobject_cast<QRadioButton*>(watched);
    if (from == nullptr || key->modifiers() != Qt::NoModifier) {
        return QObject::eventFilter(watched, event);
    }
    // The focus goes to the next option that can take it, in the order they stand on the
    // form (top to bottom, then left to right), round the frame; the choice stays.
    std::vector<QRadioButton*> order;
    for (QRadioButton* option : options_) {
        if (option == from || (option->isVisible() && option->isEnabled())) {
            order.push_back(option);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](QRadioButton* a, QRadioButton* b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0));
        const QPoint pb = b->mapToGlobal(QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = std::find(order.begin(), order.end(), from) - order.begin();
    QRadioButton* next = order[static_cast<std::size_t>((index + step + count) % count)];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

} // namespace tolvane::ui
