/*
 * Turns one mouse button's stored assignment into the 0x47 reports that set it on the mouse.
 * encodeMouseKeyData reads the operate type, finds the device's button number, then checks the
 * Value and builds the data for that type. The single-report types meet again at its end, while a
 * macro goes through keyDataMacro, which returns its own list of packets. The record fields are
 * fixed-width text, so they pass through keyDataField and keyDataNumber before use. Nothing is
 * kept between calls; a refusal travels back as a text in error, with no reports beside it.
 */
#include "protocol/mousekeydata.h"

#include "xmlrecords.h"

#include <cstring>

namespace protocol {

namespace {

using KeyData = MouseKeyDataReport;

// The mouse function Value of the sniper key (mouse records only).
constexpr int kMouseFunctionSniper = 7;

// The text of a fixed-width record field, up to its NUL and never past the
// field's end.
template<size_t N>
QByteArray keyDataField(const char (&field)[N])
{
    // A field filled to its last character has no NUL, so the length is bounded by N. Blanks are
    // kept here; keyDataNumber trims them itself.
    return QByteArray(field, int(strnlen(field, N)));
}

// A whole decimal number: blanks around it, an optional "-" and 1 to 9
// digits, nothing else.
bool keyDataNumber(const QByteArray &text, int *value)
{
    const QByteArray t = text.trimmed();
    const int start = t.startsWith('-') ? 1 : 0;
    const int digits = t.size() - start;
    // Nine digits end at 999999999, which fits an int, so the sum below cannot overflow. An empty
    // or blank field has 0 digits and fails here, and on every failure the caller's value stays as
    // it was.
    if (digits < 1 || digits > 9)
        return false;
    int v = 0;
    for (int i = start; i < t.size(); ++i) {
        if (t.at(i) < '0' || t.at(i) > '9')
            return false;
        v = v * 10 + (t.at(i) - '0');
    }
    *value = start ? -v : v;
    return true;
}

// A combination's Value: exactly two numbers joined by ",".
bool keyDataCombination(const QByteArray &value, int *modifiers, int *keyCode)
{
    // An empty Value splits into a single part and so fails the size test. When only the second
    // number is bad, modifiers has already been written, so the outputs count only after a true
    // result.
    const QList<QByteArray> parts = value.split(',');
    return parts.size() == 2 && keyDataNumber(parts.at(0), modifiers) && keyDataNumber(parts.at(1), keyCode);
}

// The modifier bits 0 to 7 that are set, lowest first.
QList<int> keyDataModifierBits(int modifiers)
{
    QList<int> bits;
    // Bits above 7 are passed over: 5 gives 0 and 2, while 256 gives an empty list.
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            bits.append(bit);
    }
    return bits;
}

// A report whose data bytes are given; the rest 0.
QByteArray keyDataReport(int button, int offset, int length, const QByteArray &data)
{
    unsigned char r[HidReport::Size];
    // The length byte is passed separately because it need not match the data: a single report
    // announces 0x3A bytes but may hold only nine.
    KeyData{button, offset, length, data}.encode(r);
    return QByteArray(reinterpret_cast<const char *>(r), HidReport::Size);
}

// The data of a single report: the class, the kind, six bytes 0, the codes.
QByteArray keyDataSingle(unsigned char functionClass, unsigned char kind, std::initializer_list<int> codes)
{
    // CodeByte - DataByte is 8, so the codes start at index 8. A remap to key code 4 gives 03 02,
    // six bytes 00, then 04. Codes are cut to a byte when appended, so callers check their range
    // first.
    QByteArray data(KeyData::CodeByte - KeyData::DataByte, '\0');
    data[0] = char(functionClass);
    data[KeyData::KindByte - KeyData::DataByte] = char(kind);
    for (int code : codes)
        data.append(char(code));
    return data;
}

QString keyDataKeyCodeError(int keyCode)
{
    return QStringLiteral("Key code %1 cannot be sent to the mouse: it does not fit in one byte").arg(keyCode);
}

// The four bytes of a macro step, or the reason it cannot be sent.
QString keyDataStep(const MacroStepInfo &step, int number, QByteArray *bytes)
{
    const QByteArray type = keyDataField(step.type);
    const QByteArray keyCode = keyDataField(step.keyCode);
    int code = 0;
    unsigned char flags = 0;
    // The type is searched for a word, not compared whole, and "key" is tried first, so a text
    // holding both words counts as a key step.
    if (type.contains("key")) {
        if (!keyDataNumber(keyCode, &code))
            return QStringLiteral("Step %1 of the macro has no key code").arg(number);
        if (code < 0 || code > 255)
            return keyDataKeyCodeError(code);
    } else if (type.contains("mouse")) {
        // Both numbers of a pair give the same button code. Press or release is not taken from the
        // number but from operateExplain below.
        if (keyCode == "513" || keyCode == "514")
            code = 1;
        else if (keyCode == "516" || keyCode == "517")
            code = 2;
        else if (keyCode == "519" || keyCode == "520")
            code = 4;
        else
            return QStringLiteral("Step %1 of the macro is a mouse step of no left, right or middle button")
                .arg(number);
        flags |= KeyData::StepMouse;
    } else {
        return QStringLiteral("Step %1 of the macro is neither a key nor a mouse step").arg(number);
    }
    if (keyDataField(step.operateExplain) == "down")
        flags |= KeyData::StepDown;
    int delay = 0;
    if (!keyDataNumber(keyDataField(step.delay), &delay) || delay < 0 || delay > 0xFFFF)
        return QStringLiteral("Step %1 of the macro has a delay that is not 0 to 65535 ms").arg(number);
    // Bytes are appended only after every check has passed, so a refused step leaves no partial
    // entry. A left button press with a delay of 300 ms (0x012C) becomes 01 11 01 2C.
    bytes->append(char(code));
    bytes->append(char(flags));
    bytes->append(char((delay >> 8) & 0xFF));
    bytes->append(char(delay & 0xFF));
    return QString();
}

QString keyDataMacro(int button, const CustomKeyInfo &record, const QList<MacroStepInfo> &steps,
                     QList<QByteArray> *reports)
{
    // The limit keeps the step bytes at 50 * 4 = 200, which fits both the header's one-byte count
    // and the four packets.
    if (steps.size() > KeyData::MaxSteps)
        return QStringLiteral("The macro has %1 steps; the mouse takes at most %2")
            .arg(steps.size())
            .arg(KeyData::MaxSteps);
    int mode = 0;
    if (!keyDataNumber(keyDataField(record.mode), &mode) || mode < 1 || mode > 4)
        return QStringLiteral("The macro's play mode is not 1 to 4");
    int repeat = 0;
    if (!keyDataNumber(keyDataField(record.repeatNum), &repeat) || repeat < 0 || repeat > 255)
        return QStringLiteral("The macro's repeat count is not 0 to 255");
    // All steps are converted before the first packet is made, so a bad step near the end still
    // leaves reports untouched.
    QByteArray stepBytes;
    for (int i = 0; i < steps.size(); ++i) {
        const QString error = keyDataStep(steps.at(i), i + 1, &stepBytes);
        if (!error.isEmpty())
            return error;
    }

    QByteArray first(1, char(KeyData::ClassMacro));
    // The play mode is sent counted from 0 and the third byte is the number of step bytes, not of
    // steps: mode 1 with 13 steps and repeat 2 gives 00 00 34 00 02 00 00.
    const char header[KeyData::HeaderLength] = {char(mode - 1), 0, char(stepBytes.size()), 0, char(repeat), 0, 0};
    first.append(header, KeyData::HeaderLength);
    int taken = 0;
    for (int packet = 0; packet < KeyData::MaxPackets; ++packet) {
        // Packet 0 is sent even for a macro without steps, since it carries the header. Later
        // packets go only while bytes are left: 12 steps (48 bytes) fill packet 0 alone, and a
        // 13th puts 4 bytes into packet 1 at offset 56. With 50 steps the last packet takes the
        // remaining 56 bytes.
        if (packet > 0 && taken == stepBytes.size())
            break;
        const QByteArray part = stepBytes.mid(taken, KeyData::PacketStepBytes[packet]);
        taken += part.size();
        const QByteArray data = packet == 0 ? first + part : part;
        reports->append(keyDataReport(button, KeyData::PacketOffsets[packet], data.size(), data));
    }
    reports->append(keyDataReport(button, KeyData::EndOfMacroOffset, KeyData::SingleLength,
                                  QByteArray(1, char(KeyData::ClassMacro))));
    return QString();
}

} // namespace

