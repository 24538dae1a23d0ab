#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// A marquee label: moves its text by a step on every tick of its timer.
//
// The label holds the text and its look (font, colour, underline) and its
// place, but is never shown itself: the widget paints a picture of it, made
// again only when the label's look changes. A tick scrolls the strip the
// text moves in; with an opaque background only the columns it uncovers are
// painted again. The timer runs only while the widget is shown.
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
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the label and repaints the strip it left and the one it took.
    void moveLabel(int x, int y);
    // Gives the label the size of its text; the picture follows.
    void fitLabel();
    // The label looks different: its picture is made again at the next paint.
    void newPicture();
    // The width of the stored text in the widget's font, measured once per
    // text and font.
    int textWidth();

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
    QPixmap m_picture;          // the label as painted; null: to be made
    int m_textWidth = -1;       // -1: to be measured
};
