#pragma once

// Ending a dialog as a user does, for tables of rows that end one dialog in
// several ways: Escape, one of its buttons, or the window manager's close.

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QWindow>
#include <QtTest>

namespace testsupport {

// What the platform turns the window manager's close (WM_DELETE_WINDOW:
// Alt+F4, a title bar's close button) into: a close event on the widget's
// native window.
inline void closeAsWindowManager(QWidget *window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Ends a dialog one way: "Escape", "wm" (closeAsWindowManager) or the named
// button. False when it has no such button: it is rejected then, so that it
// does not stay open.
inline bool endDialog(QDialog *dialog, const QString &way)
{
    if (way == QLatin1String("Escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (way == QLatin1String("wm")) {
        closeAsWindowManager(dialog);
    } else if (auto *button = dialog->findChild<QAbstractButton *>(way)) {
        button->click();
    } else {
        dialog->reject();
        return false;
    }
    return true;
}

} // namespace testsupport
