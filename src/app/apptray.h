#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

// The tray icon of the main window and its menu: minimise, maximise,
// restore, quit. The menu is made at once; the icon as soon as the session
// has a tray (a panel may come up after the program, at autostart).
class AppTray : public QObject
{
    Q_OBJECT
public:
    // window: the window the maximise and restore entries show; the tray is
    // its child. toolTip: the icon's tool tip.
    AppTray(QWidget *window, const QString &toolTip);
    ~AppTray() override;

    // Null while the session has no tray.
    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    // Whether a hidden window can be brought back from the tray: the session
    // has a tray and the icon is shown in it.
    bool isAvailable() const;

    // The menu texts again, in the current language.
    void retranslate();
    void hideIcon();

signals:
    // The menu's "Minimize(&N)" and "Quit(&Q)" entries.
    void minimizeRequested();
    void quitRequested();
    // The icon was clicked, double-clicked or asked for its menu.
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    void createMenu(QWidget *window);
    bool createIcon();

    QString m_toolTip;
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_minAction = nullptr;
    QAction *m_maxAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
};
