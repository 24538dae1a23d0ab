#include "dkeypage.h"

#include "captionfit.h"
#include "ddatamanager.h"
#include "keypageslog.h"
#include "keypagestyle.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "textnumber.h"
#include "xmlinterface.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Copies a path into a page's buffer; one that does not fit is refused (the
// buffer is left empty), since a cut path names another file.
void takePath(char (&buffer)[DKeyPage::kPathBytes], const char *path, const char *what)
{
    const size_t length = path ? strlen(path) : 0;
    if (length >= sizeof buffer) {
        qCWarning(lcKeyPages) << "key page:" << what << "path of" << length << "bytes does not fit; not taken";
        buffer[0] = 0;
        return;
    }
    setFixedText(buffer, path);
}

} // namespace

DKeyPage::DKeyPage(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_layout->addWidget(m_title);
    updateTheme();
    // The page is narrow: long option texts get a smaller font or a tool tip.
    CaptionFit::watch(this);
}

void DKeyPage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

MainHidInterFace *DKeyPage::hidInterface() const
{
    return m_hid;
}

void DKeyPage::setCurrentKey(int keyDec, QString keyName)
{
    m_keyDec = keyDec;
    m_keyName = keyName;
}

void DKeyPage::setXmlPaths(const char *macroXmlPath, const char *targetXmlPath)
{
    takePath(m_macroXmlPath, macroXmlPath, "macro library");
    takePath(m_targetXmlPath, targetXmlPath, "target file");
}

void DKeyPage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    Q_UNUSED(keyNameMap)
}

void DKeyPage::setOnboardMode(int mode)
{
    m_onboardMode = mode;
    if (m_okCancelFrame && m_hidesOkCancelOnboard)
        m_okCancelFrame->setVisible(mode != 1);
}

void DKeyPage::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DKeyPage::setOkCancelFrame(QWidget *frame)
{
    m_okCancelFrame = frame;
    if (m_okCancelFrame && m_hidesOkCancelOnboard)
        m_okCancelFrame->setVisible(m_onboardMode != 1);
}

void DKeyPage::updateTheme()
{
    setStyleSheet(keyPageStyleSheet(keyPageTheme()));
}

void DKeyPage::dropDefaultColumn()
{
    delete m_title;
    m_title = nullptr;
    // Deleting a widget's layout clears it from the widget.
    delete m_layout;
    m_layout = nullptr;
}

CustomKeyInfo DKeyPage::readCustomKeyInfo(int keyDec) const
{
    CustomKeyInfo info;
    setFixedText(info.keyCode, "-1");
    if (m_xml && m_targetXmlPath[0])
        m_xml->getCustomKeyInfo(QString::fromLocal8Bit(m_targetXmlPath), QByteArray::number(m_profileIndex),
                                QByteArray::number(keyDec), info);
    return info;
}

void DKeyPage::loadCustomKeyInfo()
{
    showDefaults();
    const CustomKeyInfo info = readCustomKeyInfo(m_keyDec);
    if (textToInt(info.keyCode) == -1)
        return;
    if (ownOperateType() != NoOperateType && textToInt(info.operateType) == ownOperateType())
        showCustomKeyInfo(info);
}

int DKeyPage::twinKeyOf(int keyDec)
{
    switch (keyDec) {
    case 5: return 995;
    case 995: return 5;
    case 44: return 9944;
    case 9944: return 44;
    default: return keyDec;
    }
}

bool DKeyPage::hasTwinKeys(const QString &hidName)
{
    return modelTraits(hidName).twinKeys;
}

bool DKeyPage::canStore(const char *what)
{
    if (m_keyDec < 0 || !m_xml) {
        qCWarning(lcKeyPages) << "key page:" << what << "without a key or a store";
        return false;
    }
    if (!m_targetXmlPath[0]) {
        qCWarning(lcKeyPages) << "key page:" << what << "without a target file";
        refuseSave(QString());
        return false;
    }
    return true;
}

QList<int> DKeyPage::keysToStore() const
{
    // On the models with twin keys every save is made twice: for the twin
    // where the key has one, else for the key itself again.
    if (m_appliesTwinKeyRule && m_hid && hasTwinKeys(m_hid->getHidName()))
        return {m_keyDec, twinKeyOf(m_keyDec)};
    return {m_keyDec};
}

void DKeyPage::storeAll(int operateType, const QByteArray *value, const QByteArray &repeatNum,
                        const QByteArray &mode)
{
    // Everything is taken before the first signal: a slot of the device
    // page may feed the page anew.
    const QList<int> keys = keysToStore();
    const QString path = QString::fromLocal8Bit(m_targetXmlPath);
    const QByteArray configuration = QByteArray::number(m_profileIndex);
    // The caption goes into a fixed field of the record: cut there, at a
    // character boundary.
    CustomKeyInfo fields;
    setFixedText(fields.keyChar, m_keyName.toUtf8().constData());
    setFixedText(fields.repeatNum, repeatNum.constData());
    setFixedText(fields.mode, mode.constData());
    const QByteArray type = QByteArray::number(operateType);
    for (int keyDec : keys) {
        const QByteArray keyCode = QByteArray::number(keyDec);
        m_xml->removeCustomKeyInfo(path, configuration, keyCode);
        if (value)
            m_xml->addCustomKeyInfo(path, configuration, keyCode, fields.keyChar, type, fields.repeatNum,
                                    fields.mode, *value);
        emit sigShoudUpdateKeyboard(keyDec);
        emit sigCustomKeyInfoSaveSuccessful();
    }
}

bool DKeyPage::saveCustomKeyInfo(int operateType, const QByteArray &value, const QByteArray &repeatNum,
                                 const QByteArray &mode)
{
    if (!canStore("save"))
        return false;
    storeAll(operateType, &value, repeatNum, mode);
    return true;
}

bool DKeyPage::removeCustomKeyInfo()
{
    if (!canStore("reset"))
        return false;
    storeAll(NoOperateType, nullptr, QByteArray(), QByteArray());
    return true;
}
