#pragma once

// What every key assignment page shares: the three signals the device page
// listens to, a title over the page's own controls and the pages' look.

#include <QWidget>

class QLabel;
class QVBoxLayout;

class DKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyPage(QWidget *parent = nullptr);

    // The key pages' look from the current theme.
    void updateTheme();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

protected:
    // The page's column: the title first, then what the page adds.
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
};
