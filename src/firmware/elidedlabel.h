#pragma once

#include <QLabel>

// A one-line label that asks its layout for the room of its whole text and
// shows the text cut with an ellipsis when it gets less; the whole text is
// its tool tip.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }
    // The width asked for when it is more than the text needs (labels of
    // several rows asking for one width line the rows up).
    void setWidthHint(int width);
    int textWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showFitted();

    QString m_fullText;
    int m_widthHint = 0;
};
