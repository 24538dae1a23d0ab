#pragma once

// The pop-up menu of a profile: "Export", "Delete" and "Modify Name". A
// release over an entry first closes the menu (sigCloseMenuWidow), then
// emits the entry's signal.

#include <QWidget>

class QLabel;

class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);

    void updateTheme();
    void updataAllUI();

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_export = nullptr;
    QLabel *m_delete = nullptr;
    QLabel *m_modifyName = nullptr;
};
