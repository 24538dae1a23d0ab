#pragma once

// Key page that assigns a switch to another software profile.

#include <QWidget>

class QLabel;

class DChangProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
