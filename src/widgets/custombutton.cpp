/*
 * Paints a list button by hand from a selected flag, a hover flag and stored colours. The setter
 * for selection and the mouse enter and leave handlers change the flags and ask for a repaint; the
 * paint handler picks background, icon and text colour from them, with selection coming before
 * hover. Selecting is left to the owner through setSelected(), since no click handler here changes
 * it.
 */
#include "custombutton.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// The image of a path for the painter's device: the "@2x" file beside it on
// a high-density device when there is one.
QPixmap loadIcon(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot > 0) {
            const QString hiRes = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
            if (QFileInfo::exists(hiRes)) {
                QPixmap pixmap(hiRes);
                if (!pixmap.isNull())
                    return pixmap;
            }
        }
    }
    return QPixmap(path);
}

} // namespace

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setIconAndText(QString iconPath, QString text)
{
    m_strIconPath = iconPath;
    m_strText = text;
    update();
}

void CustomButton::setSelected(bool selected)
{
    m_bSelected = selected;
    // Hover is dropped on either change, so a button deselected under the pointer looks normal
    // until the pointer enters again.
    m_bHovered = false;
    update();
}

void CustomButton::setStyleColors(QColor selectedBackground, QColor hoverBackground,
                                  QColor normalBackground, QColor textColour,
                                  QColor selectedTextColour, QString fontFamily)
{
    m_selectedBgColor = selectedBackground;
    m_hoverBgColor = hoverBackground;
    m_normalBgColor = normalBackground;
    m_textColor = textColour;
    m_selectedTextColor = selectedTextColour;
    m_strFontFamily = fontFamily;
}

QString CustomButton::selectedIconPath(const QString &iconPath)
{
    // The three characters before the first "." become "Sel"; a path with no
    // room for them stays as it is.
    const int dot = iconPath.indexOf(QLatin1Char('.'));
    // Also covers -1, a path without a dot. "keyDef.png" has its dot at 6, so characters 3 to 5
    // change and "keySel.png" results.
    if (dot < 3)
        return iconPath;
    QString path = iconPath;
    path.replace(dot - 3, 3, QStringLiteral("Sel"));
    return path;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_bSelected) {
        m_bHovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_bSelected) {
        m_bHovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    // The base class's paint handler is not called, so no style frame or pressed look appears.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect();
    // The device painted on: the backing store, or the target of a render().
    QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : this;
    const qreal ratio = target ? target->devicePixelRatioF() : devicePixelRatioF();

    if (m_bSelected) {
        painter.fillRect(area, m_selectedBgColor);
        painter.drawPixmap(QRect(15, 10, 16, 16), loadIcon(selectedIconPath(m_strIconPath), ratio));
    } else {
        painter.fillRect(area, m_bHovered ? m_hoverBgColor : m_normalBgColor);
        painter.drawPixmap(QRect(15, 10, 15, 15), loadIcon(m_strIconPath, ratio));
    }

    QPen pen(m_bSelected ? m_selectedTextColor : m_textColor);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setFont(textFont());
    // Text beyond the 140 by 50 box is cut; textBox() and textFont() let a caller measure
    // beforehand.
    painter.drawText(textBox(), Qt::AlignLeft | Qt::AlignTop, m_strText);
}

QFont CustomButton::textFont() const
{
    QFont font(m_strFontFamily, 9);
    font.setBold(true);
    return font;
}
