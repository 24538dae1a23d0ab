/*
 * Edits the DPI stages of one mouse profile. A load reads the stages from the store into rows and
 * selects the one in use; slider, check box and colour input then changes the selected row, and
 * saveDpiConfig compares that row with the stored record before it writes and signals. The
 * selected row (the one being edited) and the current stage (the one the profile uses) are kept
 * apart and can differ. While the colour area is held, the pressed row stays silent and its
 * release does the closing save. setXmlInfo and setProfileIndex have to come before a load:
 * without a store or a path the list stays empty and nothing is written.
 */
#include "dmouseconfigview.h"

#include "basiccolorarea.h"
#include "ddatamanager.h"
#include "ddpiconfiglistitem.h"
#include "mouselog.h"
#include "svcolorarea.h"
#include "themecolors.h"
#include "ui_dmouseconfigview.h"
#include "xmlinterface.h"

#include <QHBoxLayout>

namespace {

// Decides whether saveDpiConfig writes. A field missing from this comparison could be edited on
// its own without ever being saved.
bool sameDpiStage(const DpiConfigInfo &a, const DpiConfigInfo &b)
{
    return a.selectStatus == b.selectStatus && a.index == b.index && a.isXY == b.isXY && a.dpiX == b.dpiX
           && a.dpiY == b.dpiY && a.dpiColorR == b.dpiColorR && a.dpiColorG == b.dpiColorG
           && a.dpiColorB == b.dpiColorB;
}

// Reads comma-separated decimal text: "10, 20, 30" gives QColor(10, 20, 30). Parts after the third
// are ignored, a part that is no number counts as 0, and fewer than three parts give an invalid
// QColor.
QColor colourOfTheme(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor();
    return QColor(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(), parts.at(2).trimmed().toInt());
}

} // namespace

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    // Besides creating the widgets, setupUi connects the on_<object>_<signal> slots by name. They
    // have no connect() here, so renaming a widget in the form or its slot silently breaks the
    // link.
    ui->setupUi(this);
    setFixedSize(700, 205);

    auto *colorLayout = new QHBoxLayout(ui->frame_Color);
    colorLayout->setContentsMargins(0, 0, 0, 0);
    m_colorArea = new SVColorArea(ui->frame_Color);
    colorLayout->addWidget(m_colorArea);
    auto *gridLayout = new QHBoxLayout(ui->widget_BasicColor);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_basicColorArea = new BasicColorArea(ui->widget_BasicColor);
    m_basicColorArea->setColorAreaType(0);
    gridLayout->addWidget(m_basicColorArea);

    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);
    connect(m_basicColorArea, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_basicColorArea, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_basicColorArea, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);

    ui->frame_Y->hide();
    // Separate X and Y values are offered once the mouse's layout says so.
    setSupportEnableXY(false);
    ui->label_XYminNUM->setText(QString::number(kSliderMin * kDpiStep));
    ui->label_XYmaxNUM->setText(QString::number(kSliderMax * kDpiStep));
    for (QSlider *slider : {ui->horizontalSlider_X, ui->horizontalSlider_Y}) {
        // Slider positions are hundreds of DPI: 2 to 50 stand for 200 to 5000.
        slider->setRange(kSliderMin, kSliderMax);
        slider->setOrientation(Qt::Horizontal);
        // With both steps at 0 the arrow and page keys do not move the slider. They would change
        // the value without sliderReleased, the signal that saves a slider edit.
        slider->setSingleStep(0);
        slider->setPageStep(0);
        connect(slider, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    }
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    // Has to follow the creation of both colour widgets, which it uses. It ends in a load, which
    // only clears the lists here because no store is set yet.
    updateTheme();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

// Only remembers the two values; the rows change with the next load. The store is not owned and
// has to outlive its use here.
void DmouseConfigView::setXmlInfo(QString profilePath, xmlInterface *store)
{
    m_profilePath = std::move(profilePath);
    m_store = store;
}

void DmouseConfigView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

QByteArray DmouseConfigView::profileKey() const
{
    return QByteArray::number(m_profileIndex);
}

// Leaves frame_Y alone: whether the Y slider shows depends on the selected stage, see selectRow.
void DmouseConfigView::setSupportEnableXY(bool supported)
{
    ui->frame_6->setVisible(supported);
    ui->label_EnableXY->setVisible(supported);
}

// ---- Loading ------------------------------------------------------------------

void DmouseConfigView::loadDpiAndColorList()
{
    loadDpiList();
    // Cleared before the check below, so that colours of an earlier profile do not stay when there
    // is nothing to read.
    m_basicColorArea->clearUserColors();
    if (!m_store || m_profilePath.isEmpty())
        return;
    QList<CustomColorInfo> colors;
    m_store->getCustomColorList(m_profilePath, profileKey(), colors);
    for (const CustomColorInfo &c : qAsConst(colors))
        m_basicColorArea->addUserColor(c.index, c.colorR, c.colorG, c.colorB);
}

void DmouseConfigView::clearDpiList()
{
    QLayout *layout = ui->verticalLayout_17;
    // Stops at one item: the layout's last item stays in place, and loadDpiList inserts the rows
    // in front of it.
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            // Deferred deletion keeps a row alive until control is back in the event loop, so a
            // reload reached from one of the row's own signals does not destroy it in the middle
            // of its call.
            widget->deleteLater();
        }
        // takeAt hands over the layout item, and deleting it does not delete the widget it held.
        delete item;
    }
}

