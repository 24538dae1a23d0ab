/*
 * Runs file dialogs that have no parent yet stay tied to the window they came from, and tells the
 * user when a device write rules a dialog out. Callers ask refuseWhileWriting() first, since the
 * pickers do not check it themselves; a picker builds its dialog, passes it through prepare() and
 * runs it to its end. The refusal appears in a toast that is created once per window and then
 * reused.
 */
#include "dialoghost.h"

#include "cbnotice.h"
#include "devicewritescope.h"
#include "sharedtexts.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace DialogHost {

bool refuseWhileWriting(QWidget *origin)
{
    if (!DeviceWriteScope::isActive())
        return false;
    // With no origin there is no window to show the toast in, but the refusal stands.
    if (QWidget *window = origin ? origin->window() : nullptr)
        sayDeviceBeingWritten(window);
    return true;
}

namespace {
const char kDeviceBeingWrittenNotice[] = "quitNotice";
} // namespace

CbNotice *deviceBeingWrittenNotice(QWidget *window)
{
    // Only direct children count, so a toast of that name deeper in the window is not taken for
    // this one.
    return window->findChild<CbNotice *>(QLatin1String(kDeviceBeingWrittenNotice), Qt::FindDirectChildrenOnly);
}

CbNotice *sayDeviceBeingWritten(QWidget *window)
{
    CbNotice *notice = deviceBeingWrittenNotice(window);
    if (!notice) {
        notice = new CbNotice(window);
        notice->setObjectName(QLatin1String(kDeviceBeingWrittenNotice));
        notice->setFontPixelSize(14);
    }
    notice->showNotice(sharedtexts::deviceBeingWritten(), window->rect().center());
    return notice;
}

void prepare(QDialog *dialog, QWidget *origin)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    QWidget *window = origin ? origin->window() : nullptr;
    if (!window)
        return;
    // The size must be settled before centring, which uses half of it.
    dialog->adjustSize();
    dialog->move(window->geometry().center() - dialog->rect().center());
    // Above the window it came from, though not its child.
    dialog->winId();
    // winId() above made the native window; before that windowHandle() can be null.
    if (QWindow *handle = dialog->windowHandle())
        handle->setTransientParent(window->windowHandle());
}

QString getOpenFileName(QWidget *origin, const QString &caption, const QString &dir, const QString &filter)
{
    QFileDialog dialog(nullptr, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    prepare(&dialog, origin);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    // An empty string means no file, whether the dialog was cancelled or nothing was selected.
    return files.value(0);
}

QString getExistingDirectory(QWidget *origin, const QString &caption, const QString &dir)
{
    QFileDialog dialog(nullptr, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    prepare(&dialog, origin);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace DialogHost
