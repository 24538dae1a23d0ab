// Captions of the keys of the on-board page: the text that describes the
// record in m_onboardKeyInfo, one operation per key function. Texts the
// custom-event list words the same way come from the shared tables of
// assignmenttexts.h, translated in this page's context.

#include "ddevicepage.h"

#include "assignmenttexts.h"
#include "keycombinationtext.h"
#include "textnumber.h"

#include <iterator>

namespace {

// The caption texts[index] in the page's context; "Unknow" when the list has
// no text at index.
template<size_t N>
QString onboardCaptionAt(const char *const (&texts)[N], int index)
{
    // The index comes from text in the key record, so both ends are checked before the array is
    // read. With the two brightness texts N is 2: 0 and 1 pass, while -1 or 2 gives "Unknow".
    if (index < 0 || index >= static_cast<int>(N))
        return DDevicePage::tr("Unknow");
    // The tables hold untranslated literals that QT_TR_NOOP only marks for translation;
    // translating at lookup lets the caption follow the language installed at the time of the
    // call.
    return DDevicePage::tr(texts[index]);
}

} // namespace

// Looks the text up by the record's mode, not by its Value as most captions here do. An empty
// optional from the shared table becomes "Unknow".
QString DDevicePage::describeMacro() const
{
    return macroPlayModeText(AssignmentTextFamily::Caption, textToInt(m_onboardKeyInfo.mode))
        .value_or(tr("Unknow"));
}

// Has no "Unknow" fallback of its own: whatever keyCombinationText makes of the stored text and
// the key name map is the caption.
QString DDevicePage::describeCombination() const
{
    return keyCombinationText(QString::fromUtf8(m_onboardKeyInfo.Value), m_keyNameMap);
}

QString DDevicePage::describeMultimedia() const
{
    return multimediaText(AssignmentTextFamily::Caption, textToInt(m_onboardKeyInfo.Value))
        .value_or(tr("Unknow"));
}

QString DDevicePage::describeMouse() const
{
    return mouseFunctionText(AssignmentTextFamily::Caption, textToInt(m_onboardKeyInfo.Value))
        .value_or(tr("Unknow"));
}

// Needs both fields: mode is passed as a number, Value as the raw text.
QString DDevicePage::describeSpecialFunction() const
{
    return keyboardFunctionText(textToInt(m_onboardKeyInfo.mode), m_onboardKeyInfo.Value).value_or(tr("Unknow"));
}

QString DDevicePage::describeLightEffect() const
{
    // The position in the list is the stored Value, so 3 gives "Static" and 4 gives "Unknow".
    // Reordering the texts would change the captions of records already stored.
    static const char *const texts[] = {QT_TR_NOOP("Overall light"), QT_TR_NOOP("Interaction light"),
                                        QT_TR_NOOP("All light"), QT_TR_NOOP("Static")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

QString DDevicePage::describeLightBrightness() const
{
    static const char *const texts[] = {QT_TR_NOOP("Brightness +"), QT_TR_NOOP("Brightness -")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

QString DDevicePage::describeLightSpeed() const
{
    static const char *const texts[] = {QT_TR_NOOP("Speed +"), QT_TR_NOOP("Speed -")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

QString DDevicePage::describeLightDirection() const
{
    static const char *const texts[] = {QT_TR_NOOP("Direction +1"), QT_TR_NOOP("Direction -1"),
                                        QT_TR_NOOP("Direction Loop")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

QString DDevicePage::describeLightColor() const
{
    static const char *const texts[] = {QT_TR_NOOP("Into full color"), QT_TR_NOOP("Top color changed"),
                                        QT_TR_NOOP("Bottom color changed")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

QString DDevicePage::describeCustomLight() const
{
    static const char *const texts[] = {QT_TR_NOOP("Custom 1"), QT_TR_NOOP("Custom 2")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

// Mode is decided first, and Value counts only under mode 0: mode 0 with Value 1 gives "Close back
// light", mode 1 gives "Stop back light" whatever Value holds.
QString DDevicePage::describeLightClose() const
{
    switch (textToInt(m_onboardKeyInfo.mode)) {
    case 0: {
        static const char *const texts[] = {QT_TR_NOOP("Close all"), QT_TR_NOOP("Close back light")};
        return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
    }
    case 1:
        return tr("Stop back light");
    default:
        return tr("Unknow");
    }
}

QString DDevicePage::describeSideLightEffect() const
{
    // One text shorter than the list in describeLightEffect: Value 3 is "Unknow" here.
    static const char *const texts[] = {QT_TR_NOOP("Overall light"), QT_TR_NOOP("Interaction light"),
                                        QT_TR_NOOP("All light")};
    return onboardCaptionAt(texts, textToInt(m_onboardKeyInfo.Value));
}

// Shares the caption of the main light, so a change of wording there shows here too.
QString DDevicePage::describeSideLightBrightness() const
{
    return describeLightBrightness();
}

QString DDevicePage::describeSideLightSpeed() const
{
    return describeLightSpeed();
}

QString DDevicePage::describeSideLightColor() const
{
    return describeLightColor();
}

// Mode alone picks the caption; Value is not read.
QString DDevicePage::describeSideLightClose() const
{
    switch (textToInt(m_onboardKeyInfo.mode)) {
    case 0:
        return tr("Close side light");
    case 1:
        return tr("Stop side light");
    default:
        return tr("Unknow");
    }
}
