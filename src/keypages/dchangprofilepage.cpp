/*
 * Lets the user pick one profile from a combo box and stores that profile's numeric index as the
 * key's ProfileSwitch value. Loading refills the list before the base class loads the record, so
 * the entry for the stored index already exists when it is looked up. The index travels as each
 * entry's item data, and OK reads it back from there; the caption is for display only.
 */
#include "dchangprofilepage.h"

#include "keypagestyle.h"
#include "oneline.h"
#include "textnumber.h"
#include "ui_dchangprofilepage.h"
#include "xmlinterface.h"

#include <QSignalBlocker>

DChangProfilePage::DChangProfilePage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DChangProfilePage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::fillProfiles()
{
    ui->comboBox_Profile->clear();
    m_profileNameMap.clear();
    QList<IndexNamePair> profiles;
    if (xmlStore() && targetXmlPath()[0])
        xmlStore()->getConfigList(QString::fromLocal8Bit(targetXmlPath()), profiles);
    for (const IndexNamePair &profile : profiles) {
        // QString::number writes this text and the one searched for in showCustomKeyInfo, so
        // findData compares the same form.
        const QString index = QString::number(textToInt(profile.index));
        const QString name = QString::fromUtf8(profile.name);
        ui->comboBox_Profile->addItem(oneLine(name), index);
        m_profileNameMap.insert(textToInt(profile.index), name);
    }
    // The first entry is only a starting choice, which showCustomKeyInfo replaces when it finds
    // the stored profile.
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? 0 : -1);
}

void DChangProfilePage::loadCustomKeyInfo()
{
    // Refilling moves the current index several times; the combo box stays silent until this
    // function returns, the base class's load included.
    const QSignalBlocker blocker(ui->comboBox_Profile);
    fillProfiles();
    DKeyPage::loadCustomKeyInfo();
}

void DChangProfilePage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // The entry is found by the profile's index, not by its name: two
    // profiles may share a name.
    const int index = ui->comboBox_Profile->findData(QString::number(textToInt(info.Value)));
    if (index >= 0)
        ui->comboBox_Profile->setCurrentIndex(index);
}

void DChangProfilePage::on_pushButton_OK_clicked()
{
    // Without a profile there is nothing to switch to.
    if (ui->comboBox_Profile->count() == 0)
        return;
    const int index = textToInt(ui->comboBox_Profile->currentData().toString().toUtf8().constData());
    saveCustomKeyInfo(ProfileSwitch, QByteArray::number(index));
}

void DChangProfilePage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DChangProfilePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DChangProfilePage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageLabelSheet(colors) + keyPageComboSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
