#include "dtipinfodia.h"
#include "ui_dtipinfodia.h"

#include "ddatamanager.h"
#include "lightcontrolslog.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

namespace {

const char kDialogSheet[] = "QDialog#DTipInfoDia{background: rgb(%1);}";
const char kTitleSheet[] =
    "QFrame#frame_Title{background: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);}"
    "QLabel#label_Title{color: rgb(%3); font: 75 13pt \"%4\";}";
const char kBodySheet[] =
    "QFrame#frame_Bottom{background: rgb(%1);}"
    "QLabel#label_TipMessage{color: rgb(%2); font: 75 10pt \"%3\";}";
const char kButtonSheet[] =
    "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background: rgb(%2); color: rgb(%3);"
    " font: 75 10pt \"%4\";}"
    "QPushButton:hover{background: rgba(%5,130); border: 1px solid rgb(%6);}"
    "QPushButton:pressed{color: rgb(%6); background: rgb(%5); border: 1px solid rgb(%6);}";

} // namespace

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(450, 180);
}

DTipInfoDia::~DTipInfoDia()
{
    delete ui;
}

void DTipInfoDia::updateTheme()
{
    ui->retranslateUi(this);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QString::fromLatin1(kDialogSheet).arg(theme.MainWidgetBgColor));
    ui->frame_Title->setStyleSheet(QString::fromLatin1(kTitleSheet)
                                       .arg(theme.MainWidgetBgColor)
                                       .arg(theme.DeviceBorderColor)
                                       .arg(theme.TextCheckedColor)
                                       .arg(theme.TextFont));
    ui->frame_Bottom->setStyleSheet(QString::fromLatin1(kBodySheet)
                                        .arg(theme.MainWidgetBgColor)
                                        .arg(theme.TextCheckedColor)
                                        .arg(theme.TextFont));
    ui->frame_3->setStyleSheet(QString::fromLatin1(kButtonSheet)
                                   .arg(theme.DeviceBorderColor)
                                   .arg(theme.DeviceControlDefaultColor)
                                   .arg(theme.TextDefaultColor)
                                   .arg(theme.TextFont)
                                   .arg(theme.DeviceControlHoverColor)
                                   .arg(theme.TextCheckedColor));
}

void DTipInfoDia::tellClosed()
{
    if (m_closeTold)
        return;
    m_closeTold = true;
    emit sigTipInfoDiaClose();
}

void DTipInfoDia::answer(Result result)
{
    tellClosed();
    m_result = result;
    // done() ends exec() without a close event, which would ask reject().
    done(result);
}

void DTipInfoDia::reject()
{
    on_pushButton_Close_clicked();
}

void DTipInfoDia::showEvent(QShowEvent *event)
{
    m_closeTold = false;
    QDialog::showEvent(event);
}

void DTipInfoDia::hideEvent(QHideEvent *event)
{
    // Whatever hid it (an answer, the window manager's close, the program),
    // the owner takes its mask away once. A hide from the system, as when
    // the desktop minimises, ends nothing.
    if (!event->spontaneous())
        tellClosed();
    QDialog::hideEvent(event);
}

void DTipInfoDia::closeEvent(QCloseEvent *event)
{
    // Closed by other means than an answer (the window manager's close,
    // Alt+F4): the last result stays, so the dialog's own handler (which
    // would reject) is not run; hiding ends exec() and tells the owner.
    qCDebug(lcLightControls) << "save question closed without an answer";
    event->accept();
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    answer(Closed);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    answer(Save);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    answer(Discard);
}
