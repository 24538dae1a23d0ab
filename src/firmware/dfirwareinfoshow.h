#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QVBoxLayout;

namespace Ui {
class DFirwareInfoShow;
}

// The modal "Firmware Info" dialog: one row (DFirwareInfoItem) per entry of
// the map its caller hands it, in key order. It only displays.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // Replaces every row by one row per entry (key: the device's identity,
    // value: its version, "---" and its build date).
    void setFirmwareInfo(QMap<QString, QString> info);
    // Removes every row; the trailing spacer stays. The rows' widgets are
    // deleted once control returns to the event loop.
    void clearRows();

private:
    void applyTheme();

    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_rows = nullptr;
};
