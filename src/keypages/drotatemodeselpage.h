#pragma once

// Key page that assigns the rotary knob's mode.

#include <QWidget>

class QLabel;

class DRotateModeSelPage : public QWidget
{
    Q_OBJECT
public:
    explicit DRotateModeSelPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
