#pragma once

// Key page that makes a key play a macro of the macro library (operateType
// 1): Value is the macro's index, mode the play mode (1 once, 2 repeatNum
// times, 3 on/off with each press, 4 while the key is held), repeatNum the
// count of mode 2 (1 to 255). When a macro gains its first key in the
// target configuration, OK writes a copy of its steps into the
// configuration's bindMacro element, which the driver-mode player reads.

#include "dkeypage.h"

#include <QMap>

class QRadioButton;

namespace Ui {
class DMacroCmdPage;
}

class DMacroCmdPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    void updataAllUI() override;
    void updateTheme() override;
    // The macro library changed (macros added, removed or renamed): the
    // list shows it again and keeps the macro it showed while that is still
    // there. Nothing is saved.
    void followMacroLibrary();

protected:
    int ownOperateType() const override { return Macro; }
    // Refreshes the macro list and shows "Play once" with its first macro.
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);

private:
    void refreshMacroList();
    void playModeClicked(int mode);
    void macroChosen(int row);
    void showPlayMode(int mode);
    // Writes the macro's copy into the target configuration unless a key
    // there plays it already.
    void copyMacroIfFirstUser(int macroIndex);
    void saveInOnboardMode();

    Ui::DMacroCmdPage *ui;
    // The play-mode buttons, mode 1 first.
    QList<QRadioButton *> m_modeButtons;
    int m_macroIndex = 0; // 0: none chosen yet
    int m_repeatCount = 1;
    int m_playMode = 1;
    QMap<int, QString> m_macroNames;
};
