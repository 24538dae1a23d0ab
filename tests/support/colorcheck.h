#pragma once

// Light colours compared within a tolerance, alpha included, and shown in
// failure messages.

#include <QColor>
#include <QString>
#include <QtTest>

namespace testsupport {

inline QString colorText(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Every channel, alpha included, within the tolerance (one step by default).
inline bool sameColor(const QColor &a, const QColor &b, int tolerance = 1)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace testsupport

#define VERIFY_NEAR(actual, expected)                                                                           \
    QVERIFY2(testsupport::sameColor((actual), (expected)),                                                      \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                                 \
                            .arg(#actual, testsupport::colorText(actual), testsupport::colorText(expected))))
