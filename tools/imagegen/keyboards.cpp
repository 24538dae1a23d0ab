/*
 * Builds one picture per keyboard found in an XML device list, drawn from the key boxes in that
 * keyboard's JSON layout file. The list gives the name and the picture size, and the name leads to
 * the layout. All files are read up front, while the drawing is left to a function stored in each
 * picture. The first file that cannot be read or parsed ends the run with an error text and an
 * empty list.
 */
#include "keyboards.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QRect>
#include <QXmlStreamReader>

namespace {

// One keyboard entry of the device list. The name is also part of the layout's and the picture's
// file names, so it must match the layout file exactly.
struct KeyboardModel
{
    QString name;
    QSize size;
};

// Keyboards of the device list with their picture sizes.
QList<KeyboardModel> listedKeyboards(const QString &path, QString *error)
{
    QList<KeyboardModel> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("item"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QLatin1String("hidType")) != QLatin1String("keyboard"))
            continue;
        // A missing or non-numeric size attribute reads as 0 here and is not reported.
        out << KeyboardModel{a.value(QLatin1String("hidName")).toString(),
                             QSize(a.value(QLatin1String("SizeWidth")).toInt(),
                                   a.value(QLatin1String("SizeHeight")).toInt())};
    }
    // A parse error also ends the loop above, so the list may hold the items read before it; the
    // caller drops them when the error text is set.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// Missing or non-numeric members read as 0, so an entry without a size gives an empty box, which
// readLayout filters out.
QRect boxOf(const QJsonObject &entry)
{
    return QRect(entry.value(QLatin1String("PosX")).toInt(), entry.value(QLatin1String("PosY")).toInt(),
                 entry.value(QLatin1String("Width")).toInt(), entry.value(QLatin1String("Height")).toInt());
}

// The boxes of one layout in picture pixels: paintKeyboard uses them unscaled, so the layout and
// the listed size must share one scale.
struct Drawing
{
    QList<QRect> keys;
    QList<QRect> sideSegments;
};

// Key and side-segment boxes of a layout file; placeholders (no size) and
// spare side entries are left out.
bool readLayout(const QString &path, Drawing *drawing, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = path + QStringLiteral(": ") + parseError.errorString();
        return false;
    }
    const QJsonObject root = doc.object();
    for (int row = 1; row <= 6; ++row) {
        // Reads EveryKeyInfo_Row01 to EveryKeyInfo_Row06; an absent row yields an empty array and
        // adds no keys.
        for (const QJsonValue &value : root.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)).toArray()) {
            const QRect box = boxOf(value.toObject());
            if (box.width() > 0 && box.height() > 0)
                drawing->keys << box;
        }
    }
    // The side row is read only if the layout declares side lights with the number 1; a missing
    // member counts as none.
    const bool sideLights = root.value(QLatin1String("Keyboard")).toObject().value(QLatin1String("sideLightHave")).toInt() == 1;
    if (sideLights) {
        for (const QJsonValue &value : root.value(QLatin1String("EveryKeyInfo_Row00")).toArray()) {
            const QJsonObject entry = value.toObject();
            const QRect box = boxOf(entry);
            if (entry.value(QLatin1String("validStatus")).toInt() == 1 && box.width() > 0 && box.height() > 0)
                drawing->sideSegments << box;
        }
    }
    return true;
}

// A one-pixel line along the inside of a whole-pixel rectangle.
void outline(QPainter &p, const QRect &r, const QColor &color, qreal radius)
{
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the pen on the edge pixels: for a box 10 wide at 0 the line
    // runs from 0.5 to 9.5 and covers pixels 0 and 9.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Paints from back to front, each layer over the last: shell, well, side segments, keys. The
// outline helper leaves its own pen and an empty brush behind, so each fill sets both again.
void paintKeyboard(QPainter &p, const QSize &size, const Drawing &drawing)
{
    // The case: a dark shell with a lighter rim and a darker lower edge.
    const QRect shell(QPoint(0, 0), size);
    QLinearGradient body(0, 0, 0, size.height());
    body.setColorAt(0, QColor(44, 44, 48));
    body.setColorAt(1, QColor(27, 27, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(shell, 12, 12);
    outline(p, shell, QColor(84, 84, 90), 12);
    outline(p, shell.adjusted(1, 1, -1, -1), QColor(20, 20, 22, 160), 11);

    // The well the keys sit in.
    QRect well;
    // Uniting with a null rectangle returns the other one, so the well starts as the first key and
    // grows to enclose them all; without keys it stays null and is skipped.
    for (const QRect &key : drawing.keys)
        well = well.united(key);
    if (!well.isNull()) {
        well.adjust(-4, -4, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(17, 17, 19));
        p.drawRoundedRect(well, 4, 4);
        outline(p, well, QColor(10, 10, 11), 4);
    }

    // The side-light diffusers, unlit.
    for (const QRect &segment : drawing.sideSegments) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(58, 58, 64));
        p.drawRect(segment);
    }

    // Each key: a skirt with a crisp rim and the cap's top face inset,
    // lighter towards its upper edge.
    for (const QRect &key : drawing.keys) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 45));
        p.drawRoundedRect(key, 3, 3);
        outline(p, key, QColor(74, 74, 82), 3);
        // The larger bottom inset leaves more of the skirt showing below the face: a 40 x 40 key
        // gets a 34 x 32 face. A key up to 6 wide or 8 high has no room for one and keeps only its
        // skirt.
        const QRect top = key.adjusted(3, 2, -3, -6);
        if (top.width() <= 0 || top.height() <= 0)
            continue;
        // The bottom of a QRect is its last pixel row, so 1 is added to end the gradient at the
        // true lower edge.
        QLinearGradient face(0, top.top(), 0, top.bottom() + 1);
        face.setColorAt(0, QColor(66, 66, 73));
        face.setColorAt(1, QColor(55, 55, 61));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRoundedRect(top, 2, 2);
    }
}

} // namespace

QList<Picture> keyboardPictures(const QString &imagesDir, QString *error)
{
    QList<Picture> list;
    // Cleared first because the check below takes any text in it as a failure of the list reader.
    error->clear();
    const QList<KeyboardModel> models
        = listedKeyboards(imagesDir + QStringLiteral("/configDir/hidList.xml"), error);
    if (!error->isEmpty())
        return {};
    for (const KeyboardModel &model : models) {
        Drawing drawing;
        const QString layout = imagesDir + QStringLiteral("/configDir/KeyInfo_") + model.name + QStringLiteral(".config");
        if (!readLayout(layout, &drawing, error))
            return {};
        const QSize size = model.size;
        // The size and the boxes are captured by value, since the painter is called after these
        // loop variables are gone.
        list << Picture{QStringLiteral("hidImages/Keyboard_") + model.name + QStringLiteral(".png"), size, false,
                        [size, drawing](QPainter &p) { paintKeyboard(p, size, drawing); }};
    }
    return list;
}
