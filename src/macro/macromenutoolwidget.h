#pragma once

// The pop-up menu of a macro row: "Export", "Delete" and "Modify Name". A
// mouse-button release over an entry first asks the owner to close the menu
// (sigCloseMenuWidow), then emits the entry's signal; presses do nothing, so
// a press that starts elsewhere and ends on an entry still chooses it.

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::macroMenuToolWidget *ui;
};
