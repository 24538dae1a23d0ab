/*
 * Displays one macro step and keeps its values as strings. setEventInfo fills the icons and texts
 * and stores the values, which a click hands out again through a signal. Highlighting changes no
 * data: it rebuilds the style sheet from colours held in members. Deletion is only requested by a
 * signal, so the row never removes itself.
 */
#include "dcatchkeyandmouseitem.h"

#include "ddatamanager.h"
#include "ui_dcatchkeyandmouseitem.h"

#include <QColor>

namespace {

QString borderImage(const char *file)
{
    return QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1);}").arg(QLatin1String(file));
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent), ui(new Ui::DCatchKeyAndMouseItem), m_mark(mark)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(mark);

    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_centerBgColor = colors.MacroCenterBgColor;
    m_textColor = colors.MacroListItemTextColor;
    m_checkedColor = colors.TextCheckedColor;
    m_font = colors.TextFont;

    // Has to follow the assignments above, because applyLook builds the sheet from the border
    // colour and font members as well as from its arguments.
    applyLook(m_centerBgColor, m_textColor);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::applyLook(const QString &background, const QString &textColor)
{
    // One sheet for the row, replacing the form's. frame_2 is nearly
    // transparent, so the row's background shows through; written as
    // #AARRGGBB since Qt reads rgb(0,0,0,1) as opaque black.
    setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}")
            .arg(m_borderColor, background)
        + QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: %2;}")
              .arg(m_borderColor, QColor(0, 0, 0, 1).name(QColor::HexArgb))
        + QStringLiteral("QLabel#label_DelayTime, QLabel#label_CatchEventExplain{ color: rgb(%1); font: 75 10pt \"%2\"; }")
              .arg(textColor, m_font));
}

void DCatchKeyAndMouseItem::setEventInfo(int delay, QString type, int keyCode, QString codeName,
                                         QString operateExplain)
{
    const bool key = type == QLatin1String("key");
    const bool mouse = type == QLatin1String("mouse");
    ui->pushButton_EventSelect->setStyleSheet(
        borderImage(key ? "keyboardSel.png" : mouse ? "mouseSel.png" : "timeSel.png"));
    // A pause has no direction, so its status icon is left as it was; the same holds for an
    // operateExplain other than "down" or "up".
    if (key || mouse) {
        if (operateExplain == QLatin1String("down"))
            ui->pushButton_EventStatus->setStyleSheet(borderImage("keyDownSel.png"));
        else if (operateExplain == QLatin1String("up"))
            ui->pushButton_EventStatus->setStyleSheet(borderImage("keyUpDef.png"));
    }
    ui->label_DelayTime->setText(QString::number(delay) + QStringLiteral(" MS"));

    QString text = codeName;
    // Mouse steps show a translated button name instead of the code name. The first match wins, in
    // the order Left, Center, Right, and a code name with none of them gives an empty label.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            text = tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            text = tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            text = tr("Right Click");
        else
            text.clear();
    }
    ui->label_CatchEventExplain->setText(text);

    // The values are kept as passed in, not as displayed: a mouse step labelled "Left Click" still
    // reports its original codeName. The numbers become text because the click signal carries
    // strings.
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelayTime(int delay)
{
    // Updates the stored value along with the label, so a later click reports the new delay: 50 is
    // stored as "50" and shown as "50 MS".
    m_delay = QString::number(delay);
    ui->label_DelayTime->setText(m_delay + QStringLiteral(" MS"));
}

void DCatchKeyAndMouseItem::setSelected(bool on)
{
    // Both highlight setters replace the whole sheet, so the last call wins: setSelected(false)
    // after setCurrent(true) also takes the accent colour off the texts.
    applyLook(on ? m_selectedColor : m_centerBgColor, m_textColor);
}

void DCatchKeyAndMouseItem::setCurrent(bool on)
{
    applyLook(on ? m_selectedColor : m_centerBgColor, on ? m_checkedColor : m_textColor);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the press stays accepted and does not travel on to the
    // parent widget.
    Q_UNUSED(event)
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    // No delete offered while the list is disabled (a recording runs).
    if (isEnabled())
        ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    // Hides without checking isEnabled, so a button shown before the list was disabled still
    // disappears when the mouse leaves.
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    // The signal carries no data, so the receiver has to know which row sent it.
    emit sigDeleteKeyAndMouseEvent();
}
