#pragma once

// Key page that assigns a text typed by the key.

#include <QWidget>

class QLabel;

class DKeyWithTextPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
