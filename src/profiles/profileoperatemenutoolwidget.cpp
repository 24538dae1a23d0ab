/*
 * Builds a vertical menu of labels in code and turns a mouse release on an entry into two signals,
 * the close request and then the entry's own. One helper creates the labels and installs the event
 * filter on them. Texts and colours are set by updataAllUI and updateTheme, which only overwrite
 * and so can be called again at any time after construction.
 */
#include "profileoperatemenutoolwidget.h"

#include "ddatamanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    const auto makeEntry = [this, layout](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        layout->addWidget(label);
        return label;
    };
    // The order of these calls is the order of the entries from top to bottom.
    m_export = makeEntry("label_Export");
    m_delete = makeEntry("label_Delete");
    // Created even though it stays hidden, so updateTheme and updataAllUI can use the pointer
    // without a null check; a hidden label takes no room in the layout.
    m_modifyName = makeEntry("label_ModifyNanme");
    // Profiles are renamed in the panel's edit area.
    m_modifyName->hide();
    updataAllUI();
    updateTheme();
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only the event type is tested, so a release of any mouse button counts.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == m_delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == m_modifyName) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyNanme();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void proFileOperateMenuToolWidget::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // %1 text, %2 background, %3 hover, %4 pressed, %5 font family
    static const QString sheet = QStringLiteral(
        "QLabel { color: rgb(%1); font-weight: 75; font-size: 12pt; font-family: '%5';"
        " background-color: rgb(%2); }"
        "QLabel:hover { background-color: rgb(%3); }"
        "QLabel:pressed { background-color: rgb(%4); }");
    // Each arg call fills the lowest marker still left, so the calls must follow the numbers and
    // not the places in the text: '%5' stands before %2, yet the font comes last.
    const QString style = sheet.arg(colors.DeviceLeftAreaItemTextDefaultColor)
                              .arg(colors.DeviceCenterBgColor)
                              .arg(colors.DeviceLeftAreaItemHoverColor)
                              .arg(colors.DeviceLeftAreaItemSelectedColor)
                              .arg(colors.TextFont);
    for (QLabel *label : {m_export, m_delete, m_modifyName})
        label->setStyleSheet(style);
}

void proFileOperateMenuToolWidget::updataAllUI()
{
    m_export->setText(tr("Export"));
    m_delete->setText(tr("Delete"));
    m_modifyName->setText(tr("Modify Name"));
}
