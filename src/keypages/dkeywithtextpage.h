#pragma once

// Key page that assigns a text typed by the key (operateType 6, Value the
// whole text in UTF-8). The editor holds at most kMaxTextLength UTF-16 code
// units and always plain text; OK does not store the same text for the same
// key of the same file and configuration twice in a row.

#include "dkeypage.h"

namespace Ui {
class DKeyWithTextPage;
}

class DKeyWithTextPage : public DKeyPage
{
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 5000;

    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    // Forgets the last saved text: the next OK stores even the same text.
    void clearLastSavedText();
    // The editor's plain text.
    QString currentText() const { return m_currentText; }

    void updataAllUI() override;
    void updateTheme() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int ownOperateType() const override { return Text; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // The last text OK stored, and where.
    struct SavedText
    {
        QString path;
        int configuration = 0;
        int keyDec = -1;
        QString text;
    };
    bool isAlreadyStored(const QString &text) const;

    Ui::DKeyWithTextPage *ui;
    QString m_currentText;
    SavedText m_lastSaved;
};
