/*
 * Styles a scrolling option page part by part, so that pages built on the same widget structure
 * look alike.
 */
#include "onboardoptions.h"

#include "keypageformstyle.h"
#include "themecolors.h"

#include <QWidget>

void styleScrolledOptionPage(QWidget *page, QWidget *container, QWidget *scrollArea, QWidget *contents,
                             QWidget *okCancelFrame, const ThemeColors &colors)
{
    page->setStyleSheet(keyPageOptionSheet(colors));
    container->setStyleSheet(keyPageScrollBarSheet(colors));
    // Selecting by object name keeps the background and the missing border off the widgets inside,
    // which a bare rule would also reach.
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#%1 { background-color: rgb(%2); border: none; }")
                                  .arg(scrollArea->objectName(), colors.HomeBgColor));
    contents->setStyleSheet(QStringLiteral("QWidget#%1 { background-color: rgb(%2); }")
                                .arg(contents->objectName(), colors.DeviceLeftAreaItemSelectedColor));
    okCancelFrame->setStyleSheet(keyPageButtonSheet(colors));
}
