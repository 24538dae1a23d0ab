#pragma once

// Key page that makes a key send a combination of one or two modifier keys
// and one further key (such as L_CTRL+A): operateType 2, Value the modifier
// byte and the key code ("1,4"). The keys are captured by the device page and
// handed in through captureKey while the page's key field has the focus; on
// an on-board layer a complete combination is stored at once.

#include "dkeycapturepage.h"

#include <QStringList>

namespace Ui {
class DKeyCombinationPage;
}

class DKeyCombinationPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;

    // Adds a key to the combination being built: the modifiers 0xE0 to 0xE7
    // set their bits of the modifier byte; a further key completes it.
    void captureKey(int charDec);
    // The combination captured so far: modifier byte and completing key (0: none).
    int modifierBits() const { return m_SpeciaKeyDec; }
    int combinationKey() const { return m_NormalKeyDec; }

    // Empties the key field and forgets the combination being built.
    void clearKeyText();
    // Stores the complete combination (OK); nothing without one.
    void saveCustomKeyInfo();

    void updataAllUI() override;
    void updateTheme() override;

signals:
    // The soft keyboard is to release every key it shows pressed.
    void sigSoftKeyboardClickedKeyReset();
    // The soft keyboard is to show this key as not pressed (a refused key).
    void sigResetSoftKeyStatusToDefault(int charDec);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    using DKeyPage::saveCustomKeyInfo;
    int ownOperateType() const override { return Combination; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;
    int captureMode() const override { return 3; }
    const char *captureName() const override { return "Combination Key"; }

private:
    void appendKeyName(const QString &name);
    void showNames(const QStringList &names);

    Ui::DKeyCombinationPage *ui;
    int m_SpeciaKeyDec = 0;
    int m_NormalKeyDec = 0;
    QStringList m_keyNameList;
    bool m_isBuildingCombination = false;
};
