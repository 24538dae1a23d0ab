/*
 * Builds the tray menu at once and puts an icon in the tray when the session offers one. The
 * constructor makes the menu first, because createIcon() hands it to the icon; if no tray exists
 * yet, a timer repeats createIcon(). Maximise and restore act directly on the window, while
 * minimise, quit and icon clicks leave as signals for the owner to decide.
 */
#include "apptray.h"

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

// While no tray exists at start, look for one this often, this many times.
const int kTrayRetryMs = 2000;
// At 2000 ms apart, 30 tries cover about one minute.
const int kTrayRetries = 30;

// The menu texts belong to the main window's translation context.
QString trayText(const char *text)
{
    return QCoreApplication::translate("DMainWidget", text);
}

} // namespace

AppTray::AppTray(QWidget *window, const QString &toolTip) : QObject(window), m_toolTip(toolTip)
{
    createMenu(window);
    if (createIcon())
        return;

    // A session's panel may come up after the program (autostart): keep
    // looking for a tray for a while.
    auto *retry = new QTimer(this);
    retry->setInterval(kTrayRetryMs);
    // Only failed tries count: the timer goes after the first success or the 30th failure.
    connect(retry, &QTimer::timeout, this, [this, retry, tries = 0]() mutable {
        if (createIcon() || ++tries >= kTrayRetries)
            retry->deleteLater();
    });
    retry->start();
}

AppTray::~AppTray()
{
    // The icon goes first because it still points to the menu. The menu needs its own delete,
    // since its parent is the desktop widget and not this object.
    delete m_icon;
    delete m_menu;
}

void AppTray::createMenu(QWidget *window)
{
    m_minAction = new QAction(this);
    m_maxAction = new QAction(this);
    m_restoreAction = new QAction(this);
    m_quitAction = new QAction(this);
    retranslate();
    m_quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    connect(m_minAction, &QAction::triggered, this, &AppTray::minimizeRequested);
    connect(m_maxAction, &QAction::triggered, window, &QWidget::showMaximized);
    connect(m_restoreAction, &QAction::triggered, window, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &AppTray::quitRequested);

    m_menu = new QMenu(QApplication::desktop());
    m_menu->addAction(m_minAction);
    m_menu->addAction(m_maxAction);
    m_menu->addAction(m_restoreAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
}

bool AppTray::createIcon()
{
    // An icon made earlier counts as success, so a repeated call never makes a second one.
    if (m_icon || !QSystemTrayIcon::isSystemTrayAvailable())
        return m_icon != nullptr;
    m_icon = new QSystemTrayIcon(this);
    m_icon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_icon->setToolTip(m_toolTip);
    m_icon->setContextMenu(m_menu);
    m_icon->show();
    connect(m_icon, &QSystemTrayIcon::activated, this, &AppTray::activated);
    return true;
}

bool AppTray::isAvailable() const
{
    // The tray is asked for again because it can vanish after the icon was shown.
    return m_icon && m_icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void AppTray::retranslate()
{
    m_minAction->setText(trayText(QT_TRANSLATE_NOOP("DMainWidget", "Minimize(&N)")));
    m_maxAction->setText(trayText(QT_TRANSLATE_NOOP("DMainWidget", "Maximize(&X)")));
    m_restoreAction->setText(trayText(QT_TRANSLATE_NOOP("DMainWidget", "Revert(&R)")));
    m_quitAction->setText(trayText(QT_TRANSLATE_NOOP("DMainWidget", "Quit(&Q)")));
}

void AppTray::hideIcon()
{
    if (m_icon)
        m_icon->hide();
}
