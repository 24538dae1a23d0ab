#pragma once

// Helpers shared by the store tests: scratch folders, raw file access and a
// compact view of elements for checking structure and attribute order.

#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <memory>

inline QString scratchBase()
{
    const QByteArray env = qgetenv("QARVIX_TEST_TMP");
    const QString base = env.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(env);
    QDir().mkpath(base);
    return base;
}

// A fresh folder per test function.
class ScratchDir
{
public:
    ScratchDir() : dir(scratchBase() + QStringLiteral("/store-XXXXXX")) {}
    bool isValid() const { return dir.isValid(); }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QString root() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline std::unique_ptr<TiXmlDocument> loadDoc(const QString &path)
{
    auto doc = std::make_unique<TiXmlDocument>();
    if (!doc->LoadFile(QFile::encodeName(path).constData()))
        return nullptr;
    return doc;
}

// The element reached from the root by steps such as "config#1", "macro",
// "item#2" ("name#n": the n-th child of that name, from 0; "*#n": the n-th
// child element of any name).
inline const TiXmlElement *elementAt(const TiXmlDocument &doc, const QString &steps)
{
    const TiXmlElement *e = doc.RootElement();
    for (const QString &step : steps.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!e)
            return nullptr;
        const QStringList parts = step.split(QLatin1Char('#'));
        const QByteArray name = parts[0].toUtf8();
        int n = parts.size() > 1 ? parts[1].toInt() : 0;
        const bool any = name == "*";
        const TiXmlElement *c = any ? e->FirstChildElement() : e->FirstChildElement(name.constData());
        while (c && n > 0) {
            c = any ? c->NextSiblingElement() : c->NextSiblingElement(name.constData());
            --n;
        }
        e = c;
    }
    return e;
}

// "name=value name=value ..." in attribute order; "<none>" for no element.
inline QString attributesOf(const TiXmlElement *e)
{
    if (!e)
        return QStringLiteral("<none>");
    QStringList out;
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
        out << QString::fromUtf8(a->Name()) + QLatin1Char('=') + QString::fromUtf8(a->Value());
    return out.join(QLatin1Char(' '));
}

inline QString attributesAt(const QString &path, const QString &steps)
{
    auto doc = loadDoc(path);
    return doc ? attributesOf(elementAt(*doc, steps)) : QStringLiteral("<unreadable>");
}

// The names of an element's child elements, comma-separated.
inline QString childNamesAt(const QString &path, const QString &steps)
{
    auto doc = loadDoc(path);
    const TiXmlElement *e = doc ? elementAt(*doc, steps) : nullptr;
    if (!e)
        return QStringLiteral("<none>");
    QStringList out;
    for (const TiXmlElement *c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        out << QString::fromUtf8(c->Value());
    return out.join(QLatin1Char(','));
}

inline MacroStepInfo makeStep(const char *mark, const char *delay, const char *type,
                              const char *keyCode, const char *codeName, const char *explain)
{
    MacroStepInfo s;
    setFixedText(s.mark, mark);
    setFixedText(s.delay, delay);
    setFixedText(s.type, type);
    setFixedText(s.keyCode, keyCode);
    setFixedText(s.codeName, codeName);
    setFixedText(s.operateExplain, explain);
    return s;
}
