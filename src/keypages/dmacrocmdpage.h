#pragma once

// Key page that makes a key play a macro of the macro library; its play-mode
// controls carry their captions as tool tips too.

#include <QWidget>

class QLabel;
class QRadioButton;

class DMacroCmdPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
    QRadioButton *m_playMany = nullptr;
    QRadioButton *m_playToggle = nullptr;
    QRadioButton *m_playWhileHeld = nullptr;
};
