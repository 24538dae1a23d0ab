#pragma once

// One row of the custom-light list: a check box that marks the custom light
// in use and its name. A click selects the row; a double click opens an edit
// line that renames the custom light directly in the profile file.

#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DCustomLightListItem;
}

class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    // The profile file that holds the custom light and the store that
    // writes a rename.
    void setXmlInfo(const QString &profilePath, xmlInterface *store);
    // The custom light's header; the check box shows whether isUsing is
    // exactly "Using".
    void setInfo(const QString &profileIndex, const QString &index, const QString &name, const QString &isUsing,
                 int usingFlagIndex);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Checks or unchecks the box without any of the row's signals.
    void setUsingChecked(bool checked);
    void updateTheme();

    QString getIndex() const { return m_index; }
    QString getName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    void setUsingStatus(const QString &usingStatus) { m_usingStatus = usingStatus; }
    void setUsingFlagIndex(int usingFlagIndex) { m_usingFlagIndex = usingFlagIndex; }

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigCustomLightUsingStatus(bool isUsing);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_clicked();

private:
    // Writes the name and reads it back; true when the file holds it.
    bool writeName(const QString &name);
    void applyStyle();

    Ui::DCustomLightListItem *ui;
    QString m_profilePath;
    xmlInterface *m_xml = nullptr;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    QString m_borderColor;
    QString m_hoverColor;
    QString m_textDefaultColor;
    QString m_textSelectedColor;
    QString m_editTextColor;
    QString m_editBackgroundColor;
    QString m_accentColor;
    QString m_fontFamily;
};