void DmouseConfigView::loadDpiList()
{
    clearDpiList();
    // The rows are about to be deleted, so every pointer to them is dropped here. m_selectedRow is
    // a plain pointer and would otherwise dangle; the edit slots take null as "no row".
    m_rows.clear();
    m_rowMap.clear();
    m_selectedRow = nullptr;
    m_pressedRow = nullptr;
    ui->verticalLayout_17->setSpacing(3);
    if (!m_store || m_profilePath.isEmpty())
        return;
    QList<DpiConfigInfo> stages;
    m_store->getDpiItemList(m_profilePath, profileKey(), stages);
    const int usingIndex = m_store->getDpiUsingIndex(m_profilePath, profileKey());
    m_currentIndex = usingIndex;
    DDpiConfigListItem *current = nullptr;
    for (const DpiConfigInfo &s : qAsConst(stages)) {
        auto *row = new DDpiConfigListItem(s.index, ui->scrollAreaWidgetContents_2);
        row->setDpiConfigInfo(s.selectStatus, s.index, s.isXY, s.dpiX, s.dpiY, s.dpiColorR, s.dpiColorG, s.dpiColorB,
                              usingIndex);
        // If two stages carry the index in use, the first one counts.
        if (s.index == usingIndex && !current)
            current = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
                &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        // Inserting at count - 1 keeps the file's order and the last item last: with one item
        // present the first row goes to 0, the next to 1.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_rows.append(row);
        m_rowMap.insert(s.index, row);
    }
    // When no stage has the index in use, no row is selected and no signal is sent; edits are then
    // ignored until a row is clicked.
    if (current) {
        selectRow(current);
        makeRowCurrent(current);
    }
}

// ---- Rows ---------------------------------------------------------------------

void DmouseConfigView::onDpiConfigItemMouseClicked(int selIndex)
{
    // The row comes from sender() and not from the index, so the clicked row is selected even if
    // another one has the same index.
    Q_UNUSED(selIndex)
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        selectRow(row);
}

// Makes a row the target of the sliders and colour tools and shows its values. It neither writes
// the file nor changes the current stage; that is makeRowCurrent's part.
void DmouseConfigView::selectRow(DDpiConfigListItem *row)
{
    m_colorArea->resetRingPosition();
    for (DDpiConfigListItem *r : qAsConst(m_rows))
        r->setSelected(r == row);
    m_selectedRow = row;
    const bool xy = row->getIsXY() == 1;
    ui->checkBox_EnableXY->setChecked(xy);
    ui->frame_Y->setVisible(xy);
    // Showing a stage is no edit: a value off the slider's steps stays as
    // the file has it.
    const QSignalBlocker blockX(ui->horizontalSlider_X);
    const QSignalBlocker blockY(ui->horizontalSlider_Y);
    // Whole-number division: 1250 shows as position 12, and 6000 gives 60, which the slider limits
    // to 50. The row keeps 1250 or 6000, since the blocked sliders do not report back.
    ui->horizontalSlider_X->setValue(row->getDpiX() / kDpiStep);
    ui->horizontalSlider_Y->setValue(row->getDpiY() / kDpiStep);
    const QColor color = row->getColor();
    showCurrentColor(color);
    // The ring computes its brightness from this base, so it has to be the new row's colour before
    // the ring is next moved.
    m_baseRed = color.red();
    m_baseGreen = color.green();
    m_baseBlue = color.blue();
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        makeRowCurrent(row);
}

