#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// What every toast offers its owner.
class CbNoticeInterface
{
public:
    CbNoticeInterface() = default;
    virtual ~CbNoticeInterface() = default;

    // Shows the stored text again.
    virtual void showNotice() = 0;
    // Shows a text at the stored centre.
    virtual void showNotice(QString text) = 0;
    // Shows a text centred on a point; a null point selects the stored centre.
    virtual void showNotice(QString text, QPoint centre) = 0;

protected:
    int m_nNoticeKind = 0;
};

// The toast: a rounded box with one line of text that stays opaque for the
// show time, fades out over the fade time and hides itself. A new message
// replaces the one on screen.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint centre) override;

    void setFontPixelSize(int px);
    void setBackgroundColor(QColor color);
    void setTextColor(QColor color);
    QColor backgroundColor() const { return m_bgColor; }
    QColor textColor() const { return m_textColor; }
    void setNoticeFont(QFont font);
    void setNoticeHeight(int height);
    void setFadeTime(int ms);
    int fadeTime() const { return m_nFadeTime; }
    int textWidth() const;
    // The text shown last.
    QString text() const { return m_strText; }

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void initNotice(QWidget *parent);
    int noticeWidth() const;
    void placeAndShow(const QPoint &centre);
    void startShow();

    int m_nNoticeHeight = 40;
    int m_nShowTime = 1300;
    int m_nFadeTime = 1000;
    QColor m_textColor = QColor(255, 49, 53, 255);
    QColor m_bgColor = QColor(25, 25, 25, 200);
    QPoint m_centre;
    QString m_strText;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
