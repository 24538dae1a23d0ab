/*
 * Builds display copies of a text, one flattened to a single line and one for tool tips, leaving
 * the argument unchanged.
 */
#include "oneline.h"

#include <QTextDocument>

QString oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        // CR LF skips its second half and gives one blank; LF CR gives two.
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out.append(QLatin1Char(' '));
            break;
        case '\n':
        case 0x0B: // vertical tab
        case 0x0C: // form feed
        case 0x85: // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            out.append(QLatin1Char(' '));
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QString plainToolTip(const QString &text)
{
    // Tool tips detect markup by themselves, so a name such as <b>x</b> would otherwise show as a
    // bold x.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
