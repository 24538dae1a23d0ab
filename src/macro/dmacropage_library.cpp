// The macro page's library column: the macro rows, selecting a macro and
// showing its steps, adding, deleting, renaming, clearing, exporting and
// importing macros.

#include "dmacropage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "dcatchkeyandmouseitem.h"
#include "dialoghost.h"
#include "dmacrolistitem.h"
#include "macronames.h"
#include "ui_dmacropage.h"
#include "xmlinterface.h"

#include <QFileInfo>

namespace {

// Takes every item but the last (the spacer) out of the layout and deletes
// its row; the row that sent the signal being handled, if it is one of
// them, goes with the next turn of the event loop, hidden until then.
void clearRows(QVBoxLayout *layout, const QObject *sender)
{
    if (!layout)
        return;
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            if (widget == sender) {
                widget->hide();
                widget->deleteLater();
            } else {
                delete widget;
            }
        }
        delete item;
    }
}

int macroIndexNumber(const IndexNamePair &pair)
{
    return QByteArray(pair.index).toInt();
}

} // namespace

void DMacroPage::notify(const QString &text)
{
    notice->showNotice(text, rect().center());
}

void DMacroPage::notifyMacroChanged()
{
    emit sigMacroListHaveChanged(macroIndex, macroName);
}

void DMacroPage::clearMacroListItems()
{
    clearRows(macroListLayout, sender());
}

void DMacroPage::clearCatchItems()
{
    clearRows(stepListLayout, sender());
}

void DMacroPage::showTotalTime()
{
    ui->label_TotalTime->setText(QString::number(totalTime) + QStringLiteral(" MS"));
}

void DMacroPage::loadMacroList()
{
    clearMacroListItems();
    macroListItems.clear();
    currentMacroItem = nullptr;

    QList<IndexNamePair> list;
    if (xmlStore && !macroFilePath.isEmpty())
        xmlStore->getMacroList(macroFilePath, list);
    if (list.isEmpty()) {
        // Nothing to select: a macro shown before is gone from the library.
        forgetCurrentMacro();
        return;
    }

    for (const IndexNamePair &pair : list) {
        auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsNumber, this,
                &DMacroPage::onModifyMacroItemNameIsNumber);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        row->setMacroFile(macroFilePath, xmlStore);
        row->setMacroInfo(QString::fromUtf8(pair.index), QString::fromUtf8(pair.name));
        macroListLayout->insertWidget(macroListLayout->count() - 1, row);
        if (!currentMacroItem) {
            currentMacroItem = row;
            row->setSelected(true);
        }
        macroListItems.append(row);
    }
    selectMacro(nullptr, macroListItems.first()->getIndex(), macroListItems.first()->getName());
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (recording)
        return;
    DMacroListItem *row = nullptr;
    if (selectFirstMacro && !macroListItems.isEmpty()) {
        row = macroListItems.first();
        selectFirstMacro = false;
    } else {
        row = qobject_cast<DMacroListItem *>(sender());
    }
    selectMacro(row, strMacroIndex, strMacroName);
}

void DMacroPage::selectMacro(DMacroListItem *row, const QString &index, const QString &name)
{
    if (row && row != currentMacroItem) {
        stepDelay = 0;
        totalTime = 0;
        for (DMacroListItem *item : qAsConst(macroListItems))
            item->setSelected(item == row);
        selectedStepIndex = 0;
        currentMacroItem = row;
        m_macroInfoList.clear();
    }

    macroIndex = index;
    macroName = name;
    clearShownSteps();

    QList<MacroStepInfo> steps;
    if (xmlStore && !macroFilePath.isEmpty())
        xmlStore->getMacroItems(macroFilePath, index.toUtf8(), steps);
    if (steps.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const MacroStepInfo &step : qAsConst(steps)) {
        const QString explain = QString::fromLatin1(step.operateExplain);
        if (explain == QLatin1String("down"))
            ++m_recordMacroListDownOperateNum;
        const int delay = QByteArray(step.delay).toInt();
        DCatchKeyAndMouseItem *item =
            newStepRow(QString::fromLatin1(step.mark), delay, QString::fromLatin1(step.type),
                       QByteArray(step.keyCode).toInt(), QString::fromUtf8(step.codeName), explain);
        stepListLayout->insertWidget(stepListLayout->count() - 1, item);
        m_CatchKeyAndMouseItemList.append(item);
        stepDelay = delay;
        totalTime += delay;
    }
    showTotalTime();
}

