#include "dmousepage.h"

#include "ddatamanager.h"
#include "keycombinationtext.h"
#include "mouselog.h"
#include "textnumber.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <cstring>

namespace {

constexpr int kButtonCount = 8;
// Captions are elided to this width, whatever the caption buttons' width.
constexpr int kCaptionElideWidth = 110;
constexpr int kCaptionWidth = 110;
constexpr int kCaptionHeight = 20;

// Where each caption sits (the connector's end beside it), by button number:
// buttons 0 to 3 left of the mouse, 4 to 7 right of it.
const QPoint kCaptionAnchors[kButtonCount] = {{170, 25},  {170, 70},  {170, 125}, {170, 170},
                                              {530, 25},  {530, 75},  {530, 125}, {530, 170}};

const char kPageSheet[] =
    "QPushButton{color: rgb(%1); font: 75 10pt \"%4\"; background: transparent;}"
    "QPushButton:hover{border-radius: 4px; border: 1px solid rgb(%2); background: rgb(%3);}"
    "QPushButton:pressed{color: rgb(%2);}"
    "QPushButton::unchecked{color: rgb(%1);}"
    "QPushButton:checked{color: rgb(%2);}";
const char kLeftButtonSheet[] =
    "QPushButton#Pushbutton_leftMouse{color: rgb(%1); font: 75 10pt \"%2\"; background: transparent;}";
const char kFrameSheet[] = "QFrame#frame_MouseBg{border: 0px solid rgb(%1);}";

// "supportEnableXY" of the model's layout file: 0 without a readable file,
// 1 when the file does not say. The layout files are optional: a model
// without one (today every model) has no separate X and Y values.
int mouseLayoutSupportEnableXY(const QString &model)
{
    const QString configDir = QStringLiteral(":/images/configDir/");
    QFile file(configDir + QStringLiteral("mouseInfo_") + model + QStringLiteral(".config"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    return doc.object().value(QStringLiteral("Mouse")).toObject().value(QStringLiteral("supportEnableXY")).toInt(1);
}

} // namespace

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , m_model(std::move(model))
{
    setObjectName(QStringLiteral("DMousePage"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 210);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_MouseBg"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(0);
    m_frame->setStyleSheet(QStringLiteral("border: 1px solid rgb(30, 30, 30)"));
    layout->addWidget(m_frame);

    QFont pageFont = QApplication::font();
    pageFont.setPointSize(10);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    const QStringList captions = defaultCaptions();
    for (int i = 0; i < kButtonCount; ++i) {
        // The captions are not in the layout: the page places them itself.
        auto *button = new QPushButton(captions.at(i), this);
        button->setFont(pageFont);
        if (i == 0) {
            // The left button keeps its function: shown, never clicked.
            button->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
            button->setEnabled(false);
            button->setStyleSheet(QStringLiteral("QPushButton#Pushbutton_leftMouse{color: rgb(105, 105, 105); "
                                                 "font: 75 10pt \"Microsoft YaHei\"; background: transparent;}"));
        } else {
            button->setCheckable(true);
            button->setToolTip(captions.at(i));
            button->hide();
            // The right-hand side buttons are not offered.
            if (i >= 6)
                button->setEnabled(false);
        }
        m_group->addButton(button, i);
        m_buttons.append(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    updateTheme();
}

QList<int> DMousePage::buttonKeyCodes()
{
    return {1, 32, 16, 8, 2, 4, 6, 7};
}

QStringList DMousePage::defaultCaptions() const
{
    return {tr("Left Click"), tr("Dpi Loop"),     tr("Forward_L"), tr("Backward_L"),
            tr("Right Click"), tr("Center Click"), tr("Forward_R"), tr("Backward_R")};
}

void DMousePage::setKeyNameMap(QMap<int, QString> keyNames)
{
    m_keyNames = std::move(keyNames);
}

void DMousePage::setXmlInterface(xmlInterface *store)
{
    m_store = store;
}

void DMousePage::setXmlPath(QString path)
{
    m_profilePath = std::move(path);
}

void DMousePage::loadMouseInfo(QString model)
{
    m_model = std::move(model);
    // Of the layout file only supportEnableXY is read yet: every model gets
    // the eight captions at the places of the common layout.
    m_supportEnableXY = mouseLayoutSupportEnableXY(m_model);
    qCInfo(lcMouse) << "mouse page:" << m_model << "- common caption places used, supportEnableXY"
                    << m_supportEnableXY;
    for (int i = 0; i < kButtonCount; ++i) {
        const QPoint anchor = kCaptionAnchors[i];
        const int x = i < 4 ? anchor.x() - kCaptionWidth - 4 : anchor.x() + 6;
        m_buttons.at(i)->setGeometry(x, anchor.y() - kCaptionHeight / 2, kCaptionWidth, kCaptionHeight);
        m_buttons.at(i)->show();
    }
    m_loaded = true;
    update();
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::setDefaultButtonTexts()
{
    const QStringList captions = defaultCaptions();
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons.at(i)->setText(captions.at(i));
        if (i > 0)
            m_buttons.at(i)->setToolTip(captions.at(i));
    }
}

QString DMousePage::assignmentText(const CustomKeyInfo &info) const
{
    const int value = textToInt(info.Value);
    const QString valueText = QString::fromUtf8(info.Value);
    const QString unknown = tr("Unknow");
    switch (textToInt(info.operateType)) {
    case 0:
        return m_keyNames.value(value, unknown);
    case 1: {
        MacroIndexName macro;
        if (m_store) {
            const QString library = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
            m_store->getMacroInfo(library, info.Value, macro);
        }
        QString playMode;
        switch (textToInt(info.mode)) {
        case 1: playMode = tr("Play once"); break;
        case 2: playMode = tr("Play multiple times"); break;
        case 3: playMode = tr("Continous playback on/off"); break;
        case 4: playMode = tr("Play while assigned key is pressed"); break;
        default: break;
        }
        return QString::fromUtf8(macro.name) + QLatin1Char(':') + playMode;
    }
    case 2:
        return keyCombinationText(valueText, m_keyNames);
    case 3:
        switch (value) {
        case 0: return tr("Volume Up");
        case 1: return tr("Volume Down");
        case 2: return tr("Mute");
        case 3: return tr("Play/Pause");
        case 4: return tr("Next track");
        case 5: return tr("Prev track");
        case 6: return tr("Stop");
        case 8: return tr("Player");
        case 9: return tr("Calculator");
        case 10: return tr("Computer");
        case 11: return tr("Browser");
        case 12: return tr("Email");
        default: return unknown;
        }
    case 4:
        switch (value) {
        case 0: return tr("Mouse Left");
        case 1: return tr("Mouse Center");
        case 2: return tr("Mouse Right");
        case 3: return tr("Scroll Up");
        case 4: return tr("Scroll Down");
        case 5: return tr("Forward");
        case 6: return tr("Backward");
        case 7: return tr("Sniper Key");
        default: return unknown;
        }
    case 5:
        return tr("Disable");
    case 6:
        return valueText;
    case 7: {
        // An empty Value names no profile (it would match any empty attribute).
        ProfileInfo profile;
        if (m_store && info.Value[0] != '\0')
            m_store->getConfigInfo(m_profilePath, info.Value, profile);
        return QString::fromUtf8(profile.name);
    }
    case 8:
        return valueText.mid(valueText.lastIndexOf(QLatin1Char('/')) + 1);
    case 9:
        switch (value) {
        case 0: return tr("Close window");
        case 1: return QString();
        case 2: return tr("Show desktop");
        case 3: return tr("Open my computer");
        case 4: return tr("Lock computer");
        case 5: return tr("Copy");
        case 6: return tr("Cut");
        case 7: return tr("Stick");
        case 8: return tr("Find");
        case 9: return tr("New");
        case 10: return tr("Print");
        case 11: return tr("Save");
        default: return unknown;
        }
    default:
        return unknown;
    }
}

void DMousePage::setMouseKeyInfo(int keyCode, CustomKeyInfo info)
{
    m_keyInfo = info;
    const QString text = assignmentText(info);
    const QList<int> codes = buttonKeyCodes();
    for (int i = 0; i < kButtonCount; ++i) {
        if (codes.at(i) != keyCode)
            continue;
        QPushButton *button = m_buttons.at(i);
        // Elided in the font the caption is drawn in (its style sheet's).
        button->ensurePolished();
        button->setText(DDataManager::elideText(button->font(), text, kCaptionElideWidth));
        if (i > 0)
            button->setToolTip(text);
    }
}

void DMousePage::setButtonText(int keyCode, QString text)
{
    const int i = buttonKeyCodes().indexOf(keyCode);
    if (i < 0)
        return;
    m_buttons.at(i)->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
}

int DMousePage::setButtonDefaultText(int keyCode)
{
    const int i = buttonKeyCodes().indexOf(keyCode);
    if (i < 0)
        return -1;
    const QString caption = defaultCaptions().at(i);
    m_buttons.at(i)->setText(caption);
    if (i > 0)
        m_buttons.at(i)->setToolTip(caption);
    return i;
}

int DMousePage::getSupportEnableXY() const
{
    return m_supportEnableXY;
}

void DMousePage::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QString::fromLatin1(kPageSheet)
                      .arg(theme.TextDefaultColor)
                      .arg(theme.TextCheckedColor)
                      .arg(theme.DeviceControlHoverColor)
                      .arg(theme.TextFont));
    m_buttons.at(0)->setStyleSheet(
        QString::fromLatin1(kLeftButtonSheet).arg(theme.DeviceMouseLeftKeyTextColor).arg(theme.TextFont));
    m_frame->setStyleSheet(QString::fromLatin1(kFrameSheet).arg(theme.DeviceMouseBgColor));
}

void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    if (selIndex >= 1 && selIndex < kButtonCount)
        m_buttons.at(selIndex)->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
}
