#pragma once

// A key of the soft keyboard (style 0) or of the on-board layout page
// (style 1). It shows the key's caption and marks keys through its style
// sheet, which is always one text part followed by one face part. Style 1
// also reports right-button presses and the pointer's entry and exit.

#include <QString>
#include <QToolButton>

class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int style, QWidget *parent = nullptr);

    // Stores the size and fixes the button to it.
    void setKeySize(int width, int height);
    // Stores the key code and the caption; a few keys show another text.
    void setKeyInfo(int keyDec, const QString &caption);
    // 0 normal, 1 selected (underlined in style 0, framed in style 1).
    void setKeyState(int state);
    // When on, the pointer's exit puts back the normal look.
    void setRestoreOnLeave(bool restore);
    // The function the on-board page shows on the key; an empty caption
    // empties the text.
    void setAssignedKey(int type, int mode, const QString &caption);

    // Values of the on-board page's Enter key; stored only.
    void setSpecialEnterKey(bool special);
    void setSpecialEnterShape(int shape);
    void setEnterShape(int notchWidth, int notchHeight);

    // Rebuilds the sheets from three "r,g,b" texts and re-applies the look.
    void updateTheme(const QString &textColour, const QString &markColour, const QString &faceColour);

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_caption; }
    QString getAssignedCaption() const { return m_assignedCaption; }
    int getAssignedType() const { return m_assignedType; }
    int getAssignedMode() const { return m_assignedMode; }

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyCurrentLook();
    // Sets a sheet with the caption's font size fitted to the key.
    void applySheet(const QString &sheet);
    void fitCaption();
    int captionPointSize() const;
    // Room left of the key's width on each side of its caption.
    static constexpr int CaptionMargin = 2;
    QString m_sheet; // the sheet as built, before fitting

    int m_style = 0;
    int m_keyWidth = 0;
    int m_keyHeight = 0;
    bool m_selected0 = false;
    int m_keyDec = 0;
    QString m_caption;
    QString m_assignedCaption;
    int m_assignedType = -1;
    int m_assignedMode = -1;
    bool m_restoreOnLeave = true;
    bool m_selected1 = false;
    QString m_underlineSheet;
    QString m_frameSheet;
    QString m_normalSheet0;
    QString m_normalSheet1;
    QString m_faceSheet0;
    QString m_faceSheet1;
    bool m_specialEnter = false;
    int m_specialEnterShape = 0;
    int m_notchWidth = 0;
    int m_notchHeight = 0;
    int m_restWidth = 0;
    int m_restHeight = 0;
};
