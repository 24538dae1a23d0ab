#include "macronames.h"

#include <QDir>
#include <QFileInfo>

bool looksLikeMacroIndex(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString macroExportBaseName(const QString &name)
{
    QString base = name;
    for (QChar &c : base) {
        // Other_Control: the C0 codes, DEL and the C1 codes.
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

namespace {

// The path with links resolved when it exists, else only made absolute and
// clean.
QString programFolderResolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool isProgramFilesFolder(const QString &folder, const QString &libraryPath)
{
    if (folder.isEmpty() || libraryPath.isEmpty())
        return false;
    const QString kept = programFolderResolvedPath(QFileInfo(libraryPath).absolutePath());
    const QString chosen = programFolderResolvedPath(folder);
    return chosen == kept || chosen.startsWith(kept.endsWith(QLatin1Char('/')) ? kept : kept + QLatin1Char('/'));
}
