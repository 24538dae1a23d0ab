#pragma once

#include <QWidget>

namespace Ui {
class mainMenuToolWidget;
}

// A popup menu of two labels, "Setting" and "About Qarvix"; releasing the
// mouse on either asks the owner to close the menu.
class mainMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit mainMenuToolWidget(QWidget *parent = nullptr);
    ~mainMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::mainMenuToolWidget *ui;
};
