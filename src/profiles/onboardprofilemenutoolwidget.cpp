/*
 * Shows one of two groups of labels as a menu and turns a mouse release on a label into signals.
 * The constructor makes this widget the event filter of the form's labels, and eventFilter looks
 * the label up in a table that pairs it with its signal. Which entries are visible is set through
 * setMenuType and setFnVisible; carrying out a choice is left to whoever is connected.
 */
#include "onboardprofilemenutoolwidget.h"
#include "ui_onboardprofilemenutoolwidget.h"

#include "ddatamanager.h"

#include <QEvent>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int kind, QWidget *parent)
    : QWidget(parent), ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    // Kind 2, like anything but 1, becomes type 0 here, the full layout menu; the short one takes
    // a later setMenuType(2).
    setMenuType(kind == 1 ? 1 : 0);
    // Has to come after setupUi, which creates the labels; findChildren searches at every depth,
    // so labels inside the frames are found too.
    for (QLabel *label : findChildren<QLabel *>())
        label->installEventFilter(this);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2); }"
                                 "QLabel:hover { background-color: rgb(%3); }"
                                 "QLabel:pressed { background-color: rgb(%4); }")
                      .arg(colors.DeviceLeftAreaItemTextDefaultColor, colors.DeviceCenterBgColor,
                           colors.DeviceLeftAreaItemHoverColor, colors.DeviceLeftAreaItemSelectedColor,
                           colors.TextFont));
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget()
{
    delete ui;
}

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    ui->frame_Normal->setVisible(type == 1);
    ui->frame_Fast->setVisible(type != 1);
    ui->label_Mac->setVisible(type != 2);
    ui->label_Dvorak->setVisible(type != 2);
}

void onboardProfileMenuToolWidget::setFnVisible(int hidDeviceType)
{
    ui->label_FN->setVisible(hidDeviceType == 3);
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        using Signal = void (onboardProfileMenuToolWidget::*)();
        const QPair<QObject *, Signal> items[] = {
            {ui->label_CreateNew, &onboardProfileMenuToolWidget::sigProfileCreateNew},
            {ui->label_Export, &onboardProfileMenuToolWidget::sigProfileExport},
            {ui->label_Import, &onboardProfileMenuToolWidget::sigProfileImport},
            {ui->label_Delete, &onboardProfileMenuToolWidget::sigProfileDelete},
            {ui->label_ModifyNanme, &onboardProfileMenuToolWidget::sigProfileModifyName},
            {ui->label_QWERTY, &onboardProfileMenuToolWidget::sigConfigQWERTY},
            {ui->label_Mac, &onboardProfileMenuToolWidget::sigConfigMac},
            {ui->label_Dvorak, &onboardProfileMenuToolWidget::sigConfigDvorak},
            {ui->label_FN, &onboardProfileMenuToolWidget::sigConfigFN},
            {ui->label_CleanLayer, &onboardProfileMenuToolWidget::sigConfigCleanLayer},
        };
        for (const auto &item : items) {
            if (item.first == watched) {
                // Closing goes first, so a directly connected receiver has dealt with the menu
                // before the chosen action starts.
                emit sigCloseMenuWidow();
                emit(this->*item.second)();
                break;
            }
        }
    }
    // The base call returns false, so the label still gets the event after the signals.
    return QWidget::eventFilter(watched, event);
}
