/*
 * Makes one forward pass over the XML, carrying the latest context name and a half-filled message
 * from element to element. The translation element completes a message, so one without it yields
 * no entry, and source and comment count only when they come before it. The error string is
 * written only on failure, and messages read before an XML error are still returned.
 */
#pragma once

// Reads a translation source file (.ts): one entry per message, with its
// context, source text, disambiguation, translation and whether it is
// finished.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace testsupport {

struct TsMessage
{
    QString context, source, comment, translation;
    bool finished = false;
};

inline QList<TsMessage> readTs(const QString &path, QString *error)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("context")) {
            context.clear();
        } else if (tag == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            current = TsMessage();
            current.context = context;
        } else if (tag == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (tag == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (tag == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Read before the text, because readElementText() moves the reader past the start tag.
            // Any type value, such as "unfinished", leaves finished false.
            current.finished = type.isEmpty();
            // A child element in here raises a reader error, which ends the loop after this
            // message is appended.
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

} // namespace testsupport
