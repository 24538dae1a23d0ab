#include "cutcaptions.h"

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
    const int has = labelRoom(label);
    if (needs > has + 1)
        cut->append(line(label, text, needs, has));
}

void checkButton(QAbstractButton *button, QStringList *cut)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
    }
    // Style sheets put their padding and borders into the size hint, so a
    // button narrower than its hint clips its caption.
    const int needs = button->sizeHint().width();
    const int has = button->width();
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
