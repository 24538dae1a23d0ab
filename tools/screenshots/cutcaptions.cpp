#include "cutcaptions.h"

#include "custombutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

int shownWidth(const QWidget *w);

// Room a label's text has across: its contents less margin and indent.
int labelRoom(const QLabel *label)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0)
        room -= label->indent();
    return room;
}

QString line(const QWidget *w, const QString &text, int needs, int has)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 [%2]: \"%3\" needs %4 px, has %5 px")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), shown)
        .arg(needs)
        .arg(has);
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
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height() + 1)
            cut->append(line(label, text, needs, label->height()) + QStringLiteral(" (height)"));
        return;
    }
    int needs = 0;
    for (const QString &part : text.split(QLatin1Char('\n')))
        needs = qMax(needs, fm.horizontalAdvance(part));
    const int has = labelRoom(label) - (label->width() - shownWidth(label));
    if (needs > has + 1)
        cut->append(line(label, text, needs, has));
}

// Width of the part of w its parents leave on screen.
int shownWidth(const QWidget *w)
{
    const QRect shown = w->visibleRegion().boundingRect();
    return shown.isEmpty() ? w->width() : shown.width();
}

// The device page's function entries paint their own text in a fixed box.
void checkFunctionEntry(const CustomButton *entry, QStringList *cut)
{
    const QString text = entry->getText();
    if (text.isEmpty())
        return;
    const QRect box = CustomButton::textBox();
    const int needs = QFontMetrics(entry->textFont()).horizontalAdvance(text);
    const int has = qMin(box.width(), shownWidth(entry) - box.left());
    if (needs > has + 1)
        cut->append(line(entry, text, needs, has));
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
        if (contents != QStyle::SE_PushButtonContents)
            needs = fm.horizontalAdvance(text) + iconRoom;
    }
    // Parents that are narrower than the button cut it too.
    has = qMin(has, has - (button->width() - shownWidth(button)));
    if (needs > has + 1)
        cut->append(line(button, text, needs, has));
}

void checkCombo(const QComboBox *combo, QStringList *cut)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    const QFontMetrics fm(combo->font());
    const int needs = fm.horizontalAdvance(text);
    // The arrow and frame take roughly a line's height.
    const int has = combo->width() - combo->height();
    if (needs > has + 1)
        cut->append(line(combo, text, needs, has));
}

void checkPlaceholder(const QLineEdit *edit, QStringList *cut)
{
    const QString text = edit->placeholderText();
    if (text.isEmpty() || !edit->text().isEmpty())
        return;
    const QFontMetrics fm(edit->font());
    const int needs = fm.horizontalAdvance(text);
    const int has = edit->contentsRect().width() - 4;
    if (needs > has + 1)
        cut->append(line(edit, text, needs, has) + QStringLiteral(" (place-holder)"));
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
