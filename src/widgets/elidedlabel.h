#pragma once

#include <QLabel>

// A one-line label for texts that come from users, files or devices (names
// of devices, profiles, macros). It asks its layout for the room of its
// whole text and, when it gets less, shows the text cut at the end with an
// ellipsis, fitted again at every resize and font or style change. Line
// breaks are drawn as blanks (oneLine); the whole text, as it stands, is
// its tool tip. text() is what is shown, fullText() what was set.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QString fullText() const { return m_fullText; }
    // The width asked for when it is more than the text needs (labels of
    // several rows asking for one width line the rows up).
    void setWidthHint(int width);
    int textWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Hides QLabel::setText, so that every text given to the label, the
    // form's own (retranslateUi) too, is fitted.
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showFitted();

    QString m_fullText;
    int m_widthHint = 0;
};
