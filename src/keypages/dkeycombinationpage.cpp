#include "dkeycombinationpage.h"

#include "keypagestyle.h"
#include "textnumber.h"
#include "ui_dkeycombinationpage.h"

#include <QLineEdit>

namespace {

// The modifier keys 0xE0..0xE7 in the bit order of a keyboard report's
// modifier byte.
constexpr int kFirstModifierKey = 0xE0;
constexpr int kLastModifierKey = 0xE7;
const char *const kModifierKeyNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                         "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

bool isModifierKey(int keyDec)
{
    return keyDec >= kFirstModifierKey && keyDec <= kLastModifierKey;
}

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent) : DKeyCapturePage(parent), ui(new Ui::DKeyCombinationPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    adoptKeyEdit(ui->lineEdit_keyCombination);
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete ui;
}

void DKeyCombinationPage::captureKey(int charDec)
{
    if (!m_isBuildingCombination) {
        // The key after a completed combination starts a new one.
        m_keyNameList.clear();
        m_SpeciaKeyDec = 0;
        m_NormalKeyDec = 0;
    }
    m_isBuildingCombination = true;

    const bool modifier = isModifierKey(charDec);
    if (modifier)
        m_keyEdit->clear();
    if (!modifier) {
        // A combination begins with a modifier.
        if (m_keyNameList.isEmpty()) {
            emit sigSoftKeyboardClickedKeyReset();
            return;
        }
        m_isBuildingCombination = false;
        const auto name = m_keyNameMap.constFind(charDec);
        if (name != m_keyNameMap.constEnd()) {
            m_NormalKeyDec = charDec;
            appendKeyName(*name);
            m_keyNameList.clear();
            emit sigSoftKeyboardClickedKeyReset();
            if (isImmediate())
                saveCustomKeyInfo();
        }
    }
    // At most two modifiers: a third one, or an unnamed key after two, is refused.
    if (m_keyNameList.size() == 2) {
        emit sigResetSoftKeyStatusToDefault(charDec);
        return;
    }
    if (modifier) {
        const int bit = charDec - kFirstModifierKey;
        m_SpeciaKeyDec |= 1 << bit;
        appendKeyName(QString::fromLatin1(kModifierKeyNames[bit]));
    }
}

void DKeyCombinationPage::showNames(const QStringList &names)
{
    const QString text = names.join(QLatin1Char('+'));
    m_keyEdit->setMaxLength(qMax(1, text.length()));
    m_keyEdit->setText(text);
}

void DKeyCombinationPage::appendKeyName(const QString &name)
{
    if (m_keyNameList.contains(name))
        return;
    m_keyNameList.append(name);
    showNames(m_keyNameList);
}

void DKeyCombinationPage::clearKeyText()
{
    m_keyEdit->clear();
    m_keyNameList.clear();
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    m_isBuildingCombination = false;
}

void DKeyCombinationPage::showDefaults()
{
    emit sigSoftKeyboardClickedKeyReset();
    clearKeyText();
}

void DKeyCombinationPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // Shown only, modifiers in bit order: OK stores nothing until a new
    // combination is captured. A value without its key part shows the
    // modifiers alone; only the modifier byte's eight bits are read.
    const QList<QByteArray> parts = QByteArray(info.Value).split(',');
    const int bits = textToInt(parts.value(0).constData()) & 0xFF;
    QStringList names;
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (1 << bit))
            names.append(QString::fromLatin1(kModifierKeyNames[bit]));
    }
    if (parts.size() > 1) {
        const auto name = m_keyNameMap.constFind(textToInt(parts.at(1).constData()));
        if (name != m_keyNameMap.constEnd())
            names.append(*name);
    }
    showNames(names);
    m_keyEdit->setFocus();
}

void DKeyCombinationPage::saveCustomKeyInfo()
{
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0)
        return;
    const QByteArray value = QByteArray::number(m_SpeciaKeyDec) + ',' + QByteArray::number(m_NormalKeyDec);
    // The soft keyboard lets its keys go after each save of the key and its twin.
    QMetaObject::Connection release =
        connect(this, &DKeyPage::sigCustomKeyInfoSaveSuccessful, this, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
    DKeyPage::saveCustomKeyInfo(Combination, value);
    disconnect(release);
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::on_pushButton_OK_clicked()
{
    saveCustomKeyInfo();
}

void DKeyCombinationPage::on_pushButton_Cancel_clicked()
{
    showDefaults();
    clickCancel();
}

void DKeyCombinationPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyCombinationPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageLabelSheet(colors) + keyPageLineEditSheet(colors, colors.DeviceRightBgColor));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
