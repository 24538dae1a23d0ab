#pragma once

// The hover card of the keyboard view: the key's caption, the kind of its
// assignment and the assigned value in words, read from the profile file.

#include "xmlrecords.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class xmlInterface;

class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardKeyTool(QWidget *parent = nullptr);

    void setProfileContext(const char *profilePath, const char *secondPath, xmlInterface *store, int profileIndex,
                           QMap<int, QString> keyNames);
    // Applied to the title and detail labels.
    void setLabelStyleSheet(const QString &styleSheet);
    void showKeyInfo(const QString &hidName, int keyCode, const QString &caption);

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QMap<int, QString> m_keyNames;
    CustomKeyInfo m_keyInfo;
    char m_profilePath[256] = {};
    char m_secondPath[256] = {};
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
};