int mouseKeyButtonNumber(int buttonIndex)
{
    // Indexes 2 and 6 share number 2, and 3 and 7 share 3, so a number does not lead back to one
    // index. 0 is a valid number (index 5), so callers must test for a negative result, not for 0.
    static const int numbers[8] = {0xFF, 4, 2, 3, 1, 0, 2, 3};
    return buttonIndex >= 0 && buttonIndex < 8 ? numbers[buttonIndex] : -1;
}

OnboardCombination onboardCombinationKeys(const CustomKeyInfo &info)
{
    int modifiers = 0;
    int keyCode = 0;
    if (!keyDataCombination(keyDataField(info.Value), &modifiers, &keyCode))
        return OnboardCombination();
    // Value "5,4" has bits 0 and 2 set and gives 0xE0, 0xE2 and key code 4. With "7,4" the result
    // is the same, because the middle bit is dropped; encodeMouseKeyData therefore refuses more
    // than two modifiers beforehand. The key code is not range checked here.
    const QList<int> bits = keyDataModifierBits(modifiers);
    OnboardCombination c;
    c.firstModifier = bits.size() > 0 ? 0xE0 + bits.at(0) : 0;
    // Every further bit overwrites the second, so it ends as the highest.
    c.secondModifier = bits.size() > 1 ? 0xE0 + bits.last() : 0;
    c.keyCode = keyCode;
    return c;
}

