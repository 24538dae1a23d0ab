#pragma once

// The popup menu of the on-board area: the configuration menu (create,
// export, import, delete, rename) or the layout menu (presets, clean layer).

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}

class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    // kind 1 the configuration menu, 2 the layout menu; setMenuType picks
    // the items shown.
    explicit onboardProfileMenuToolWidget(int kind, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    // 0 layout menu, 1 configuration menu, 2 short layout menu (no Mac, Dvorak).
    void setMenuType(int type);
    // The FN preset is offered to keyboards with the FN layer (type 3).
    void setFnVisible(int hidDeviceType);

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigFN();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::onboardProfileMenuToolWidget *ui;
};
