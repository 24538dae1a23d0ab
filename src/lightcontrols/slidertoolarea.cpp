/*
 * Places a QSlider under a painted title and over painted tick marks, and sizes the widget so that
 * slider steps and ticks share one whole-pixel step width. setMaxValue does this computation and
 * has to run before the widget has a useful size; painting and resizing then reuse its results.
 * Value changes of the inner slider are passed on as sigValueChanged.
 */
#include "slidertoolarea.h"

#include "ddatamanager.h"
#include "themecolors.h"

#include <QFont>
#include <QPainter>
#include <QSlider>

namespace {

// Half of it lies on either side of the step positions.
const int kSliderSideMargin = 18;
const int kSliderHeight = 55;

// %1 colours the groove beyond the handle, %2 the part before it.
const char kSliderSheet[] =
    "QSlider::add-page:horizontal{background-color: rgb(%1); height: 8px; border-radius: 4px;}"
    "QSlider::sub-page:horizontal{background-color: rgb(%2); height: 8px; border-radius: 4px;}"
    "QSlider::groove:horizontal{background: transparent; height: 8px; border-radius: 4px;}"
    "QSlider::handle:horizontal{width: 20px; height: 16px; margin: -8px 0px;"
    " border-image: url(:/images/deviceLed/sliderDef.png);}";

} // namespace

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
{
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setMinimum(0);
    m_slider->setPageStep(1);
    // Also fires when setValue changes the value from code, not just when the user drags.
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);

    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QColor caption = themeColor(theme.DeviceColorToolSliderTextColor);
    setThemeStyle(caption.red(), caption.green(), caption.blue(), theme.DeviceColorToolSliderTopColor,
                  theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

int SliderToolArea::roundStepWidth(float w)
{
    // Written as a negation so that NaN gives 0 too.
    if (!(w > 0.0f))
        return 0;
    const int whole = static_cast<int>(w);
    // Later decimals do not count: 30.45 has the digit 4 and gives 31, 30.35 has the digit 3 and
    // gives 30.
    const int firstDecimal = static_cast<int>(w * 10.0f) % 10;
    return firstDecimal >= 4 ? whole + 1 : whole;
}

void SliderToolArea::setMaxValue(int count)
{
    // Taken once, before setFixedSize below changes width(); otherwise rounding would add up from
    // call to call.
    if (m_ownerWidth < 0)
        m_ownerWidth = width();
    // A count of 0 or less is taken as 1 here, which avoids a division by zero.
    m_stepCount = count > 0 ? count : 1;
    const float w = float(m_ownerWidth - kSliderSideMargin) / float(m_stepCount);
    m_stepWidth = roundStepWidth(w);
    // For an owner width of 300 and 9 steps, 282 / 9 = 31.3 gives 31 pixels and a total of 297; 4
    // steps give 70.5, so 71 and 302, slightly more than the owner gave.
    m_totalWidth = m_stepWidth * qMax(0, count) + kSliderSideMargin;
    setFixedSize(m_totalWidth, kSliderHeight);
    m_slider->setGeometry(0, 20, m_totalWidth, 30);
    // Lowering the maximum below the current value pulls the value down and so emits
    // sigValueChanged.
    m_slider->setMaximum(qMax(0, count));
    update();
}

void SliderToolArea::setValue(int value)
{
    m_slider->setValue(value);
}

int SliderToolArea::value() const
{
    return m_slider->value();
}

int SliderToolArea::maximum() const
{
    return m_slider->maximum();
}

void SliderToolArea::setCaptionTexts(const QString &title, const QString &lowText, const QString &highText)
{
    m_title = title;
    m_lowText = lowText;
    m_highText = highText;
    update();
}

void SliderToolArea::setThemeStyle(int r, int g, int b, const QString &addPageColor, const QString &subPageColor,
                                   const QString &fontFamily)
{
    m_slider->setStyleSheet(QString::fromLatin1(kSliderSheet).arg(addPageColor, subPageColor));
    m_captionR = r;
    m_captionG = g;
    m_captionB = b;
    m_fontFamily = fontFamily;
    update();
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Follows the computed width, not the event's size; it is 0 until setMaxValue has run.
    m_slider->setGeometry(0, 20, m_totalWidth, 30);
}

void SliderToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor caption(qBound(0, m_captionR, 255), qBound(0, m_captionG, 255), qBound(0, m_captionB, 255));
    painter.setPen(caption);
    for (int k = 0; k <= m_stepCount; ++k) {
        // With 9 steps of 31 pixels the ticks run from 9 to 288, leaving 9 pixels on the right of
        // 297.
        const int x = kSliderSideMargin / 2 + k * m_stepWidth;
        painter.drawLine(x, 50, x, 55);
    }
    QFont font(m_fontFamily);
    font.setPointSize(11);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 80, 25), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}
