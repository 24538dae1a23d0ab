#include "dmacropage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "desktopfolder.h"
#include "dialoghost.h"
#include "ui_dmacropage.h"
#include "windowshookinterface.h"
#include "winhooktypes.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QFile>
#include <QIntValidator>
#include <QLineEdit>

#include "jsonkeylabel.h"

#include <cjson/cJSON.h>

#include <memory>

namespace {

// The layout file whose keys name the keys of the macro editor.
const char kMacroKeyNameFile[] = ":/images/configDir/KeyInfo_BovoskRGB.config";

// Program key codes of keys the virtual-key code alone does not tell apart.
constexpr int kMainEnterCode = 999;
constexpr int kKeypadEnterCode = 998;

struct MacroFixedKey
{
    int code;
    const char *label; // UTF-8
    int dec;
};

// Keys of Japanese and ISO keyboards that no layout row holds.
const MacroFixedKey kMacroFixedKeys[] = {
    {226, "\\|", 100},
    {981, "\xEF\xBF\xA5|-", 137},
    {984, "\\-", 135},
    {986, "\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B", 139},
    {987, "\xE5\xA4\x89\xE6\x8F\x9B", 138},
    {988, "\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A/\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8B\xE3\x81\xAA", 136},
};

using MacroJsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

int macroKeyNumber(const cJSON *entry, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(entry, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

} // namespace

DMacroPage::DMacroPage(QWidget *parent) : QWidget(parent), ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    // The insert panel offers key and mouse steps only.
    ui->radioButton_Delay->hide();
    fileDialogDir = desktopFolder();

    for (QLineEdit *edit : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum})
        edit->setValidator(new QIntValidator(0, 65535, edit));

    loadKeyboardInfo();

    // The three delay choices sit in two frames; one group makes them
    // exclusive.
    delayGroup = new QButtonGroup(this);
    delayGroup->setExclusive(true);
    delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    delayGroup->addButton(ui->radioButton_NoDelay, 1);
    delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);

    initPageState();
    macroListLayout = ui->verticalLayout_17;
    stepListLayout = ui->verticalLayout_20;
    clearMacroListItems();
    clearCatchItems();

    notice = new CbNotice(this);
    notice->setFontPixelSize(14);

    // Constructed after the device page's key pages, so this object receives
    // every event of the capture, whichever page started it.
    hookInterface = new WindowsHookInterface(this);
    connect(hookInterface, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
            &DMacroPage::onKeyboardRecviveStream);
    connect(hookInterface, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);

    // The key fields show the captured key only: nothing typed, pasted or
    // dropped becomes their text.
    for (QLineEdit *edit : {ui->lineEdit_EnterKey, ui->lineEdit_PressKey}) {
        edit->setReadOnly(true);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
    }
    ui->frame_Record->installEventFilter(this);
}

DMacroPage::~DMacroPage()
{
    delete ui;
}

void DMacroPage::setMacroFile(const char *path, xmlInterface *xml)
{
    macroFilePath = QString::fromLocal8Bit(path ? path : "");
    xmlStore = xml;
}

void DMacroPage::setFolderChooser(FolderChooser chooser)
{
    folderChooser = std::move(chooser);
}

void DMacroPage::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

QString DMacroPage::chooseFolder(const QString &caption)
{
    if (folderChooser)
        return folderChooser(this, caption, fileDialogDir);
    return DialogHost::getExistingDirectory(this, caption, fileDialogDir);
}

QString DMacroPage::chooseFile(const QString &caption, const QString &filter)
{
    if (fileChooser)
        return fileChooser(this, caption, fileDialogDir, filter);
    return DialogHost::getOpenFileName(this, caption, fileDialogDir, filter);
}

void DMacroPage::setPageShowing(bool showing)
{
    pageShowing = showing;
}

void DMacroPage::loadKeyboardInfo()
{
    if (!keyDecMap.isEmpty())
        return;
    QFile file(QString::fromLatin1(kMacroKeyNameFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    parseKeyboardInfo(file.readAll());
}

bool DMacroPage::parseKeyboardInfo(const QByteArray &json)
{
    // cJSON reads numbers with leading zeros (such as 00) as the layout
    // files may write them.
    MacroJsonPtr root(cJSON_ParseWithLength(json.constData(), static_cast<size_t>(json.size())), &cJSON_Delete);
    if (!cJSON_IsObject(root.get()))
        return false;

    for (int row = 1; row <= 6; ++row) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON *array = cJSON_GetObjectItemCaseSensitive(root.get(), name.constData());
        if (!cJSON_IsArray(array))
            continue;
        const cJSON *entry = nullptr;
        cJSON_ArrayForEach(entry, array)
        {
            if (!cJSON_IsObject(entry))
                continue;
            const int dec = macroKeyNumber(entry, "Dec");
            if (dec == -10) // Fn: the keyboard never reports it
                continue;
            const int qtDec = macroKeyNumber(entry, "qtDec");
            // Printed as JSON, the apostrophe key's label would end in a
            // backslash.
            keyNameMap[qtDec] = dec == 52 ? QStringLiteral("' \"")
                                          : jsonKeyLabel(cJSON_GetObjectItemCaseSensitive(entry, "Character"));
            keyDecMap[qtDec] = dec;
        }
    }

    for (const MacroFixedKey &key : kMacroFixedKeys) {
        keyNameMap[key.code] = QString::fromUtf8(key.label);
        keyDecMap[key.code] = key.dec;
    }
    return true;
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // The extended and release bits decide; other bits (Alt held, injected)
    // do not change which key it is.
    const int extendedBit = static_cast<int>(LLKHF_EXTENDED);
    const int upBit = static_cast<int>(LLKHF_UP);
    const bool extended = hookFlag & extendedBit;
    const bool up = hookFlag & upBit;
    const int plain = hookFlag & (extendedBit | upBit);

    int code = keyCode;
    int mapped = 0;
    switch (keyCode) {
    case 13:
        code = extended ? kKeypadEnterCode : kMainEnterCode;
        flag = up ? 0 : 1;
        break;
    case 255:
        mapped = scCode == 125 ? 981 : scCode == 121 ? 987 : scCode == 112 ? 988 : 0;
        break;
    case 193:
        mapped = 984;
        break;
    case 235:
        mapped = 986;
        break;
    default:
        break;
    }
    if (mapped) {
        code = mapped;
        if (plain == 0)
            flag = 1;
        else if (plain == upBit)
            flag = 0;
    }

    if (!pageShowing) {
        emit sigHookKeyboardRecviveStream(0, keyDecMap.value(code, -1), flag);
        return;
    }
    handleShownKey(code, flag, WindowsHookInterface::deliveredKeyTime());
}

void DMacroPage::initPageState()
{
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    if (!macroName.isEmpty() && xmlStore && xmlStore->findElementByIndex(macroFilePath, macroIndex))
        onMacroItemMouseClicked(macroIndex, macroName);
}

void DMacroPage::updataAllUI()
{
    ui->retranslateUi(this);
    initPageState();
}

void DMacroPage::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroPage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Computed in double precision and cut: a tenth of 45 gives 125, as
    // 45 x 2.8 falls just below 126.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(static_cast<int>(tenth * 2.8));
    ui->frame_Center->setMaximumWidth(static_cast<int>(tenth * 4.4));
    ui->frame_Right->setMaximumWidth(static_cast<int>(tenth * 2.8));
}
