#pragma once

// Key page that gives a key back its default function: OK removes the key's
// item (and, on the models with twin keys, its twin's). A key that was the
// last one of its configuration to play a macro takes the configuration's
// copy of that macro with it. The page reads nothing when it is opened.

#include "dkeypage.h"

namespace Ui {
class DResetDefaultPage;
}

class DResetDefaultPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    // Also shows the name (or the caption the device page passes for no key).
    void setCurrentKey(int keyDec, QString keyName) override;
    // Nothing is shown of a stored record.
    void loadCustomKeyInfo() override {}

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // Removes one key's item and, when it was the macro's last user, the
    // macro's copy; then tells the device page.
    void resetKey(int keyDec);

    Ui::DResetDefaultPage *ui;
};
