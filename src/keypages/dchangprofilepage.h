#pragma once

// Key page that assigns a switch to another software profile (operateType 7,
// Value the profile's index). The combo box lists the profiles of the file
// by numeric index; each entry carries its profile's index.

#include "dkeypage.h"

#include <QMap>

namespace Ui {
class DChangProfilePage;
}

class DChangProfilePage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    // Refills the list from the file, then selects the key's stored profile.
    void loadCustomKeyInfo() override;

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    int ownOperateType() const override { return ProfileSwitch; }
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private:
    void fillProfiles();

    Ui::DChangProfilePage *ui;
    QMap<int, QString> m_profileNameMap;
};
