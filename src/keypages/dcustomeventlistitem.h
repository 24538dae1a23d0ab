#pragma once

// One row of the custom-event list: the key's caption on the left and a
// text that describes the key's assignment on the right, each elided to its
// width with the full text as tooltip. A press anywhere on the row reports
// the key.

#include "xmlrecords.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DCustomEventListItem;
}

class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    // Name of the profile a profile-switch record names; set it before
    // setCustomKeyInfo.
    void setProfileName(QString profileName);
    // The row's colours from the current theme.
    void updateTheme();
    // Keeps copies of the record and the key-name map and shows the key's
    // caption and the assignment's text.
    void setCustomKeyInfo(CustomKeyInfo info, QMap<int, QString> keyNameMap);
    // The text as it fits into width pixels in font: a text at least that
    // wide is cut at the end with an ellipsis (and marks the row's last
    // elision as shortening); a narrower one is returned unchanged.
    QString elideToWidth(QFont font, QString text, int width);

    // Texts of the record last given to setCustomKeyInfo, one per key
    // function (operateType 0 to 9 and 11).
    QString describeRemap() const;
    QString describeMacro() const;
    QString describeCombination() const;
    QString describeMultimedia() const;
    QString describeMouse() const;
    QString describeDisable() const;
    QString describeText() const;
    QString describeProfile() const;
    QString describeApp() const;
    QString describeShortcut() const;
    QString describeRotate() const;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The assignment's text, by the record's operateType.
    QString describeAssignment() const;
    // Shows text in label, elided to width, with the full text as tooltip
    // when it had to be shortened.
    void showElided(QLabel *label, const QString &text, int width);

    Ui::DCustomEventListItem *ui = nullptr;
    CustomKeyInfo m_customKeyInfo;
    QMap<int, QString> m_keyNameMap;
    bool m_isElided = false;
    int m_keyDec = -1;
    QString m_keyCharacter;
    QString m_profileName;
};
