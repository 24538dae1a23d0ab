#include "dkeycombinationpage.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The modifier keys 0xE0..0xE7 in the bit order of a keyboard report's
// modifier byte.
constexpr int FirstModifier = 0xE0;
constexpr int LastModifier = 0xE7;
const char *const ModifierNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                     "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

bool isModifier(int keyDec)
{
    return keyDec >= FirstModifier && keyDec <= LastModifier;
}

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent) : DKeyPage(parent)
{
    m_keyEdit = new QLineEdit(this);
    m_keyEdit->setObjectName(QStringLiteral("lineEdit_keyCombination"));
    m_keyEdit->setAlignment(Qt::AlignCenter);
    m_keyEdit->setMinimumHeight(26);
    m_keyEdit->installEventFilter(this);
    m_layout->addWidget(m_keyEdit);
    m_layout->addStretch();
    updataAllUI();
}

void DKeyCombinationPage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
}

void DKeyCombinationPage::captureKey(int charDec)
{
    if (!m_isBuildingCombination) {
        // The key after a completed combination starts a new one.
        m_keyNameList.clear();
        m_modifierBits = 0;
        m_normalKeyDec = 0;
    }
    m_isBuildingCombination = true;

    const bool modifier = isModifier(charDec);
    if (modifier)
        m_keyEdit->clear();
    if (!modifier) {
        // A combination begins with a modifier.
        if (m_keyNameList.isEmpty()) {
            emit sigSoftKeyboardClickedKeyReset();
            return;
        }
        m_isBuildingCombination = false;
        const auto name = m_keyNameMap.constFind(charDec);
        if (name != m_keyNameMap.constEnd()) {
            m_normalKeyDec = charDec;
            appendKeyName(*name);
            m_keyNameList.clear();
            emit sigSoftKeyboardClickedKeyReset();
        }
    }
    // At most two modifiers: a third one, or an unnamed key after two, is refused.
    if (m_keyNameList.size() == 2) {
        emit sigResetSoftKeyStatusToDefault(charDec);
        return;
    }
    if (modifier) {
        const int bit = charDec - FirstModifier;
        m_modifierBits |= 1 << bit;
        appendKeyName(QString::fromLatin1(ModifierNames[bit]));
    }
}

void DKeyCombinationPage::appendKeyName(const QString &name)
{
    if (m_keyNameList.contains(name))
        return;
    m_keyNameList.append(name);
    const QString text = m_keyNameList.join(QLatin1Char('+'));
    m_keyEdit->setMaxLength(text.length());
    m_keyEdit->setText(text);
}

bool DKeyCombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyEdit) {
        if (event->type() == QEvent::FocusIn)
            emit sigChangKeyOrCombinationKeyFocusIn(true);
        else if (event->type() == QEvent::FocusOut)
            emit sigChangKeyOrCombinationKeyFocusIn(false);
    }
    return QWidget::eventFilter(watched, event);
}

void DKeyCombinationPage::updataAllUI()
{
    m_title->setText(tr("key combination"));
    m_keyEdit->setPlaceholderText(tr("Enter key\uFF1F"));
}
