#pragma once

// A key page with a key field: while the field has the focus, the desktop
// key capture runs and the device page captures keys (physical or soft
// keyboard) and hands them to the page. The field itself takes no typing:
// the keys are named by the page, not typed into it.

#include "dkeypage.h"

#include <QMap>
#include <QString>

class QLineEdit;
class WindowsHookInterface;

class DKeyCapturePage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyCapturePage(QWidget *parent = nullptr);
    // A capture this page started does not outlive it.
    ~DKeyCapturePage() override;

    // Key code to key name for the captured keys.
    void setKeyNameMap(QMap<int, QString> keyNameMap) override;
    // Also gives the key field the focus, which starts the capture.
    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml) override;

signals:
    // The key field gained (true) or lost (false) the focus.
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The form's key field; the page watches its focus and keeps typing out.
    void adoptKeyEdit(QLineEdit *edit);
    // The capture mode the hook is started with, and the page's name in the
    // focus lines of the debug output.
    virtual int captureMode() const = 0;
    virtual const char *captureName() const = 0;

    QLineEdit *m_keyEdit = nullptr;
    QMap<int, QString> m_keyNameMap;

private:
    WindowsHookInterface *m_hook = nullptr;
    bool m_hookStarted = false;
};
