#pragma once

// The custom-event list page: every key of the current software profile
// that carries an assignment, one row per key with its caption and a text
// describing its function, or the text "No custom features added" when the
// profile has none. A click on a row selects that key on the device page.

#include <QMap>
#include <QString>
#include <QWidget>

class DCustomEventWidget;
class QVBoxLayout;
class xmlInterface;

namespace Ui {
class DCustomEventListPage;
}

class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Shows the list state and builds a new list from the profile's
    // assignments (configuration profileIndex of the file), replacing the
    // previous one. Without a store or a path nothing changes.
    void updateCustomEventList(xmlInterface *xml, QString profilePath, int profileIndex,
                               QMap<int, QString> keyNameMap);
    // Re-applies the form's texts in the current language.
    void updataAllUI();
    // Restyles the page from the current theme (the rows take their colours
    // when the list is next built).
    void updateTheme();

public slots:
    // Shows the empty-list text in place of the list.
    void onCustomEventListIsEmpty();

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

private:
    Ui::DCustomEventListPage *ui = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    // The list of the last refresh; the page alone destroys it.
    DCustomEventWidget *m_eventWidget = nullptr;
};
