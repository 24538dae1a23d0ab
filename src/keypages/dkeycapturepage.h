#pragma once

// A key page with a key field: while the field has the focus, the device
// page captures keys (physical or soft keyboard) and hands them to the page.

#include "dkeypage.h"

#include <QMap>
#include <QString>

class QLineEdit;

class DKeyCapturePage : public DKeyPage
{
    Q_OBJECT
public:
    // The key field, named fieldName, stands under the title.
    DKeyCapturePage(const QString &fieldName, QWidget *parent = nullptr);

    // Key code to key name for the captured keys.
    void setKeyNameMap(QMap<int, QString> keyNameMap) override;

signals:
    // The key field gained (true) or lost (false) the focus.
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_keyEdit = nullptr;
    QMap<int, QString> m_keyNameMap;
};
