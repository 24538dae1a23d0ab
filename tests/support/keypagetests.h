#pragma once

// What the key-page tests share: the stored items of a profile in a short
// text form, a page's named widgets, and a fresh copy of the keyboard
// profile fixture.

#include "xmlinterface.h"
#include "xmlrecords.h"

#include <QAbstractButton>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace keypagetest {

// The items of configuration 1 in file order, as
// "keyCode:operateType:repeatNum:mode:Value", or "keyCode:operateType:Value"
// when withModes is false.
inline QStringList itemsOf(xmlInterface &xml, const QString &path, bool withModes = true)
{
    QStringList codes;
    xml.getCustomKeyCodeList(path, "1", codes);
    QStringList items;
    for (const QString &code : codes) {
        CustomKeyInfo info;
        xml.getCustomKeyInfo(path, "1", code.toUtf8(), info);
        QStringList fields{code, QString::fromUtf8(info.operateType)};
        if (withModes)
            fields << QString::fromUtf8(info.repeatNum) << QString::fromUtf8(info.mode);
        fields << QString::fromUtf8(info.Value);
        items.append(fields.join(QLatin1Char(':')));
    }
    return items;
}

// A page's widget of that name; the test stops when there is none.
template<class T>
T *namedChild(QWidget &page, const QString &name)
{
    T *w = page.findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

inline void clickNamed(QWidget &page, const QString &name)
{
    namedChild<QAbstractButton>(page, name)->click();
}

#ifdef QARVIX_FIXTURES_DIR
// Replaces path with a writable copy of the keyboard profile fixture.
inline bool copyKeyboardProfile(const QString &path)
{
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(QARVIX_FIXTURES_DIR "/profiles/keyboard.xml"), path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}
#endif

} // namespace keypagetest
