#pragma once

// Key page that assigns a system shortcut.

#include <QWidget>

class QLabel;

class DHotKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