void DmouseConfigView::makeRowCurrent(DDpiConfigListItem *row)
{
    // The stored index is compared first, so a load, which passes the stage already in use, does
    // not rewrite the file.
    if (m_store && !m_profilePath.isEmpty()
        && m_store->getDpiUsingIndex(m_profilePath, profileKey()) != row->getIndex())
        m_store->saveDpiUsingIndex(m_profilePath, profileKey(), row->getIndex());
    m_currentIndex = row->getIndex();
    for (DDpiConfigListItem *r : qAsConst(m_rows))
        r->setHasSet(r == row);
    // Sent even when nothing was written; this is how a load announces the stages it has read.
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        saveDpiConfig(row);
}

bool DmouseConfigView::saveDpiConfig(DDpiConfigListItem *row)
{
    if (!row || !m_store || m_profilePath.isEmpty())
        return false;
    const DpiConfigInfo info = row->getDpiConfigInfo();
    QList<DpiConfigInfo> stored;
    m_store->getDpiItemList(m_profilePath, profileKey(), stored);
    // Only the record with the same index is compared. If the file has none, the loop runs out and
    // the stage is handed to updateDpiItem all the same.
    for (const DpiConfigInfo &s : qAsConst(stored))
        if (s.index == info.index) {
            if (sameDpiStage(s, info))
                return false;
            break;
        }
    m_store->updateDpiItem(m_profilePath, profileKey(), info.index, info);
    emit sigDpiConfigChanged();
    return true;
}

void DmouseConfigView::switchNextDpiStage()
{
    int index = m_currentIndex;
    // Five looks cover stages 1 to 5 once, ending at the starting stage. From 3 with only 1 and 3
    // enabled it tries 4, 5 and 1, and stops at 1. From 6 the first look is 1, since 7 wraps
    // round. If the starting stage is the only enabled one, it is made current again and
    // announced.
    for (int looked = 0; looked < 5; ++looked) {
        index = index + 1 > 5 ? 1 : index + 1;
        DDpiConfigListItem *row = m_rowMap.value(index);
        if (row && row->getDpiConfigInfo().selectStatus == 1) {
            selectRow(row);
            makeRowCurrent(row);
            return;
        }
    }
    qCDebug(lcMouse) << "DPI key: no enabled stage of 1 to 5; the current stage stays" << m_currentIndex;
}

// ---- X and Y --------------------------------------------------------------------

void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_selectedRow)
        return;
    // Position 12 becomes 1200 DPI in the row. The slot itself does not save; onSliderReleased
    // does, so a drag is not written at each step.
    m_selectedRow->setValueX(ValueX * kDpiStep);
    m_selectedRow->setValueXOnly(ValueX * kDpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_selectedRow)
        m_selectedRow->setValueY(ValueY * kDpiStep);
}

void DmouseConfigView::onSliderReleased()
{
    // A release that leaves the stage as stored writes nothing, and saveDpiConfig accepts a null
    // row.
    saveDpiConfig(m_selectedRow);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    const bool xy = ui->checkBox_EnableXY->isChecked();
    ui->frame_Y->setVisible(xy);
    if (!m_selectedRow)
        return;
    m_selectedRow->setConfigType(xy ? 1 : 0);
    // Y takes the value of X both when the choice is turned on and when it is turned off, so the
    // two start out equal.
    m_selectedRow->setValueY(m_selectedRow->getDpiX());
    {
        // Without the blocker the rounded slider position would come back through onSetValueY: an
        // X of 1250 sets position 12, and Y would become 1200 instead of 1250.
        const QSignalBlocker block(ui->horizontalSlider_Y);
        ui->horizontalSlider_Y->setValue(m_selectedRow->getDpiX() / kDpiStep);
    }
    saveDpiConfig(m_selectedRow);
}

// ---- Colours ------------------------------------------------------------------

void DmouseConfigView::takePickedColor(const QColor &color)
{
    // The picked colour becomes the ring's new base; the ring goes back to rest below, so its next
    // move starts from this colour.
    m_baseRed = color.red();
    m_baseGreen = color.green();
    m_baseBlue = color.blue();
    showCurrentColor(color);
    // No save call is needed: the row announces the change, and onDpiConfigHaveChanged saves it. A
    // row held by the colour area stays silent until the release.
    if (m_selectedRow)
        m_selectedRow->setDpiColor(color);
    m_colorArea->resetRingPosition();
}

