#pragma once

// One row of the custom-light list: the custom light's name, and the line
// that edits it (hidden until a rename starts).

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);

    // Restyles frame, name and name editor from the current theme.
    void updateTheme();

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigCustomLightUsingStatus(bool isUsing);

private:
    QFrame *m_frame = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
};
