#pragma once

#include "xmlrecords.h"

#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DMacroPage;
}

// The page behind the Macro button: the macro list of the macro library,
// the step editor and recording. So far it keeps the macro list and the
// recording state; the editor and the input hooks come with the page's form.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    void setMacroFile(const char *path, xmlInterface *xml);
    // Whether the page is the main window's current page.
    void setPageShowing(bool showing);
    bool isPageShowing() const { return m_pageShowing; }

    bool isRecording() const { return m_recording; }
    // Starts a recording when none runs, otherwise stops the running one.
    void toggleRecord();

    void loadKeyboardInfo();
    void loadMacroList();
    QList<IndexNamePair> macroList() const { return m_macroList; }

    void updateTheme();
    void updataAllUI();

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    Ui::DMacroPage *ui;
    char m_macroXmlPath[256];
    xmlInterface *m_xml = nullptr;
    bool m_pageShowing = false;
    bool m_recording = false;
    QList<IndexNamePair> m_macroList;
};
