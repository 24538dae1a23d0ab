#include "keyfunctionplatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>

namespace {

std::atomic<KeyFunctionPlatform *> g_installed{nullptr};

QGuiApplication *guiApp()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

} // namespace

bool KeyFunctionPlatform::openPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), QStringList(), QString());
    // A bare program name is looked up in PATH, as the desktop would.
    if (!info.exists() && !path.contains(QLatin1Char('/'))) {
        const QString program = QStandardPaths::findExecutable(path);
        if (!program.isEmpty())
            return QProcess::startDetached(program, QStringList(), QString());
    }
    if (!guiApp())
        return false;
    // A text with a scheme of two or more letters is a URL; anything else
    // (including "C:..."-like texts) is a local path.
    const QUrl url(path, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1 && !info.exists())
        return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool KeyFunctionPlatform::setClipboardText(const QString &text)
{
    QGuiApplication *app = guiApp();
    if (!app)
        return false;
    app->clipboard()->setText(text, QClipboard::Clipboard);
    return true;
}

bool KeyFunctionPlatform::isOwnWindowActive()
{
    return guiApp() && QGuiApplication::focusWindow() != nullptr;
}

KeyFunctionPlatform *KeyFunctionPlatform::instance()
{
    static KeyFunctionPlatform standard;
    KeyFunctionPlatform *p = g_installed.load();
    return p ? p : &standard;
}

void KeyFunctionPlatform::install(KeyFunctionPlatform *platform)
{
    g_installed.store(platform);
}
