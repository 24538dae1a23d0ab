#include "dkeycombinationpage.h"

#include <QLabel>
#include <QLineEdit>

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

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyCapturePage(QStringLiteral("lineEdit_keyCombination"), parent)
{
    updataAllUI();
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

void DKeyCombinationPage::updataAllUI()
{
    m_title->setText(tr("key combination"));
    m_keyEdit->setPlaceholderText(tr("Enter key\uFF1F"));
}

void DKeyCombinationPage::clearKeyText()
{
    m_keyEdit->clear();
    m_keyNameList.clear();
    m_modifierBits = 0;
    m_normalKeyDec = 0;
    m_isBuildingCombination = false;
}
