/*
 * Reads a profile's assigned key codes from the store, fetches the record of each and adds a row
 * for it to a wrapping layout. For profile-switch records it also looks up the target's name,
 * which the row cannot find for itself. Clicks on the rows are passed on through this widget's
 * signal.
 */
#include "dcustomeventwidget.h"
#include "ui_dcustomeventwidget.h"

#include "dcustomeventlistitem.h"
#include "flowlayout.h"
#include "textnumber.h"
#include "xmlinterface.h"
#include "oneline.h"

#include <QFileInfo>

DCustomEventWidget::DCustomEventWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DCustomEventWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Spacing from the style.
    m_flowLayout = new FlowLayout(this);
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}

void DCustomEventWidget::loadCustomEventList(xmlInterface *xml, QString profilePath, int profileIndex,
                                             QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
    if (!xml || !QFileInfo(profilePath).isFile())
        return;

    const QString profileKey = QString::number(profileIndex);
    QStringList keyCodes;
    xml->getCustomKeyCodeList(profilePath, profileKey, keyCodes);
    if (keyCodes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const QString &code : qAsConst(keyCodes)) {
        CustomKeyInfo info;
        // The "-1" marks the record as not filled in: if the key code still reads -1 after the
        // fetch, the key is skipped below.
        setFixedText(info.keyCode, "-1");
        xml->getCustomKeyInfo(profilePath, profileKey, QString::number(textToInt(code.toUtf8().constData())),
                              info);
        if (textToInt(info.keyCode) == -1)
            continue;
        if (textToInt(info.operateType) == 7) {
            ProfileInfo target;
            xml->getConfigInfo(profilePath, info.Value, target);
            // The name stays in the member for later rows too, which does no harm because only
            // type 7 rows show it.
            m_profileName = oneLine(QString::fromUtf8(target.name));
        }
        addCustomEventItem(info);
    }
}

void DCustomEventWidget::addCustomEventItem(CustomKeyInfo info)
{
    auto *item = new DCustomEventListItem(this);
    connect(item, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
            &DCustomEventWidget::sigCustomEventItemMouseClicked);
    // The name goes first, because setCustomKeyInfo builds the row's text immediately.
    item->setProfileName(m_profileName);
    item->setCustomKeyInfo(info, m_keyNameMap);
    item->setFixedSize(206, 32);
    m_flowLayout->addWidget(item);
}
