/*
 * Fills the two labels of one row from a key and a value, and reads their texts back. The theme is
 * read once, in the constructor, so a later theme change does not reach a row that already exists.
 */
#include "dfirwareinfoitem.h"

#include "ddatamanager.h"
#include "firmwareinfostyle.h"
#include "ui_dfirwareinfoitem.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent) : QWidget(parent), ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString label = firmwareinfostyle::labelStyle(c.TextDefaultColor);
    ui->label_HidInfo->setStyleSheet(label);
    ui->label_DataTimeInfo->setStyleSheet(label);
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1);}").arg(c.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfo(QString key, QString value)
{
    // Only the first dash splits the key: "A-B-C" shows "B-C", and a key that ends in its only
    // dash leaves the label empty.
    const int dash = key.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash < 0 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}

QString DFirwareInfoItem::hidInfoText() const
{
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::dateTimeText() const
{
    return ui->label_DataTimeInfo->text();
}