void DMacroPage::forgetCurrentMacro()
{
    currentMacroItem = nullptr;
    macroIndex.clear();
    macroName.clear();
    m_macroInfoList.clear();
    selectedStepIndex = 0;
    clearShownSteps();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::clearShownSteps()
{
    stepSelected = false;
    selectedStepItem = nullptr;
    m_recordMacroListDownOperateNum = 0;
    m_dwStart = 0;
    stepDelay = 0;
    totalTime = 0;
    clearCatchItems();
    m_CatchKeyAndMouseItemList.clear();
    showTotalTime();
}

void DMacroPage::on_pushButton_Add_clicked()
{
    // The recording belongs to the macro shown; the library stays as it is
    // until it stops.
    if (recording)
        return;
    QList<IndexNamePair> list;
    if (xmlStore)
        xmlStore->getMacroList(macroFilePath, list);
    // The smallest index no macro uses.
    int index = 1;
    int previous = 0;
    for (const IndexNamePair &pair : qAsConst(list)) {
        const int current = macroIndexNumber(pair);
        if (current > previous + 1)
            break;
        previous = current;
        index = current + 1;
    }
    if (xmlStore)
        xmlStore->addMacro(macroFilePath, QByteArray::number(index), QStringLiteral("Macro%1").arg(index));
    loadMacroList();
    notify(tr("Add macro successful"));
    emit sigMacroLibraryChanged();
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (recording)
        return;
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    if (xmlStore)
        xmlStore->removeElementByIndex(macroFilePath, strMacroIndex.toUtf8());
    macroListItems.removeAll(row);
    notify(tr("Delete macro successful"));
    emit sigMacroLibraryChanged();

    if (strMacroIndex != macroIndex)
        return;
    currentMacroItem = nullptr;
    QList<IndexNamePair> list;
    if (xmlStore)
        xmlStore->getMacroList(macroFilePath, list);
    if (list.isEmpty() || macroListItems.isEmpty()) {
        // Nothing is left to show: forget the deleted macro, so that no
        // later operation writes it back.
        forgetCurrentMacro();
        return;
    }
    selectFirstMacro = true;
    onMacroItemMouseClicked(QString::fromUtf8(list.first().index), QString::fromUtf8(list.first().name));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    notify(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameIsNumber()
{
    notify(tr("Macro name can't be a number"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // Later rewrites of the current macro (Clear) keep the new name.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == currentMacroItem)
        macroName = row->getName();
    notify(tr("Modify macro name successful"));
    emit sigMacroLibraryChanged();
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    // The recording belongs to the macro shown; the library stays as it is
    // until it stops.
    if (recording)
        return;
    if (macroName.isEmpty()) {
        notify(tr("Please select a macro first"));
        return;
    }
    // Kept index and name, no steps; the macro now stands last in the file.
    if (xmlStore)
        xmlStore->replaceMacro(macroFilePath, macroIndex.toUtf8(), macroIndex.toUtf8(), macroName, {});
    m_macroInfoList.clear();
    clearShownSteps();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    notify(tr("Clear record macro successful"));
    notifyMacroChanged();
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString folder = chooseFolder(tr("Save directory"));
    if (folder.isEmpty()) {
        notify(tr("Please select save directory first"));
        return;
    }
    // The name stays inside the chosen folder; one that names no file there
    // is refused.
    const QString baseName = macroExportBaseName(strMacroName);
    if (baseName.isEmpty()) {
        notify(tr("Export macro failed: the macro name can't be a file name"));
        return;
    }
    const QString path = QStringLiteral("%1/%2.xml").arg(folder, baseName);
    // The program's own files (the library, profiles, layer files, the LCD
    // folders it empties) never take an export.
    if (DDataManager::getInstance()->isInAppDataDir(path)) {
        notify(tr("Export macro failed: the program keeps its own files in this folder"));
        return;
    }

    m_macroInfoList.clear();
    if (xmlStore)
        xmlStore->getMacroItems(macroFilePath, strMacroIndex.toUtf8(), m_macroInfoList);
    const QByteArray index = strMacroIndex.toUtf8();
    bool written = false;
    if (xmlStore) {
        xmlStore->createXmlFile(path);
        xmlStore->addMacro(path, index, QStringLiteral("Macro%1").arg(strMacroIndex), m_macroInfoList);
        // Success only when the file reads back as written.
        QList<IndexNamePair> exported;
        QList<MacroStepInfo> steps;
        xmlStore->getMacroList(path, exported);
        xmlStore->getMacroItems(path, index, steps);
        written = exported.size() == 1 && QByteArray(exported.first().index) == index
                  && steps.size() == m_macroInfoList.size();
    }
    m_macroInfoList.clear();
    notify(written ? tr("Export macro successful") : tr("Export macro failed"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    // The recording belongs to the macro shown; the library stays as it is
    // until it stops.
    if (recording)
        return;
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString file = chooseFile(tr("Open macro file"), tr("Macro files(*.xml)"));
    if (file.isEmpty() || !xmlStore)
        return;
    if (!xmlStore->hasDocument(file)) {
        notify(tr("Import macro failed"));
        return;
    }

    QList<IndexNamePair> list;
    xmlStore->getMacroList(macroFilePath, list);
    int index = 1;
    for (const IndexNamePair &pair : qAsConst(list))
        index = qMax(index, macroIndexNumber(pair) + 1);
    QString name = QFileInfo(file).fileName();
    name = name.left(name.indexOf(QLatin1Char('.')));
    // A name of digits would be read as an index, an empty one shows
    // nothing: such a file gives the name Add would give.
    if (name.isEmpty() || looksLikeMacroIndex(name))
        name = QStringLiteral("Macro%1").arg(index);

    // The steps of the file's macro with the highest index.
    QList<IndexNamePair> fileMacros;
    xmlStore->getMacroList(file, fileMacros);
    m_macroInfoList.clear();
    if (!fileMacros.isEmpty())
        xmlStore->getMacroItems(file, QByteArray(fileMacros.last().index), m_macroInfoList);

    const QByteArray newIndex = QByteArray::number(index);
    xmlStore->addMacro(macroFilePath, newIndex, name, m_macroInfoList);
    m_macroInfoList.clear();
    loadMacroList();

    bool added = false;
    for (const DMacroListItem *row : qAsConst(macroListItems))
        added = added || row->getIndex().toUtf8() == newIndex;
    notify(added ? tr("Import macro successful") : tr("Import macro failed"));
    if (added)
        emit sigMacroLibraryChanged();
}
