/*
 * Splits a build date into its parts by fixed positions around the last comma and joins them again
 * with slashes.
 */
#include "protocol/identity.h"

namespace protocol {

BuildDate BuildDate::parse(const QString &text)
{
    static const char *const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    BuildDate d;
    const int comma = text.lastIndexOf(QLatin1Char(','));
    const QString head = comma < 0 ? text : text.left(comma);
    d.tail = comma < 0 ? QString() : text.mid(comma + 1);
    // For "Jan  5 2024,10:11:12", head is "Jan  5 2024": its right end gives "2024", and
    // characters 4 and 5 give " 5", stored as "5".
    d.year = head.right(4);
    d.day = head.mid(4, 2).remove(QLatin1Char(' '));
    const QString monthText = text.left(3);
    for (int m = 0; m < 12; ++m) {
        if (monthText == QLatin1String(months[m])) {
            d.month = m + 1;
            break;
        }
    }
    return d;
}

QString BuildDate::toString() const
{
    return year + QLatin1Char('/') + QString::number(month) + QLatin1Char('/') + day + QLatin1Char(' ')
           + tail;
}

} // namespace protocol
