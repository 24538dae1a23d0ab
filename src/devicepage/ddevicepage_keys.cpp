// The key-assignment topic: key clicks on the views and the soft keyboard,
// the key-function buttons and the key pages' answers.

#include "ddevicepage.h"

#include "devicepagelog.h"
#include "devicepagetables.h"
#include "dsoftkeyboardpage.h"


void DDevicePage::resetKeyFunctionButtons()
{
    resetPanelButtons(DevicePageTables::keyFunctionButtons());
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    qCDebug(lcDevicePage) << "key clicked" << keyDec << keyCharacter;
}

void DDevicePage::onKeyboardClicked_Special(int keyDec, QString keyCharacter)
{
    qCDebug(lcDevicePage) << "special key clicked" << keyDec << keyCharacter;
}

void DDevicePage::onModeSelection_SpecialKey(int selModeIndex)
{
    qCDebug(lcDevicePage) << "special key mode" << selModeIndex;
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    qCDebug(lcDevicePage) << "soft key clicked" << keyDec << keyCharacter;
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
}

void DDevicePage::onMouseButtonClicked(int selIndex)
{
    qCDebug(lcDevicePage) << "mouse button clicked" << selIndex;
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    Q_UNUSED(keyDec)
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    qCDebug(lcDevicePage) << "reload the keyboard after key" << keyDec;
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    qCDebug(lcDevicePage) << "refresh key" << keyDec;
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
}

void DDevicePage::onClickedCancel()
{
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    qCDebug(lcDevicePage) << "tool page" << selIndex;
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    qCDebug(lcDevicePage) << "key function" << selIndex;
}
