#pragma once

// The on-board help panel: APP mode, on-board editing and the layers.

#include <QWidget>

namespace Ui {
class onboardExplainDia;
}

class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

private:
    Ui::onboardExplainDia *ui;
};
