#pragma once

// Opens the program's file dialogs, message boxes and colour dialogs so
// that they are readable in every theme. A page's style sheet colours its
// labels for the page's own background; a dialog that is the page's child
// inherits those colours over its own background (grey on grey). A dialog
// prepared here has no parent: it takes the application's plain palette,
// is modal to the whole program and stays above the window it came from.

#include <QString>

class CbNotice;
class QDialog;
class QWidget;

namespace DialogHost {

// Whether a window or question with an event loop of its own must not open
// now: a write into a device waits on the GUI thread (DeviceWriteScope,
// core/devicewritescope.h) and would stop inside that loop until the window
// closed. When so, origin's window says why (sayDeviceBeingWritten) and it
// returns true: the caller then opens nothing and does nothing else. Every
// place that opens such a window (a dialog's exec(), a question, a file
// dialog) asks it first.
bool refuseWhileWriting(QWidget *origin);

// Says in window, in a toast at its centre, that a device's memory is being
// written (sharedtexts::deviceBeingWritten): the text that also tells why
// a quit is refused. One toast per window (a direct child named
// "quitNotice"), made when first needed; returns it.
CbNotice *sayDeviceBeingWritten(QWidget *window);
// That toast of window's, once made; null before.
CbNotice *deviceBeingWrittenNotice(QWidget *window);

// Makes a parentless dialog modal to the program, keeps it above origin's
// window and centres it there. origin may be null.
void prepare(QDialog *dialog, QWidget *origin);

// QFileDialog::getOpenFileName, readable whatever origin's theme.
QString getOpenFileName(QWidget *origin, const QString &caption, const QString &dir, const QString &filter);

// QFileDialog::getExistingDirectory (folders only, links not followed),
// readable whatever origin's theme.
QString getExistingDirectory(QWidget *origin, const QString &caption, const QString &dir);

} // namespace DialogHost
