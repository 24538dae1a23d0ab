#pragma once

// Key page that assigns the key back to its default function.

#include <QWidget>

class QLabel;

class DResetDefaultPage : public QWidget
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
