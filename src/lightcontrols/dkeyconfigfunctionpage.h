#pragma once

// The key page that gives a key of an on-board layer a keyboard function.
// Of its options it has only the logo light yet; the device page hosts it and
// listens to it.

#include <QWidget>

class QRadioButton;

class DKeyConfigFunctionPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);

    void updateTheme();
    // The option captions in the current language.
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QRadioButton *m_logoAllLight = nullptr;
};
