#pragma once

// The custom-event list: every key of the current software profile that
// carries an assignment, one entry per key captioned with the key's name. A
// click on an entry selects that key on the device page.

#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);

    // Refills the list from the profile's assignments, in file order. Without
    // a store or a path nothing changes; a missing file leaves an empty list.
    void updateCustomEventList(xmlInterface *xml, QString profilePath, int profileIndex,
                               QMap<int, QString> keyNameMap);

    void updateTheme();
    void updataAllUI();

public slots:
    // Shows the empty-list text in place of the list.
    void onCustomEventListIsEmpty();

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    // The profile holds no assigned key.
    void sigCustomEventListIsEmpty();

private:
    void onItemClicked(QListWidgetItem *item);

    QStackedWidget *m_stack = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_tipLabel = nullptr;
};
