/*
 * Dims the main widget while a listed dialog is up. The filter sits on the application, so dialogs
 * need no registration: their object names are matched as they show and hide. showEvent fits the
 * mask to the main widget, so that and the names must be set before a dialog opens.
 */
#include "maskwidget.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setOpacity(0.7);
    setBgColor(Qt::black);
    // Covers all screens of the virtual desktop until a main widget supplies the geometry.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->virtualGeometry());
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(const QStringList &dialogNames)
{
    if (m_dialogNames != dialogNames)
        m_dialogNames = dialogNames;
}

void MaskWidget::setBgColor(const QColor &bgColor)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(bgColor));
    setPalette(pal);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

void MaskWidget::showEvent(QShowEvent *event)
{
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The mask's own events pass through here too; skipping them keeps its show() and hide() from
    // re-entering the switch.
    if (watched == this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (m_dialogNames.contains(watched->objectName())) {
            show();
            // The mask is activated first and the dialog after it, so that the dialog ends up in
            // front.
            activateWindow();
            if (auto *dialog = qobject_cast<QWidget *>(watched))
                dialog->activateWindow();
        }
        break;
    case QEvent::Hide:
        if (m_dialogNames.contains(watched->objectName()))
            hide();
        break;
    case QEvent::WindowActivate:
        // The main widget brought to the front while a dialog is up: keep
        // the mask over it.
        if (m_mainWidget && isVisible() && watched->objectName() == m_mainWidget->objectName())
            activateWindow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
