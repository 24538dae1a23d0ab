// Writes the made-up firmware images and their resource collection file:
//   qarvix_firmwareimages --out DIR
// DIR/firmwareimages.qrc lists the built-in images under
// ":/images/UpdateHex/" and the test variants under ":/firmwaretest/".
// A file whose content is unchanged is not rewritten.

#include "firmwareimagegen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

// Comparing first keeps the timestamp of an unchanged file, so build steps that depend on it need
// not run again. A missing file fails to open and is written, even when its content is empty.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fprintf(stderr, "usage: qarvix_firmwareimages --out DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(dir.absolutePath()))
        return 1;

    // QMap iterates in key order, so the same images give the same collection text on every run
    // and the comparison in writeIfChanged can match.
    QMap<QString, QStringList> byPrefix;
    for (const firmwaregen::GeneratedFile &f : firmwaregen::generatedFiles()) {
        // /images/UpdateHex becomes the folder images_UpdateHex. One folder per prefix keeps the
        // LCD images apart, which share a file name; the alias keeps the plain name in the
        // resource.
        const QString relative = f.prefix.mid(1).replace(QLatin1Char('/'), QLatin1Char('_')) + QLatin1Char('/') + f.name;
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        if (!writeIfChanged(dir.filePath(relative), f.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(relative)));
            return 1;
        }
        byPrefix[f.prefix].append(QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(f.name, relative));
    }
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n";
    for (auto it = byPrefix.cbegin(); it != byPrefix.cend(); ++it)
        qrc += "<qresource prefix=\"" + it.key().toUtf8() + "\">\n" + it.value().join(QString()).toUtf8()
               + "</qresource>\n";
    qrc += "</RCC>\n";
    // Written last, so the collection is not updated when an image could not be written.
    return writeIfChanged(dir.filePath(QStringLiteral("firmwareimages.qrc")), qrc) ? 0 : 1;
}
