#pragma once

// Key page that assigns a program started by the key (operateType 8, Value
// the program's path in UTF-8). The program is picked with a file chooser;
// the choice belongs to the page and outlives the keys it is opened for.

#include "dkeypage.h"

#include <QFileInfo>

#include <functional>

namespace Ui {
class DKeyWithAppPage;
}

class DKeyWithAppPage : public DKeyPage
{
    Q_OBJECT
public:
    // Asks the user for a file: (parent, caption, start folder, filter) to
    // the chosen path, empty when cancelled.
    using AppChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    // Replaces the file chooser (null: the toolkit's modal file dialog).
    void setAppChooser(AppChooser chooser);
    // Where the chooser starts: the desktop folder, the home folder when
    // there is none.
    static QString startFolder();
    // The program chosen on the page; empty before the first choice.
    QString chosenPath() const { return m_chosenPath; }

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    int ownOperateType() const override { return LaunchProgram; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private:
    Ui::DKeyWithAppPage *ui;
    AppChooser m_chooser;
    QString m_chosenPath;
    QFileInfo m_chosenFileInfo;
};
