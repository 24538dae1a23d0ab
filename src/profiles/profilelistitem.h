#pragma once

// One row of the software-profile list: the profile's name, shown as plain
// text, on a frame that is styled as selected or normal, and the operate
// button that opens the row's menu (Export, Delete) in a bubble.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "arrowwidget.h"

namespace Ui {
class profileListItem;
}

class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    // Keeps the profile's index and shows its name.
    void setProfileInfo(QString index, QString name);
    QString profileIndex() const { return m_profileIndex; }
    QString profileName() const { return m_profileName; }
    // The selected style (constant selected background) or the normal one
    // (hover background while hovered).
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The latest menu bubble; null before the operate button was pressed.
    ArrowWidget *bubble() const { return m_bubble; }

    void updateTheme();
    void updataAllUI();

signals:
    void sigProfileItemMouseClicked(QString index, QString name);
    void sigExportProfileChildList(QString index, QString name);
    void sigDeleteProfile(QString index, QString name);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    // The menu offers no rename: names change in the panel's edit area.
    void onProfileModifyNanme();
    void on_pushButton_ProfileOperate_clicked();

protected:
    // Any press outside the operate button (left or right) switches to the
    // row's profile.
    void mousePressEvent(QMouseEvent *event) override;
    // A double click is a press like any other; it does nothing more.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::profileListItem *ui;
    QPointer<ArrowWidget> m_bubble;
    QString m_profileName;
    QString m_profileIndex = QStringLiteral("-1");
    // Theme colours copied at construction: border, selected and hover
    // backgrounds.
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
    bool m_selected = false;
};
