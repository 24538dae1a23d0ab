#pragma once

// The on-screen soft keyboard of the device page. A click on one of its keys
// stands in for a press of the physical key on the open key page; while a
// combination is being entered the clicked keys are marked (at most two
// modifiers between resets). The keys come from a JSON layout file chosen by
// the keyboard's layout number, which also gives the key-name map (key code
// to key name) that the device page hands to the other views.

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class SoftKeyboardButCustom;

namespace Ui {
class DSoftKeyboardPage;
}

class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Replaces the keys with the layout of the model's layout number;
    // a number without a layout file leaves no keys and an empty name map.
    void loadKeyboardInfo(const QString &model);
    // Builds the keys from a layout file's text; text that is not JSON
    // builds nothing.
    void parseKeyboardInfo(const char *json);
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }

    // The current device's model name; kept for the device page.
    void setHidName(const QString &name) { m_hidName = name; }
    // 0 remap page, 1 combination page, 2 any other page.
    void setOperateIndex(int index) { m_operateIndex = index; }
    int operateIndex() const { return m_operateIndex; }
    // True while the combination page's key field has the focus.
    void setKeyInputFocus(bool focus) { m_keyInputFocus = focus; }
    bool keyInputFocus() const { return m_keyInputFocus; }

    // Unmarks every marked key and starts the modifier count again.
    void resetAllKeys();
    // Unmarks the key unless a click marked it (combination entry only).
    void resetKeyToDefault(int keyDec);
    void updateTheme();

public slots:
    void onKeyButtonClicked();

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

private:
    void clearKeys();

    Ui::DSoftKeyboardPage *ui = nullptr;
    int m_operateIndex = -1;
    bool m_keyInputFocus = false;
    QMap<int, QString> m_keyNameMap;
    QList<SoftKeyboardButCustom *> m_markedKeys;
    int m_modifierCount = 0;
    QString m_hidName;
    QMap<int, SoftKeyboardButCustom *> m_keyButtons;
    // Every key of the current layout, also one whose code a later key took.
    QList<SoftKeyboardButCustom *> m_allKeys;
    QString m_markColour = QStringLiteral("255,49,53");
    QString m_keyTextColour = QStringLiteral("30,30,30");
    QString m_keyFaceColour = QStringLiteral("75,75,75");
    int m_layoutNumber = 31;
};
