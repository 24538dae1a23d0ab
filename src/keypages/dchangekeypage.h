#pragma once

// Key page that remaps a key to another key. The target key is captured by
// the device page (physical key or soft keyboard) and handed in through
// setCapturedKey while the page's key field has the focus.

#include "dkeypage.h"

#include <QMap>
#include <QString>

class QLineEdit;

class DChangeKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    // Key code to key name; only keys named here can be captured.
    void setKeyNameMap(QMap<int, QString> keyNameMap);
    // Shows the key's name and remembers its code; a repeat of the last
    // captured code and a code without a name are ignored.
    void setCapturedKey(int keyDec);

    void updataAllUI();

signals:
    // The key field gained (true) or lost (false) the focus.
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_keyEdit = nullptr;
    QMap<int, QString> m_keyNameMap;
    int m_capturedKeyDec = -1;
};
