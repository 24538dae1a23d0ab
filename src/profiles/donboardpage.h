#pragma once

// The on-board configuration page: the keyboard's own memory layers.

#include <QMap>
#include <QWidget>

class QFrame;
class SoftKeyboardButCustom;

class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

    // The key buttons of the on-board picture by key code.
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }

private:
    QFrame *m_frame = nullptr;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
};
