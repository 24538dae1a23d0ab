#include "keyboardimagepage.h"
#include "ui_keyboardimagepage.h"

#include "dailylog.h"
#include "ddatamanager.h"
#include "keyboardviewlog.h"
#include "pathsafetext.h"

#include <QFileInfo>
#include <QSet>

namespace {

// A missing picture goes into the daily log once per file for the
// program's life, not at every device switch (each builds the page anew).
void logMissingPicture(const QString &path)
{
    static QSet<QString> logged; // widgets live on the GUI thread only
    if (logged.contains(path))
        return;
    logged.insert(path);
    dailylog::keyboardPictureMissing(*DDataManager::getInstance(), path);
}

} // namespace

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImagePage)
{
    ui->setupUi(this);
}

keyboardImagePage::~keyboardImagePage()
{
    delete ui;
}

QString keyboardImagePage::picturePath(const QString &model)
{
    if (model.isEmpty())
        return QString();
    return DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + pathSafeText(model)
           + QStringLiteral(".png");
}

void keyboardImagePage::setDeviceModel(const QString &model, int keyCount)
{
    Q_UNUSED(keyCount)
    const QString path = picturePath(model);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (!path.isEmpty()) {
            qCWarning(lcKeyboardView) << "no keyboard picture for model" << model << "at" << path;
            logMissingPicture(path);
        }
        ui->frame->setStyleSheet(QString());
        return;
    }
    // Quoted, so that a program folder with blanks or brackets still works.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(path));
}
