#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

// One row of the firmware information dialog: a device's identity on the
// first line, its firmware version and build date on the second.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // The first line shows the key after its first "-" (the whole key when
    // it has none); the second the value unchanged. Both as plain text.
    void setInfo(QString key, QString value);

    QString hidInfoText() const;
    QString dateTimeText() const;

private:
    Ui::DFirwareInfoItem *ui;
};
