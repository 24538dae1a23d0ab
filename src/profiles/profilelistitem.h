#pragma once

// One row of the software-profile list: the profile's name, shown as plain
// text, on a frame that is styled as selected or normal.

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);

    // Keeps the profile's index and shows its name.
    void setProfileInfo(QString index, QString name);
    // The selected style (constant selected background) or the normal one
    // (hover background while hovered).
    void setSelected(bool selected);

    void updateTheme();
    void updataAllUI();

signals:
    void sigProfileItemMouseClicked(QString index, QString name);
    void sigExportProfileChildList(QString index, QString name);
    void sigDeleteProfile(QString index, QString name);

private:
    QFrame *m_frame = nullptr;
    QLabel *m_nameLabel = nullptr;
    QString m_profileName;
    QString m_profileIndex = QStringLiteral("-1");
    bool m_selected = false;
};
