#pragma once

// The options of the key pages offered on an on-board layer (backlight,
// side-light and keyboard functions): each radio button stands for one
// stored (operateType, mode, Value). A click chooses the option and, in
// immediate mode, stores it at once.

#include <QByteArray>
#include <QVector>

class QRadioButton;
class QWidget;
struct ThemeColors;

struct OnboardOption
{
    QRadioButton *button = nullptr;
    int operateType = -1;
    int mode = 1;
    int value = 0;
};

// The look of a page whose options scroll in widget_4 (container),
// scrollArea and scrollAreaWidgetContents.
void styleScrolledOptionPage(QWidget *page, QWidget *container, QWidget *scrollArea, QWidget *contents,
                             QWidget *okCancelFrame, const ThemeColors &colors);
