#pragma once

// Key page that assigns a mouse button or wheel action.

#include <QWidget>

class QLabel;

class DMouseKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
};
