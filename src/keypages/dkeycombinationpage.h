#pragma once

// Key page that makes a key send a combination of one or two modifier keys
// and one further key (such as L_CTRL+A). The keys are captured by the device
// page and handed in through captureKey while the page's key field has the
// focus.

#include "dkeypage.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QLineEdit;

class DKeyCombinationPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    // Key code to key name, for the key that ends a combination.
    void setKeyNameMap(QMap<int, QString> keyNameMap);
    // Adds a key to the combination being built: the modifiers 0xE0 to 0xE7
    // set their bits of the modifier byte; a further key completes it.
    void captureKey(int charDec);
    // The combination captured so far: modifier byte and completing key (0: none).
    int modifierBits() const { return m_modifierBits; }
    int combinationKey() const { return m_normalKeyDec; }

    void updataAllUI();

signals:
    // The key field gained (true) or lost (false) the focus.
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    // The soft keyboard is to release every key it shows pressed.
    void sigSoftKeyboardClickedKeyReset();
    // The soft keyboard is to show this key as not pressed (a refused key).
    void sigResetSoftKeyStatusToDefault(int charDec);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void appendKeyName(const QString &name);

    QLineEdit *m_keyEdit = nullptr;
    QMap<int, QString> m_keyNameMap;
    int m_modifierBits = 0;
    int m_normalKeyDec = 0;
    QStringList m_keyNameList;
    bool m_isBuildingCombination = false;
};
