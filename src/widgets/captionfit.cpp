/*
 * Shrinks captions that are too wide for their widgets and adds a tool tip where shrinking is not
 * enough. An event filter on the page gathers layout events into one deferred pass over the
 * buttons and labels below the page. What a pass did is kept in dynamic properties on each widget,
 * so a later pass can tell its own style sheet and tool tip from others and start again from the
 * original font size.
 */
#include "captionfit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <QRegion>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kOwnSheet = "qarvixCaptionSheet"; // the font-size sheet this code set
const char *const kBaseSize = "qarvixCaptionBase";  // the font size before it
const char *const kOwnTip = "qarvixCaptionTip";     // the tool tip this code set

QString captionOf(const QWidget *widget)
{
    // Labels with wrapping or rich text give an empty caption, which tells the callers to leave
    // them alone. For the rest, && is parked as character 1 while single ampersands are removed:
    // "Save && &Exit" becomes "Save & Exit".
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->wordWrap() || label->textFormat() == Qt::RichText ? QString() : label->text();
    // A single & marks a mnemonic, && shows one.
    return text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
}

// The width a caption can use: the widget's, or less where its parents cut
// it off (a page wider than its frame is clipped, not squeezed).
int room(const QWidget *widget)
{
    // The region is in the widget's own coordinates and right() is inclusive: a widget 200 wide
    // and seen up to x 149 has room for 150.
    const QRect seen = widget->visibleRegion().boundingRect();
    return seen.isEmpty() ? widget->width() : qMin(widget->width(), seen.right() + 1);
}

bool fits(const QWidget *widget)
{
    return widget->sizeHint().width() <= room(widget);
}

// Sizes in points, or in pixels for a font given in pixels.
qreal fontSize(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

QFont withSize(QFont font, qreal size)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(size);
    else
        font.setPixelSize(qRound(size));
    return font;
}

// Everything is measured first and changed only where the result differs,
// so that fitting again (after the layout the change causes) changes
// nothing and ends.
void fitOne(QWidget *widget)
{
    const QString caption = captionOf(widget);
    if (caption.isEmpty() || !widget->isVisible() || room(widget) <= 0)
        return;
    const bool ownSheet = widget->property(kOwnSheet).toBool();
    const bool mayResize = ownSheet || widget->styleSheet().isEmpty();
    const QFont font = widget->font();
    const qreal current = fontSize(font);
    // After an earlier shrink the current font is already the smaller one; counting from the
    // stored size keeps the steps from adding up.
    const qreal base = ownSheet ? widget->property(kBaseSize).toReal() : current;
    // What the size hint holds beyond the text, such as padding, is taken as constant, so other
    // sizes can be judged without applying them.
    const int overhead = widget->sizeHint().width() - QFontMetrics(font).horizontalAdvance(caption);
    auto widthAt = [&](qreal size) {
        return QFontMetrics(withSize(font, size)).horizontalAdvance(caption) + overhead;
    };
    qreal chosen = base;
    const int space = room(widget);
    if (mayResize && widthAt(base) > space) {
        // From 9 the loop tries 8, 7 and 6; from 7 only 6, since nothing goes below 6. If none
        // fits, the last size tried stays chosen.
        for (int step = 1; step <= CaptionFit::MaxShrinkSteps && base - step >= 6; ++step) {
            chosen = base - step;
            if (widthAt(chosen) <= space)
                break;
        }
    }
    if (mayResize) {
        const QString unit = font.pointSizeF() > 0 ? QStringLiteral("pt") : QStringLiteral("px");
        // Back at the base size the sheet is empty, which also clears the ownership mark below.
        const QString sheet = chosen == base ? QString() : QStringLiteral("font-size: %1%2;").arg(chosen).arg(unit);
        if (widget->styleSheet() != sheet) {
            widget->setProperty(kBaseSize, base);
            widget->setProperty(kOwnSheet, !sheet.isEmpty());
            widget->setStyleSheet(sheet);
        }
    }
    const bool readable = widthAt(chosen) <= space;
    const bool ownTip = widget->property(kOwnTip).toBool();
    // A tool tip set elsewhere is kept, even when the caption is cut.
    if (ownTip || widget->toolTip().isEmpty()) {
        const QString tip = readable ? QString() : caption;
        if (widget->toolTip() != tip) {
            widget->setToolTip(tip);
            widget->setProperty(kOwnTip, !tip.isEmpty());
        }
    }
}

class Watcher : public QObject
{
public:
    explicit Watcher(QWidget *page) : QObject(page), m_page(page) { page->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::LayoutRequest:
            case QEvent::LanguageChange:
                schedule();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void schedule()
    {
        // Events that arrive before the timer fires share one pass.
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the fit, so layout changes caused by it can queue another pass.
            m_scheduled = false;
            if (m_page)
                CaptionFit::fitNow(m_page);
        });
    }

    QPointer<QWidget> m_page;
    bool m_scheduled = false;
};

} // namespace

namespace CaptionFit {

void watch(QWidget *page)
{
    // The page owns the watcher. Call this once per page, as each call adds another.
    new Watcher(page);
}

void fitNow(QWidget *page)
{
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget))
            fitOne(widget);
    }
}

bool captionReadable(const QWidget *widget)
{
    const QString caption = captionOf(widget);
    if (caption.isEmpty() || fits(widget))
        return true;
    return widget->toolTip() == caption;
}

} // namespace CaptionFit
