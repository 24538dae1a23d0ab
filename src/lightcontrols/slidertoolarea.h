#pragma once

// A stepped horizontal slider with a title above it and one tick mark per
// step below it. Its width follows from the number of steps: each step gets
// a whole number of pixels, computed from the width its owner gave it.

#include <QString>
#include <QWidget>

class QSlider;

class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    // Number of steps (positions 0 to count); resizes the widget to
    // count x step width + 18 pixels and 55 high.
    void setMaxValue(int count);
    void setValue(int value);
    int value() const;
    int maximum() const;
    void setCaptionTexts(const QString &title, const QString &lowText, const QString &highText);
    void setThemeStyle(int r, int g, int b, const QString &addPageColor, const QString &subPageColor,
                       const QString &fontFamily);

    int stepWidth() const { return m_stepWidth; }
    QString title() const { return m_title; }
    QSlider *slider() const { return m_slider; }

    // Pixels per step for an unrounded width w: the integer part, plus one
    // when the first decimal digit is 4 or more.
    static int roundStepWidth(float w);

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSlider *m_slider = nullptr;
    int m_stepCount = 1;
    QString m_title;
    QString m_lowText;
    QString m_highText;
    int m_captionR = 0;
    int m_captionG = 0;
    int m_captionB = 0;
    QString m_fontFamily;
    int m_stepWidth = 0;
    int m_totalWidth = 0;
    // The width the owner gave before the first step count was applied;
    // later counts start from it, not from the width a count produced.
    int m_ownerWidth = -1;
};
