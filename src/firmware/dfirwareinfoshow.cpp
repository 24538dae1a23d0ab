/*
 * Builds the rows of a themed dialog of fixed size. setFirmwareInfo() starts with clearRows(),
 * which both empties the layout and sets m_rows, the pointer its own loop then inserts through, so
 * that call has to come first.
 */
#include "dfirwareinfoshow.h"

#include "ddatamanager.h"
#include "dfirwareinfoitem.h"
#include "firmwareinfostyle.h"
#include "ui_dfirwareinfoshow.h"

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent) : QDialog(parent), ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    applyTheme();
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::clearRows()
{
    m_rows = ui->verticalLayout_17;
    // The last entry is the spacer and stays: with three rows, count() is 4 and three entries are
    // taken.
    const int n = m_rows->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_rows->takeAt(0);
        // A layout item does not own its widget, so the two are released separately.
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void DFirwareInfoShow::setFirmwareInfo(QMap<QString, QString> info)
{
    clearRows();
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        // count() - 1 is the spacer's index, so a new row lands just before it and after the
        // earlier rows.
        m_rows->insertWidget(m_rows->count() - 1, row);
    }
}

void DFirwareInfoShow::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->frame_26->setStyleSheet(
        QStringLiteral("QFrame#frame_26{background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2);}")
            .arg(c.SettingsBgColor, c.SettingsBorderColor));
    ui->label_10->setStyleSheet(firmwareinfostyle::labelStyle(c.TextDefaultColor));
    ui->frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border: none; border-top: 2px solid rgb(%1);}").arg(c.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}").arg(c.SettingsBgColor));
}
