#pragma once

// One DPI stage of the DPI editor: the enable check box and current-stage
// radio (stage 6 shows "Sniper" instead), the stage colour and its DPI value
// (one X/Y value, or X and Y). The row keeps the stage's record; the editor
// writes it to the profile.

#include "xmlrecords.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}

class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDpiConfigListItem(int index, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    void setDpiConfigInfo(int selectStatus, int index, int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG,
                          int dpiColorB, int currentIndex);
    void setSelected(bool selected);
    void setHasSet(bool on);
    void setConfigType(int isXY);
    // X (and Y for a one-value stage) as the one value.
    void setValueX(int dpi);
    void setValueXOnly(int dpi);
    void setValueY(int dpi);
    // Emits sigDpiConfigHaveChanged unless the colour area is pressed.
    void setDpiColor(const QColor &color);
    void setColorAreaPressed(bool pressed) { m_isColorAreaPressed = pressed; }

    DpiConfigInfo getDpiConfigInfo() const { return m_info; }
    int getIndex() const { return m_index; }
    int getIsXY() const { return m_info.isXY; }
    int getDpiX() const { return m_info.dpiX; }
    int getDpiY() const { return m_info.dpiY; }
    QColor getColor() const { return m_color; }
    bool isSelected() const { return m_selected; }

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

private slots:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // A press on the check box or the radio, which take it, selects the
    // row as well.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void styleSwatch();

    Ui::DDpiConfigListItem *ui;
    int m_index;
    DpiConfigInfo m_info{};
    int m_configType = 0;
    QColor m_color;
    bool m_isColorAreaPressed = false;
    bool m_selected = false;
    QString m_idleBg;
    QString m_hoverBg;
    QString m_selectedBg;
    QString m_textColor;
    QString m_checkedTextColor;
    QString m_font;
};
