#pragma once

// One row of the macro list: the macro's name (plain text), a click that
// selects the macro, a menu (Export, Delete, Modify Name) from its operate
// button, and renaming in place (Enter or the tick saves, Escape or the
// cross cancels), which the row writes into the library itself. The row
// copies its theme colours once, when it is built.

#include "arrowwidget.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DMacroListItem;
}

class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    void setMacroFile(const QString &path, xmlInterface *xml);
    void setMacroInfo(QString index, QString name);
    // The selected look (constant highlight) or the normal one (highlight
    // while hovered).
    void setSelected(bool on);

    QString getIndex() const { return m_index; }
    QString getName() const { return m_name; }
    // Whether the row shows the name editor.
    bool isRenaming() const;
    bool isSelected() const { return m_selected; }
    // The newest menu bubble, null before the first opening.
    ArrowWidget *menuBubble() const { return m_bubble; }

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    // Save was pressed with a name of digits only, which would read as an
    // index; nothing was written and the editor stays open.
    void sigModifyMacroItemNameIsNumber();
    void sigModifyMacroItemNameSuccess();

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

private slots:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applySelected();

    Ui::DMacroListItem *ui;
    QString m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    QString m_name;
    QString m_index = QStringLiteral("-1");
    QPointer<ArrowWidget> m_bubble;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
    bool m_selected = false;
};