void DmouseConfigView::onColorItemSelcSignal(const QColor &color)
{
    takePickedColor(color);
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    const QColor color(r, g, b);
    m_baseRed = r;
    m_baseGreen = g;
    m_baseBlue = b;
    showCurrentColor(color);
    if (!m_selectedRow)
        return;
    m_selectedRow->setDpiColor(color);
    // While the area is pressed the row does not announce the change; every
    // move of the square still reaches the file and the mouse.
    if (m_isColorAreaPressed)
        saveDpiConfig(m_selectedRow);
}

// Turns the ring's position into a brightness. Position 0 is ignored, so a ring put back to rest
// cannot change a colour that was just picked.
void DmouseConfigView::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    // (100 - position) x 2.55 in whole numbers: 40 gives 153, 50 gives 127.
    const int value = qBound(0, (100 - valueRotate) * 255 / 100, 255);
    // Hue and saturation come from the base, which is not changed here, so repeated moves do not
    // add up. A base of (200, 100, 50) at position 50 gives about (127, 64, 32), whatever
    // positions came before.
    const QColor base(m_baseRed, m_baseGreen, m_baseBlue);
    const QColor color = QColor::fromHsv(base.hsvHue(), base.hsvSaturation(), value, 255);
    showCurrentColor(color);
    if (m_selectedRow)
        m_selectedRow->setDpiColor(color);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_isColorAreaPressed = isMousePress;
    if (isMousePress) {
        // A second press without a release in between frees the row held before, which would
        // otherwise stay silent.
        if (m_pressedRow && m_pressedRow != m_selectedRow)
            m_pressedRow->setColorAreaPressed(false);
        m_pressedRow = m_selectedRow;
        if (m_pressedRow)
            m_pressedRow->setColorAreaPressed(true);
        return;
    }
    // The release saves the stage edited while the area was held, also when
    // the DPI key selected another stage meanwhile.
    DDpiConfigListItem *edited = m_pressedRow;
    m_pressedRow = nullptr;
    bool announced = false;
    if (edited) {
        // The hold ends before the save, so the row announces its changes again from here on.
        edited->setColorAreaPressed(false);
        announced = saveDpiConfig(edited);
    }
    // The other stage may have taken colours during the hold too. The save stands left of ||, so
    // it runs even when the first one has already announced.
    if (m_selectedRow && m_selectedRow != edited)
        announced = saveDpiConfig(m_selectedRow) || announced;
    // A release sends at least one signal: if neither save wrote anything, it is sent here.
    if (!announced)
        emit sigDpiConfigChanged();
}

void DmouseConfigView::acceptEditText(QLineEdit *edit, const QString &text)
{
    // Text that is no number, an emptied edit included, counts as 0. A negative number passes the
    // check and is raised to 0 in applyLineEditColor.
    bool ok = false;
    int value = text.toInt(&ok);
    if (!ok)
        value = 0;
    if (value <= 255) {
        m_lastEditValue = value;
        applyLineEditColor();
        return;
    }
    // One value is shared by the three edits: the last one any of them took.
    edit->setText(QString::number(m_lastEditValue));
}

void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    acceptEditText(ui->lineEdit_R, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    acceptEditText(ui->lineEdit_G, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    acceptEditText(ui->lineEdit_B, text);
}

void DmouseConfigView::applyLineEditColor()
{
    // While the colour area is held, its colour wins over the edits.
    if (m_isColorAreaPressed)
        return;
    const int r = qBound(0, ui->lineEdit_R->text().toInt(), 255);
    const int g = qBound(0, ui->lineEdit_G->text().toInt(), 255);
    const int b = qBound(0, ui->lineEdit_B->text().toInt(), 255);
    takePickedColor(QColor(r, g, b));
}

void DmouseConfigView::showCurrentColor(const QColor &color)
{
    {
        // Without the blockers each setText would run the edit's slot and pick a colour made of
        // the new red and the old green and blue, which would reach the row and the file.
        const QSignalBlocker blockR(ui->lineEdit_R);
        const QSignalBlocker blockG(ui->lineEdit_G);
        const QSignalBlocker blockB(ui->lineEdit_B);
        ui->lineEdit_R->setText(QString::number(color.red()));
        ui->lineEdit_G->setText(QString::number(color.green()));
        ui->lineEdit_B->setText(QString::number(color.blue()));
    }
    ui->frame_SelectColor->setStyleSheet(
        QStringLiteral("#frame_SelectColor { background-color: rgb(%1, %2, %3); border-radius: 3px;"
                       " border: 1px solid rgba(230, 230, 230, 128); }")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue()));
}

