#pragma once

// Acting on a dialog that runs its own modal loop: polls, from whatever loop
// runs, for a visible top-level dialog of type T and runs the action on it
// once. The action ends with the dialog closed; a close that lands before
// the dialog's loop has started does not end that loop, so while the dialog
// stays visible it is rejected again on every tick. Stops polling when it
// goes out of scope.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace testsupport {

template <typename T> struct WhenShown
{
    QTimer timer;
    bool ran = false;
    QPointer<T> shown;
    explicit WhenShown(std::function<void(T *)> action)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, action] {
            if (ran) {
                if (shown && shown->isVisible())
                    shown->reject();
                return;
            }
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<T *>(top);
                if (dialog && dialog->isVisible()) {
                    ran = true;
                    shown = dialog;
                    action(dialog);
                    return;
                }
            }
        });
        timer.start();
    }
};

} // namespace testsupport
