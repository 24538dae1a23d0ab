/*
 * Picks a program file and stores its path as the key's launch assignment. The select slot asks
 * the chooser that was set, or the modal dialog without one, and keeps an accepted file in
 * m_chosenPath and m_chosenFileInfo; OK tests and stores these, not the edit. Loading a key
 * changes the edit alone, so the choice carries over from one key to the next.
 */
#include "dkeywithapppage.h"

#include "desktopfolder.h"
#include "dialoghost.h"
#include "keypagestyle.h"
#include "keypageslog.h"
#include "ui_dkeywithapppage.h"


DKeyWithAppPage::DKeyWithAppPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DKeyWithAppPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    setOkCancelFrame(ui->frame);
    // The base constructor ran only its own updateTheme, as virtual calls do not reach a class not
    // yet built; this one needs the widgets made by setupUi.
    updateTheme();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

void DKeyWithAppPage::setAppChooser(AppChooser chooser)
{
    m_chooser = std::move(chooser);
}

QString DKeyWithAppPage::startFolder()
{
    return desktopFolder();
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qCDebug(lcKeyPages) << "--------------- selectAppPath -----------------";
    if (DialogHost::refuseWhileWriting(this))
        return;
    // Programs here carry no extension: every file is listed, any existing
    // one is taken.
    const QString caption = tr("Select exe");
    const QString filter = tr("App(*)");
    const QString path = m_chooser ? m_chooser(this, caption, startFolder(), filter)
                                   : DialogHost::getOpenFileName(this, caption, startFolder(), filter);
    // A cancelled choice gives an empty path; it, a folder or a missing file leaves the previous
    // choice and the edit untouched.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    m_chosenPath = path;
    m_chosenFileInfo = info;
    ui->textEdit_appPath->setPlainText(path);
}

void DKeyWithAppPage::showDefaults()
{
    ui->textEdit_appPath->clear();
}

void DKeyWithAppPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // A path is shown as it is, never read as markup.
    ui->textEdit_appPath->setPlainText(QString::fromUtf8(info.Value));
}

void DKeyWithAppPage::on_pushButton_OK_clicked()
{
    // Only a program chosen on the page is stored, whatever the edit shows.
    if (m_chosenFileInfo.filePath().isEmpty()) {
        refuseSave(tr("Please select a program first"));
        return;
    }
    saveCustomKeyInfo(LaunchProgram, m_chosenPath.toUtf8());
}

void DKeyWithAppPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DKeyWithAppPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyWithAppPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageLabelSheet(colors) + keyPageLineEditSheet(colors, colors.DeviceRightBgColor));
    ui->pushButton_selectAppPath->setStyleSheet(keyPageButtonSheet(colors, 0));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
