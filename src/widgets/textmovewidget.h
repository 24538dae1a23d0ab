#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// A marquee label: moves its text by a step on every tick of its timer.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle {
        MoveStyleBounce = 0,      // bounce between the edges
        MoveStyleRightWrap = 1,   // scroll to the right and wrap
        MoveStyleLeftWrap = 2,    // scroll to the left and wrap
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

private slots:
    void updatePos();

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_strText = QStringLiteral("0123456789");
    int m_nStep = 2;
    int m_nInterval = 20;
    bool m_bMouseHoverStop = false;
    QColor m_foreground = QColor(200, 80, 0, 255);
    QColor m_background = QColor(30, 30, 30, 0);
    MoveStyle m_moveStyle = MoveStyleBounce;
    bool m_bMouseHover = false;
    bool m_bMoveRight = true;
    int m_nLabelX = 0;
    int m_nLabelY = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