void DmouseConfigView::onAddColor(int addIndex)
{
    // The edits serve as the source because showCurrentColor keeps them at the colour on display.
    const int r = qBound(0, ui->lineEdit_R->text().toInt(), 255);
    const int g = qBound(0, ui->lineEdit_G->text().toInt(), 255);
    const int b = qBound(0, ui->lineEdit_B->text().toInt(), 255);
    // A slot the grid refuses (taken, or none of its slots) is not stored.
    if (!m_basicColorArea->addUserColor(addIndex, r, g, b))
        return;
    if (m_store && !m_profilePath.isEmpty())
        m_store->addCustomColor(m_profilePath, profileKey(), CustomColorInfo{addIndex, 1, r, g, b, 128});
}

// Removes the colour from the profile only; the slot number is passed as decimal text.
void DmouseConfigView::onDeleteColor(int delIndex)
{
    if (m_store && !m_profilePath.isEmpty())
        m_store->removeCustomColor(m_profilePath, profileKey(), QByteArray::number(delIndex));
}

// ---- Theme and language ----------------------------------------------------------

void DmouseConfigView::updateTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // The theme holds its colours as text that goes into rgb(...) unchanged; only the knob needs a
    // QColor, hence the conversion.
    m_colorArea->setKnobColor(colourOfTheme(c.TextCheckedColor));
    ui->frame->setStyleSheet(
        QStringLiteral("#frame { background-color: rgb(%1); border-radius: 8px; border: none; }").arg(c.DeviceBottomBgColor));
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setAutoFillBackground(false);
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("#scrollArea_2, #qt_scrollarea_viewport { background-color: transparent; }"
                       "QScrollBar:vertical { width: 4px; background: transparent; }"
                       "QScrollBar::handle:vertical { min-height: 20px; border-radius: 2px;"
                       " background: rgba(200, 200, 200, 90); }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2 { background-color: transparent; }"));
    ui->frame_DpiColor->setStyleSheet(
        QStringLiteral("#frame_DpiColor { border: none; border-left: 1px solid rgb(%1); }").arg(c.DeviceControlDefaultColor));
    const QString checkBox = QStringLiteral(
        "QCheckBox::indicator { width: 12px; height: 11px; }"
        "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
        "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }");
    ui->frame_BottomXY->setStyleSheet(
        QStringLiteral("#frame_BottomXY { border: none; border-top: 1px solid rgb(%1); }"
                       "QLabel { color: rgb(%2); font-family: \"%3\"; font-size: 8pt; }")
            .arg(c.DeviceControlDefaultColor, c.TextCheckedColor, c.TextFont)
        + checkBox);
    ui->frame_9->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%1); font-family: \"%2\"; font-size: 11pt; }"
                       "QLineEdit { color: rgb(%1); border: 1px solid rgb(%1); background-color: rgb(%3);"
                       " font-family: \"%2\"; font-size: 8pt; }"
                       "QLineEdit:hover, QLineEdit:focus { border: 1px solid rgb(%4); }")
            .arg(c.TextDefaultColor, c.TextFont, c.DeviceRightBgColor, c.TextCheckedColor));
    ui->frame_BottomRight->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: rgb(%1); height: 4px; border-radius: 2px; }"
                       "QSlider::add-page:horizontal { background: rgb(%2); height: 4px; border-radius: 2px; }"
                       "QSlider::handle:horizontal { width: 8px; height: 8px; border-radius: 4px; margin: -3px 0px;"
                       " background: qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
                       " stop:0.6 rgb(%1), stop:0.778409 rgb(255, 255, 255)); }")
            .arg(c.TextCheckedColor, c.DeviceColorToolSliderBottomColor));
    ui->frame_XYnum->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%1); font-family: \"%2\"; font-size: 8pt; }").arg(c.TextDefaultColor, c.TextFont));
    ui->label_XYminNUM->setText(QString::number(kSliderMin * kDpiStep));
    ui->label_XYmaxNUM->setText(QString::number(kSliderMax * kDpiStep));
    // Rebuilds the rows, so the selection returns to the stage in use, and sigDpiConfigChanged is
    // sent although no DPI value has changed.
    loadDpiAndColorList();
}

void DmouseConfigView::updataAllUI()
{
    ui->retranslateUi(this);
    // The form's own label texts may have come back with retranslateUi, so the limits 200 and 5000
    // are set again after it.
    ui->label_XYminNUM->setText(QString::number(kSliderMin * kDpiStep));
    ui->label_XYmaxNUM->setText(QString::number(kSliderMax * kDpiStep));
    loadDpiAndColorList();
}