int onboardMultimediaCode(const CustomKeyInfo &info)
{
    // No entry is 0, so a result of 0 can only mean an unreadable or out-of-range Value.
    static const int codes[16] = {16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33};
    int index = -1;
    if (!keyDataNumber(keyDataField(info.Value), &index) || index < 0 || index > 15)
        return 0;
    return codes[index];
}

int onboardMouseCode(const CustomKeyInfo &info)
{
    // Values 0 and 3 both give code 1, so a caller must tell button from wheel by the Value
    // itself. Value 7 lies outside the table and gives 0, which encodeMouseKeyData accepts for the
    // sniper key.
    static const int codes[7] = {1, 4, 2, 1, 0xFF, 8, 16};
    int index = -1;
    if (!keyDataNumber(keyDataField(info.Value), &index) || index < 0 || index > 6)
        return 0;
    return codes[index];
}

MouseKeyDataReports encodeMouseKeyData(int buttonIndex, const CustomKeyInfo &record,
                                       const QList<MacroStepInfo> &macroSteps)
{
    MouseKeyDataReports out;
    int operateType = -1;
    // This test comes before the button lookup, so a type that is not sent gives an empty result
    // without an error even for an unknown button.
    if (!keyDataNumber(keyDataField(record.operateType), &operateType) || operateType < 0 || operateType > 5)
        return out;
    out.isMacro = operateType == 1;
    const int button = mouseKeyButtonNumber(buttonIndex);
    if (button < 0) {
        out.error = QStringLiteral("Mouse button %1 has no button number on the mouse").arg(buttonIndex);
        return out;
    }
    const QByteArray value = keyDataField(record.Value);
    QByteArray data;
    switch (operateType) {
    case 0: {
        int keyCode = 0;
        if (!keyDataNumber(value, &keyCode)) {
            out.error = QStringLiteral("The remap target \"%1\" is not a key code").arg(QString::fromUtf8(value));
            return out;
        }
        if (keyCode < 0 || keyCode > 255) {
            out.error = keyDataKeyCodeError(keyCode);
            return out;
        }
        data = keyDataSingle(KeyData::ClassKey, KeyData::KindKey, {keyCode});
        break;
    }
    // A macro makes several reports with offsets of their own, so it returns here instead of
    // joining the single report at the end.
    case 1:
        out.error = keyDataMacro(button, record, macroSteps, &out.reports);
        if (!out.ok())
            out.reports.clear();
        return out;
    case 2: {
        int modifiers = 0;
        int keyCode = 0;
        if (!keyDataCombination(value, &modifiers, &keyCode)) {
            out.error = QStringLiteral("The key combination \"%1\" is not a modifier number and a key code")
                            .arg(QString::fromUtf8(value));
            return out;
        }
        if (modifiers < 0 || modifiers > 255) {
            out.error = QStringLiteral("The key combination's modifier number %1 is not 0 to 255").arg(modifiers);
            return out;
        }
        // onboardCombinationKeys can return only two modifiers, and with none it would give 0 as
        // the first, so both cases are refused before it is called.
        const int count = keyDataModifierBits(modifiers).size();
        if (count == 0 || count > 2) {
            out.error = QStringLiteral("The key combination holds %1 modifier keys; the mouse takes one or two")
                            .arg(count);
            return out;
        }
        if (keyCode < 0 || keyCode > 255) {
            out.error = keyDataKeyCodeError(keyCode);
            return out;
        }
        // This parses the same Value a second time; the checks above guarantee that it succeeds
        // and that each code fits in a byte.
        const OnboardCombination c = onboardCombinationKeys(record);
        data = c.secondModifier != 0
                   ? keyDataSingle(KeyData::ClassCombination, KeyData::KindTwoModifiers,
                                   {c.firstModifier, c.secondModifier, c.keyCode})
                   : keyDataSingle(KeyData::ClassCombination, KeyData::KindKey, {c.firstModifier, c.keyCode});
        break;
    }
    case 3: {
        const int code = onboardMultimediaCode(record);
        if (code == 0) {
            out.error = QStringLiteral("The multimedia function \"%1\" is unknown").arg(QString::fromUtf8(value));
            return out;
        }
        data = keyDataSingle(KeyData::ClassKey, KeyData::KindMultimedia, {code});
        break;
    }
    case 4: {
        const int code = onboardMouseCode(record);
        // An unreadable Value leaves index at -1, which is neither the sniper key nor a scroll
        // function, so it ends in the error below.
        int index = -1;
        keyDataNumber(value, &index);
        // The sniper key has no device code of its own: the mouse gets the
        // mouse-button class with code 0, as the on-board conversion gives.
        if (code == 0 && index != kMouseFunctionSniper) {
            out.error = QStringLiteral("The mouse function \"%1\" is unknown").arg(QString::fromUtf8(value));
            return out;
        }
        // The wheel functions go out under the key class: Value 4 gives 03 01, six bytes 00, then
        // FF. Value 0 has the same code as Value 3 and differs only in class and kind.
        const bool scroll = index == 3 || index == 4;
        data = scroll ? keyDataSingle(KeyData::ClassKey, KeyData::KindScroll, {code})
                      : keyDataSingle(KeyData::ClassMouse, KeyData::KindMouseButton, {code});
        break;
    }
    // Only 5 gets here, as the range test at the top has turned away everything outside 0 to 5.
    // The nine bytes match the size of a single report with one code.
    default: // 5: disabled
        data = QByteArray(9, '\0');
        data[0] = char(KeyData::ClassDisable);
        break;
    }
    out.reports.append(keyDataReport(button, 0, KeyData::SingleLength, data));
    return out;
}

} // namespace protocol
