#pragma once

// Key page that assigns a program started by the key.

#include <QWidget>

class QLabel;

class DKeyWithAppPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
