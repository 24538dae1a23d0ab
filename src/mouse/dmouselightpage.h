#pragma once

// The mouse light-zone page of the light tab: the mouse picture with one
// LED dot per LED of the model's layout file, which the mouse light engine
// colours, and below it the zone selector: Scroll, Around and Logo, with a
// link button that makes Scroll or Logo follow Around. The link states are
// kept per profile in the profile file.

#include "mouselayoutfile.h"

#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;
class xmlInterface;

namespace Ui {
class DMouseLightPage;
}

class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &model, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    // Reads the model's layout file and creates the LED dots (parseMouseInfo).
    // Without a readable file the page has no dots.
    void loadMouseInfo(const QString &model);
    // Creates one dot per LED entry of a layout text, in file order, after
    // removing the dots of an earlier layout.
    void parseMouseInfo(const QByteArray &text);
    // The LED dots in file order, the order the light engine colours them.
    QList<mouseLightButtonCustom *> getLightButtons() const { return m_buttons; }
    QList<MouseLedLayoutInfo> ledEntries() const { return m_entries; }
    // The profile whose zone links the page shows and writes.
    void setXmlInfo(const QString &profilePath, xmlInterface *store);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    // Reads both link states from the profile, shows them and emits both
    // link signals; the current zone stays.
    void loadLinkStatus();
    int scrollLinkStatus() const { return m_scrollLinkStatus; }
    int logoLinkStatus() const { return m_logoLinkStatus; }
    // 0 Around, 1 Scroll, 2 Logo.
    int currentZone() const { return m_currentZone; }
    // Shows a zone as the selected one, without asking for it
    // (sigSelectMouseLightType is not emitted).
    void showZone(int zone);
    // 1 disables the zone selector (the light is switched off).
    void setLightTypeSelectDisabled(int disabled);
    bool isLightTypeSelectDisabled() const;
    // The page's background from the current theme.
    void updateTheme();
    void updataAllUI();

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);

private slots:
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();

private:
    void retranslateToolTips();
    // Writes a zone's link state to the current profile.
    void storeLinkStatus(int zone, int status);

    Ui::DMouseLightPage *ui;
    QString m_model;
    QList<MouseLedLayoutInfo> m_entries;
    QList<mouseLightButtonCustom *> m_buttons;
    bool m_loaded = false;
    int m_currentZone = 0;
    int m_scrollLinkStatus = 0;
    int m_logoLinkStatus = 0;
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
};
