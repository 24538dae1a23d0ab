#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QToolButton>

// An entry of the device page's function list: an icon and a text on a
// background that follows the normal, hovered and selected states.
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    // iconPath names the normal image, ending in "Def" before the extension;
    // the selected state shows the image of the same name with "Sel".
    void setIconAndText(QString iconPath, QString text);
    void setSelected(bool selected);
    void setStyleColors(QColor selectedBackground, QColor hoverBackground, QColor normalBackground,
                        QColor textColour, QColor selectedTextColour, QString fontFamily);

    bool isSelected() const { return m_bSelected; }
    QString getText() const { return m_strText; }
    QString getIconPath() const { return m_strIconPath; }
    // The image the selected state shows for an icon path.
    static QString selectedIconPath(const QString &iconPath);
    // Where the text is painted and in which font.
    static QRect textBox() { return QRect(43, 10, 140, 50); }
    QFont textFont() const;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strIconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString m_strText;
    bool m_bSelected = false;
    bool m_bHovered = false;
    QColor m_selectedBgColor = QColor(25, 25, 25, 255);
    QColor m_hoverBgColor = QColor(40, 40, 40, 255);
    QColor m_normalBgColor = QColor(35, 35, 35, 255);
    QColor m_textColor = QColor(185, 185, 185, 255);
    QColor m_selectedTextColor = QColor(255, 49, 53, 255);
    QString m_strFontFamily = QStringLiteral("Microsoft YaHei");
};
