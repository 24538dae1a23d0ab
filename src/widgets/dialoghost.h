#pragma once

// Opens the program's file dialogs, message boxes and colour dialogs so
// that they are readable in every theme. A page's style sheet colours its
// labels for the page's own background; a dialog that is the page's child
// inherits those colours over its own background (grey on grey). A dialog
// prepared here has no parent: it takes the application's plain palette,
// is modal to the whole program and stays above the window it came from.

#include <QString>

class QDialog;
class QWidget;

namespace DialogHost {

// Makes a parentless dialog modal to the program, keeps it above origin's
// window and centres it there. origin may be null.
void prepare(QDialog *dialog, QWidget *origin);

// QFileDialog::getOpenFileName, readable whatever origin's theme.
QString getOpenFileName(QWidget *origin, const QString &caption, const QString &dir, const QString &filter);

// QFileDialog::getExistingDirectory (folders only, links not followed),
// readable whatever origin's theme.
QString getExistingDirectory(QWidget *origin, const QString &caption, const QString &dir);

} // namespace DialogHost
