#pragma once

// The on-board key view: a flat drawing of the keyboard's keys whose
// captions show the assignments of one on-board layer.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;
class ArrowWidget;
class SoftKeyboardButCustom;

// The hover card of a key: its name, assignment type and value.
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);
    void setValueStyle(const QString &styleSheet);
    void setKeyInfo(const QString &model, int keyDec, const QString &value, const QString &typeName,
                    const QString &keyName);

    QString keyNameText() const;
    QString typeText() const;
    QString valueText() const;
    bool isValueElided() const { return m_isElided; }

private:
    QLabel *m_keyName = nullptr;
    QLabel *m_type = nullptr;
    QLabel *m_value = nullptr;
    bool m_isElided = false;
};

class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // The family of the key font; empty when the resource lacks it.
    static QString keyFontFamily();
    // The fixed size of the view for a model.
    static QSize viewSizeFor(const QString &model);
    // Keys that cannot be picked or remapped on a model.
    static bool isFixedKey(const QString &model, int keyDec);

    void setDeviceModel(const QString &model, int keyCount);
    void loadKeyboardInfo(const QString &model);
    void parseKeyboardInfo(const QByteArray &json);
    void resetKeyButtons(int mode);
    void clearSelectedKey();
    void updateTheme();
    void updataAllUI();

    // The key buttons of the on-board picture by key code.
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    // The buttons in file order (row 1 to 6): the order of the download.
    QList<SoftKeyboardButCustom *> getKeyButtonList() const { return m_keyButtonList; }
    SoftKeyboardButCustom *selectedKeyButton() const { return m_selectedKey; }
    ArrowWidget *hoverBubble() const { return m_hoverBubble; }
    onboardKeyboardKeyTool *hoverTool() const { return m_hoverTool; }
    bool hasSpecialEnterKey() const { return m_specialEnterKey; }

signals:
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigOnboardLayoutUIAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

private:
    void removeHoverBubble();
    QString typeNameOf(int operateType) const;

    QFrame *m_frame = nullptr;
    QFont m_keyFont;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<SoftKeyboardButCustom *> m_keyButtonList;
    SoftKeyboardButCustom *m_selectedKey = nullptr;
    ArrowWidget *m_hoverBubble = nullptr;
    onboardKeyboardKeyTool *m_hoverTool = nullptr;
    QString m_model;
    QString m_highlightColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_buttonColor = QStringLiteral("30,30,30");
    QString m_fontFamily;
    int m_languageNum = 31;
};
