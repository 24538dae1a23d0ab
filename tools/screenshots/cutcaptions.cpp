#include "cutcaptions.h"

#include "custombutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Width of w that its parents cut off the screen.
int clippedWidth(const QWidget *w)
{
    const QRect shown = w->visibleRegion().boundingRect();
    return shown.isEmpty() ? 0 : qMax(0, w->width() - shown.width());
}

// Room a label's text has across: its contents less margin and indent.
int labelRoom(const QLabel *label)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0)
        room -= label->indent();
    return room;
}

// Adds a line for w when its text needs more than it has (a pixel of
// antialiasing is let pass).
void report(QStringList *cut, const QWidget *w, const QString &text, int needs, int has,
            const QString &note = QString())
{
    if (needs <= has + 1)
        return;
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    cut->append(QStringLiteral("%1 [%2]: \"%3\" needs %4 px, has %5 px")
                    .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), shown)
                    .arg(needs)
                    .arg(has)
                + note);
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void checkLabel(const QLabel *label, QStringList *cut)
{
    const QString text = label->text();
    if (text.isEmpty() || isRichText(label))
        return;
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        report(cut, label, text, label->heightForWidth(label->width()), label->height(), QStringLiteral(" (height)"));
        return;
    }
    int needs = 0;
    for (const QString &part : text.split(QLatin1Char('\n')))
        needs = qMax(needs, fm.horizontalAdvance(part));
    report(cut, label, text, needs, labelRoom(label) - clippedWidth(label));
}

// The device page's function entries paint their own text in a fixed box.
void checkFunctionEntry(const CustomButton *entry, QStringList *cut)
{
    const QString text = entry->getText();
    if (text.isEmpty())
        return;
    const QRect box = CustomButton::textBox();
    const int has = qMin(box.width(), entry->width() - clippedWidth(entry) - box.left());
    report(cut, entry, text, QFontMetrics(entry->textFont()).horizontalAdvance(text), has);
}

void checkButton(QAbstractButton *button, QStringList *cut)
{
    if (auto *entry = qobject_cast<CustomButton *>(button)) {
        checkFunctionEntry(entry, cut);
        return;
    }
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QFontMetrics fm(button->font());
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    int needs = fm.horizontalAdvance(text) + iconRoom;
    int has = 0;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // Style sheets put their padding into the size hint.
        needs = tool->sizeHint().width();
        has = tool->width();
    } else {
        // The room inside the style sheet's padding and border (the
        // indicator taken off for check and radio boxes).
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        has = room.isValid() ? room.width() : button->width();
    }
    // Parents that are narrower than the button cut it too.
    report(cut, button, text, needs, has - clippedWidth(button));
}

void checkCombo(const QComboBox *combo, QStringList *cut)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    // The arrow and frame take roughly a line's height.
    report(cut, combo, text, QFontMetrics(combo->font()).horizontalAdvance(text), combo->width() - combo->height());
}

void checkPlaceholder(const QLineEdit *edit, QStringList *cut)
{
    const QString text = edit->placeholderText();
    if (text.isEmpty() || !edit->text().isEmpty())
        return;
    report(cut, edit, text, QFontMetrics(edit->font()).horizontalAdvance(text), edit->contentsRect().width() - 4,
           QStringLiteral(" (place-holder)"));
}

} // namespace

QStringList cutCaptions(QWidget *top)
{
    QStringList cut;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || w->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, &cut);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            checkButton(button, &cut);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkCombo(combo, &cut);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkPlaceholder(edit, &cut);
    }
    cut.sort();
    return cut;
}
