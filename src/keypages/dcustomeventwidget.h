#pragma once

// The custom-event list itself: one row per assigned key of a software
// profile, placed left to right and wrapped into further lines. Built anew
// by the list page at every refresh.

#include "xmlrecords.h"

#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;
class xmlInterface;

namespace Ui {
class DCustomEventWidget;
}

class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    // Adds a row for every key of the profile (configuration profileIndex of
    // the file) that has a record, in file order. A missing file adds
    // nothing; a profile without keys emits sigCustomEventListIsEmpty.
    void loadCustomEventList(xmlInterface *xml, QString profilePath, int profileIndex,
                             QMap<int, QString> keyNameMap);
    void addCustomEventItem(CustomKeyInfo info);

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    Ui::DCustomEventWidget *ui = nullptr;
    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_keyNameMap;
    QString m_profileName;
};
