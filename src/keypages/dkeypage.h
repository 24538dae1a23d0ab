#pragma once

// What every key assignment page shares: how the device page feeds it (the
// device, the store, the key, the files, the configuration, the mode), how
// it reads the key's stored assignment back, how OK stores a new one (twin
// keys included) and the three signals the device page listens to.
//
// The device page feeds a page in this order each time the user picks a
// function for a key: setHidAndXmlInterface, setCurrentKey, setXmlPaths,
// setKeyNameMap (remap and combination), loadCustomKeyInfo, setOnboardMode.
// setProfileIndex follows every change of the current software profile or
// on-board configuration, not the opening of a page.

#include "xmlrecords.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QLabel;
class QVBoxLayout;
class xmlInterface;

class DKeyPage : public QWidget, public KeyFunction
{
    Q_OBJECT
public:
    // The file paths a page keeps fit buffers of this many bytes.
    static constexpr int kPathBytes = 256;

    explicit DKeyPage(QWidget *parent = nullptr);

    // ---- Fed by the device page -----------------------------------------
    // The current device (its model name decides the twin keys, and it
    // carries the reports a page sends) and the XML store.
    virtual void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml);
    // The key being assigned and the caption stored with it.
    virtual void setCurrentKey(int keyDec, QString keyName);
    // The macro library and the file the assignment goes to (the software
    // profile, or the layer file of the on-board layer being edited). A path
    // that does not fit its buffer is refused: the page then stores nothing.
    virtual void setXmlPaths(const char *macroXmlPath, const char *targetXmlPath);
    // Key code to key name; only the pages that show keys use it.
    virtual void setKeyNameMap(QMap<int, QString> keyNameMap);
    // Shows the key's stored assignment when it is of this page's function,
    // else the page's defaults.
    virtual void loadCustomKeyInfo();
    // 1: on-board editing, every choice is stored at once and OK/Cancel are
    // hidden; any other value: software mode.
    virtual void setOnboardMode(int mode);
    // The configuration the assignments are stored under.
    virtual void setProfileIndex(int profileIndex);
    // The form texts in the current language.
    virtual void updataAllUI() {}
    // The key pages' look from the current theme.
    virtual void updateTheme();

    // ---- What the page was fed ------------------------------------------
    MainHidInterFace *hidInterface() const;
    xmlInterface *xmlStore() const { return m_xml; }
    int currentKeyDec() const { return m_keyDec; }
    QString currentKeyName() const { return m_keyName; }
    const char *macroXmlPath() const { return m_macroXmlPath; }
    const char *targetXmlPath() const { return m_targetXmlPath; }
    int profileIndex() const { return m_profileIndex; }
    int onboardMode() const { return m_onboardMode; }

    // The key's record in the target file under the current configuration;
    // keyCode "-1" when it has none.
    CustomKeyInfo readCustomKeyInfo(int keyDec) const;
    // The key saved together with keyDec on the models with twin keys: 5
    // and 995, 44 and 9944; any other key is its own twin.
    static int twinKeyOf(int keyDec);
    // Whether a device of this model stores every assignment twice.
    static bool hasTwinKeys(const QString &hidName);

signals:
    // A key's stored assignment changed.
    void sigShoudUpdateKeyboard(int keyDec);
    // OK stored an assignment.
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();
    // OK stored nothing; the text tells the user what is missing. Empty:
    // the page has no file to store into, which the device page words (the
    // device shown is not loaded, its profile could not be made).
    void sigSaveRefused(QString reason);

protected:
    // The function this page writes; NoOperateType for a page that reads
    // no record back.
    virtual int ownOperateType() const { return NoOperateType; }
    // Puts the page's widgets back to their defaults.
    virtual void showDefaults() {}
    // Shows a stored record of the page's own function.
    virtual void showCustomKeyInfo(const CustomKeyInfo &info) { Q_UNUSED(info) }

    // OK: replaces the current key's item by one with these fields, emits
    // sigShoudUpdateKeyboard and sigCustomKeyInfoSaveSuccessful, then does
    // the same for the twin key where the model has twin keys. False (and
    // nothing stored or emitted) without a key, a store or a target file.
    bool saveCustomKeyInfo(int operateType, const QByteArray &value, const QByteArray &repeatNum = "1",
                           const QByteArray &mode = "1");
    // OK of the reset page: removes the current key's item (and its twin's)
    // with the same signals.
    bool removeCustomKeyInfo();
    // Cancel: only tells the device page.
    void clickCancel() { emit sigClickedCancel(); }
    // OK that stores nothing: tells the device page what is missing.
    void refuseSave(const QString &reason) { emit sigSaveRefused(reason); }
    // Whether OK may store: a key, a store and a target file; without a
    // target file the page refuses (sigSaveRefused with no reason).
    bool canStore(const char *what);

    // The frame of the OK and Cancel buttons, hidden in on-board mode.
    void setOkCancelFrame(QWidget *frame);
    // A choice made on an on-board layer is stored at once.
    bool isImmediate() const { return m_onboardMode == 1; }

    // Pages of the light and keyboard functions store no twin.
    bool m_appliesTwinKeyRule = true;
    // Whether setOnboardMode hides the OK/Cancel frame (the reset page keeps it).
    bool m_hidesOkCancelOnboard = true;

    // The page's column: the title first, then what the page adds.
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    // Removes that column and title, so that a form's setupUi can give the
    // page its own layout.
    void dropDefaultColumn();

private:
    // OK for the key and its twin; value null: remove only.
    void storeAll(int operateType, const QByteArray *value, const QByteArray &repeatNum,
                  const QByteArray &mode);
    QList<int> keysToStore() const;

    QPointer<MainHidInterFace> m_hid;
    xmlInterface *m_xml = nullptr;
    int m_keyDec = -1;
    QString m_keyName;
    char m_macroXmlPath[kPathBytes] = {};
    char m_targetXmlPath[kPathBytes] = {};
    int m_profileIndex = 1;
    int m_onboardMode = 0;
    QWidget *m_okCancelFrame = nullptr;
};
