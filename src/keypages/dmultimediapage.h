#pragma once

// Key page that makes a key act as a multimedia key. Devices of type 3 offer
// the screen-brightness and search functions as well.

#include <QWidget>

class QLabel;
class QRadioButton;

class DMultimediaPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);

    // The device type of the keyboard's layout; 3 shows the screen-brightness
    // and search entries, any other type hides them.
    void setHidDeviceType(int hidDeviceType);

    void updateTheme();
    void updataAllUI();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    QLabel *m_title = nullptr;
    QRadioButton *m_search = nullptr;
    QRadioButton *m_brightnessUp = nullptr;
    QRadioButton *m_brightnessDown = nullptr;
    int m_hidDeviceType = 1;
};
