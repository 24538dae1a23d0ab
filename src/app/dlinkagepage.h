#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// The Linkage page: a placeholder behind a navigation button that stays
// hidden, so the page is built but never shown.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};
