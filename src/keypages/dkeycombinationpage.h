#pragma once

// Key page that makes a key send a combination of one or two modifier keys
// and one further key (such as L_CTRL+A). The keys are captured by the device
// page and handed in through captureKey while the page's key field has the
// focus.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;

class DKeyCombinationPage : public QWidget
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

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();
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

    QLabel *m_title = nullptr;
    QLineEdit *m_keyEdit = nullptr;
    QMap<int, QString> m_keyNameMap;
    int m_modifierBits = 0;
    int m_normalKeyDec = 0;
    QStringList m_keyNameList;
    bool m_isBuildingCombination = false;
};
