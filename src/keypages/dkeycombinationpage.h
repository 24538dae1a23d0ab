#pragma once

// Key page that makes a key send a combination of one or two modifier keys
// and one further key (such as L_CTRL+A). The keys are captured by the device
// page and handed in through captureKey while the page's key field has the
// focus.

#include "dkeycapturepage.h"

#include <QStringList>

class DKeyCombinationPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    // Adds a key to the combination being built: the modifiers 0xE0 to 0xE7
    // set their bits of the modifier byte; a further key completes it.
    void captureKey(int charDec);
    // The combination captured so far: modifier byte and completing key (0: none).
    int modifierBits() const { return m_modifierBits; }
    int combinationKey() const { return m_normalKeyDec; }

    // Empties the key field and forgets the combination being built.
    void clearKeyText();

    void updataAllUI();

signals:
    // The soft keyboard is to release every key it shows pressed.
    void sigSoftKeyboardClickedKeyReset();
    // The soft keyboard is to show this key as not pressed (a refused key).
    void sigResetSoftKeyStatusToDefault(int charDec);

private:
    void appendKeyName(const QString &name);

    int m_modifierBits = 0;
    int m_normalKeyDec = 0;
    QStringList m_keyNameList;
    bool m_isBuildingCombination = false;
};
