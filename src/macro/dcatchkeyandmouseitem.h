#pragma once

// One row of the step list: the delay before the step, an icon for its kind
// (key, mouse button, pause), an icon for its direction (press or release),
// the key or button text, and a delete button shown while the mouse is over
// the row. The row keeps the step's texts for the page and copies its theme
// colours once, when it is built.

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelayTime(int delay);
    // The highlight of the other half of a clicked step's press/release pair
    // (setSelected) and of the clicked step itself (setCurrent, which also
    // colours its texts with the accent).
    void setSelected(bool on);
    void setCurrent(bool on);

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

signals:
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    void sigDeleteKeyAndMouseEvent();

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook(const QString &background, const QString &textColor);

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_centerBgColor;
    QString m_textColor;
    QString m_checkedColor;
    QString m_font;
};
