#pragma once

// The on-board configuration page: the keyboard's own memory layers.

#include <QWidget>

class QFrame;

class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

private:
    QFrame *m_frame = nullptr;
};
