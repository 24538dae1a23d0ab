#pragma once

// Finds captions that do not fit their widget: labels, buttons, check and
// radio boxes, combo boxes and place-holders whose text needs more room than
// the widget has. The screenshot driver writes one list per picture, so a
// translation that no longer fits shows up without looking at every picture.

#include <QString>
#include <QStringList>

class QWidget;

// One line per shown widget under top whose text is cut:
// "<object name> [<class>]: \"<text>\" needs <n> px, has <m> px".
QStringList cutCaptions(QWidget *top);
