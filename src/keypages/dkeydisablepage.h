#pragma once

// Key page that assigns the key switched off.

#include <QWidget>

class QLabel;

class DKeyDisablePage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
