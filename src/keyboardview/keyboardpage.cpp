/*
 * Builds the keyboard view from a layout file once per view, paints its keys and turns mouse
 * actions on them into selections, light colours and hover cards. The view keeps a picture of
 * everything behind it, taken by a zero timer after it is shown, resized, moved or rethemed;
 * paintEvent copies that picture, blends the plain preview keys into it and then paints the other
 * keys over it. Clicks either pick one current key or, in multi-select mode with light editing on,
 * toggle keys in a selection that dragging a rectangle can also fill. The profile context and key
 * names are handed to each hover card when it is made.
 */
#include "keyboardpage.h"
#include "ui_keyboardpage.h"

#include "arrowwidget.h"
#include "buildupcolorshowarea.h"
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "keyboardkeytool.h"
#include "keyboardviewlog.h"
#include "modeltraits.h"
#include "sidelightbuttoncustom.h"
#include "themecolors.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
#include <QStringList>

namespace {

// The key constants are compared with a key's dec value, the last one with the layout's language
// number. Fn, logo and Esc are tested with the same numbers in keyboardKeyTool::showKeyInfo, so a
// change has to be made in both places.
constexpr int kKeyFn = -10;
constexpr int kKeyLogo = 765;
constexpr int kKeyEscape = 41;
constexpr int kKeyQuote = 52;
constexpr int kKeySpecial = 8889;
constexpr int kKeyEnter = 40;
constexpr int kLayoutWithOwnCaptions = 91;

// Taken by value because QString::remove edits the string in place; the key keeps its caption with
// the quotes.
QString withoutQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

// Copies at most 255 bytes and always ends the buffer.
void copyText(char (&buffer)[256], const char *text)
{
    // A null text empties the buffer instead of leaving the previous path in it.
    qstrncpy(buffer, text ? text : "", sizeof buffer);
}

// The keys that cannot be remapped: their hover card is drawn in the
// theme's checked colour.
bool isFixedKey(const QString &model, int keyDec)
{
    // The same test decides in the hover card whether the detail reads "Cannot be remapped"; if
    // the two differ, colour and text disagree.
    return keyDec == kKeyFn || keyDec == kKeyLogo || (keyDec == kKeyEscape && modelTraits(model).fixedEscapeKey);
}

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);

    // Both overlays live in the form's frame and layout, so they can be made only after setupUi.
    // They start hidden.
    m_colorBuildUpArea = new buildUpColorShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_colorBuildUpArea);
    m_colorBuildUpArea->hide();

    m_dragArea = new dragShowArea(ui->frame);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);
    ui->horizontalLayout->addWidget(m_dragArea);
    m_dragArea->hide();

    // Has to come after the drag area is made, because it sets that area's rectangle colour.
    updateTheme();
}

keyboardPage::~keyboardPage()
{
    // Bubbles are windows without a parent, so Qt does not delete them along with the view.
    deleteKeyToolBubble();
    // Bubbles still listed (none while only one is kept at a time).
    const QList<ArrowWidget *> left = m_keyToolBubbles;
    // The list is emptied before the deletes, so that nothing run by hiding a bubble finds a
    // dangling entry in it.
    m_keyToolBubbles.clear();
    for (ArrowWidget *bubble : left) {
        bubble->hide();
        delete bubble;
    }
    delete ui;
}

void keyboardPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The bounding rectangle of the dirty region, used to skip keys; the backdrop below goes by
    // the region's separate rectangles.
    const QRect dirty = event->rect();
    const bool composed = !m_backdrop.isNull();
    if (composed) {
        // The backdrop with the plain preview keys blended straight into
        // its pixels (most keys of an animated preview), copied as it is,
        // see-through pixels of a translucent window too. Where the painter
        // paints into an image (the window's raster backing store) the
        // frame is composed in place; else in a picture of its own, then
        // drawn.
        const qreal ratio = m_backdrop.devicePixelRatio();
        QPoint origin;
        QImage *target = paintTarget(painter, ratio, &origin);
        for (const QRect &part : event->region()) {
            // Rounded outwards to whole device pixels, so that a fractional ratio leaves no gap.
            // At ratio 1.5 a part with x 3 and width 3 covers 4.5 to 9, which gives the columns 4
            // to 8. Clipping to the backdrop keeps the copy inside it while its size lags behind a
            // resize.
            const QRect area = QRect(QPoint(qFloor(part.x() * ratio), qFloor(part.y() * ratio)),
                                     QPoint(qCeil((part.right() + 1) * ratio) - 1, qCeil((part.bottom() + 1) * ratio) - 1))
                               & m_backdrop.rect();
            if (target) {
                composeFrame(*target, origin, area, part, ratio);
                continue;
            }
            // Kept between paints and made anew when the backdrop's size changes. Old pixels
            // elsewhere in it do no harm, as just the freshly composed area is drawn.
            if (m_composed.size() != m_backdrop.size())
                m_composed = QImage(m_backdrop.size(), QImage::Format_ARGB32_Premultiplied);
            composeFrame(m_composed, QPoint(), area, part, ratio);
            // Source mode replaces the pixels, alpha included; the default mode would blend
            // translucent ones with what the target already holds.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // The target rectangle is in view coordinates, hence the division by the ratio, while
            // the source rectangle is in the picture's own pixels.
            painter.drawImage(QRectF(area.x() / ratio, area.y() / ratio, area.width() / ratio, area.height() / ratio),
                              m_composed, area);
            // The next part and the keys painted afterwards rely on normal blending.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // The window moved the view (a resize of the window, a panel
        // opened beside it) or a sibling was raised over it or lowered
        // under it: the picture is taken again.
        if (mapTo(window(), QPoint()) != m_backdropOrigin || stackIndex() != m_backdropStackIndex)
            scheduleBackdrop();
    }
    // The other keys in one pass, in their stacking order (the order they
    // were made in; none is raised or lowered).
    painter.setRenderHint(QPainter::Antialiasing);
    // With a backdrop the plain preview keys are already in the picture, and painting them again
    // would lay their translucent fill on twice. Without one they are painted here like the rest.
    for (keyboardButCustom *key : qAsConst(m_paintedKeys)) {
        const QRect area = key->geometry();
        if (key->isHidden() || !dirty.intersects(area) || (composed && key->showsPlainPreview()))
            continue;
        painter.save();
        painter.translate(area.topLeft());
        // The painter's origin is now the key's corner, so the mask and rect, both in key
        // coordinates, fit as they are.
        if (key->hasEnterShape())
            painter.setClipRegion(key->mask());
        else
            painter.setClipRect(key->rect());
        key->paintKey(painter);
        painter.restore();
    }
}

// Finds the image behind the painter, for composing in place, and where the view's top-left corner
// lies in it. Null sends paintEvent the slower way through its own picture, so each doubt about
// the target ends in null.
QImage *keyboardPage::paintTarget(QPainter &painter, qreal ratio, QPoint *origin) const
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    // The cast below is valid for a device of type Image and nothing else.
    if (!device || device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    // Both formats use 32 bits a pixel, which the row copy and the blending count on.
    if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
        return nullptr;
    // Only a plain shift and the pixel ratio between the view and the image.
    const QTransform transform = painter.deviceTransform();
    // Rotation, shear or another scale would make one backdrop pixel differ from one image pixel,
    // and rows could not be copied byte for byte.
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio)
        || !qFuzzyCompare(transform.m22(), ratio))
        return nullptr;
    // With ratio 2 and the view at (10, 30) in the window, this gives (20, 60).
    const QPointF at = transform.map(QPointF(0, 0));
    *origin = QPoint(qRound(at.x()), qRound(at.y()));
    // composeFrame writes through raw row pointers without a bounds check of its own, so the whole
    // view has to lie inside the image.
    if (!image->rect().contains(QRect(*origin, m_backdrop.size())))
        return nullptr;
    return image;
}

// The area and the part are the same rectangle, in device pixels and in view coordinates. The
// origin shifts view pixels to target pixels and is (0, 0) for the view's own picture.
void keyboardPage::composeFrame(QImage &target, const QPoint &origin, const QRect &area, const QRect &part,
                                qreal ratio)
{
    // Row by row, each row copied from the backdrop and then the keys
    // across it blended in, while it is still in the cache.
    std::vector<std::pair<QRect, keyboardButCustom *>> keys;
    // preparePreview has to run for each key before the rows, since blendPreviewRow works from
    // what it readied.
    for (keyboardButCustom *key : qAsConst(m_paintedKeys))
        if (!key->isHidden() && key->showsPlainPreview() && part.intersects(key->geometry()))
            keys.emplace_back(key->preparePreview(ratio), key);
    // Sorted by top edge, so that one running index can admit the keys as the rows go down. The
    // stable sort keeps the stacking order among keys of equal top.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
    std::vector<std::pair<QRect, keyboardButCustom *>> across;
    size_t next = 0;
    const size_t rowBytes = size_t(area.width()) * 4;
    // An empty area has its bottom above its top, so nothing is copied.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The row in view coordinates: the keys blend at their own columns.
        uint *row = reinterpret_cast<uint *>(target.scanLine(y + origin.y())) + origin.x();
        memcpy(row + area.left(), m_backdrop.constScanLine(y) + area.left() * 4, rowBytes);
        // A key whose device rows are 40 to 77 joins the list at row 40 and is dropped at row 78,
        // so a row visits just the keys near it.
        across.erase(std::remove_if(across.begin(), across.end(), [y](const auto &k) { return k.first.bottom() < y; }),
                     across.end());
        while (next < keys.size() && keys[next].first.top() <= y)
            across.push_back(keys[next++]);
        for (const auto &k : across)
            k.second->blendPreviewRow(row, y, area.left(), area.right() + 1);
    }
}

// A hidden view has no backdrop, so one is taken each time it is shown.
void keyboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleBackdrop();
}

void keyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleBackdrop();
}

// QObject's child list is also the stacking order of sibling widgets, and raising or lowering one
// moves it in the list. A changed index therefore tells that something may have moved over or
// under the view.
int keyboardPage::stackIndex() const
{
    return parentWidget() ? parentWidget()->children().indexOf(const_cast<keyboardPage *>(this)) : 0;
}

// Gathers any number of requests into one refresh on the next turn of the event loop. It also lets
// paintEvent ask for a refresh, which renders other widgets and must not run in the middle of
// painting. The timer is bound to the view and dies with it.
void keyboardPage::scheduleBackdrop()
{
    if (m_backdropPending)
        return;
    m_backdropPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so that a request made during it starts another round
        // instead of being lost.
        m_backdropPending = false;
        refreshBackdrop();
    });
}

// Takes the picture of what lies behind the view and marks the view opaque, or drops both when
// there is nothing to take. Call it through scheduleBackdrop.
void keyboardPage::refreshBackdrop()
{
    QWidget *top = window();
    // A view that is itself the window has no parents to render.
    if (!isVisible() || !top || top == this || size().isEmpty()) {
        // Nothing behind to take: transparent again, the parents paint.
        m_backdrop = QImage();
        m_composed = QImage();
        // With the attribute off, Qt paints the parents under the view again; left on, stale
        // pixels would show through between the keys.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage backdrop(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, render works in view coordinates and still fills every device pixel.
    backdrop.setDevicePixelRatio(ratio);
    backdrop.fill(Qt::transparent);
    // The backgrounds of the window and of each widget between it and the
    // view, then the siblings under the view (the keyboard picture), each
    // over the view's area only; the view and its children are left out.
    QList<QWidget *> chain;
    // Prepending puts the window first and the direct parent last, so each background is painted
    // over the one it lies on.
    for (QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    for (QWidget *w : qAsConst(chain)) {
        // The view's corner in w's coordinates: the region picks out the part of w behind the
        // view, which lands at the picture's top left.
        const QPoint at = mapTo(w, QPoint());
        // Only an opaque window fills its palette's background; the widgets
        // in between draw what their sheets and paint events draw.
        const bool fill = w->isWindow() && !w->testAttribute(Qt::WA_TranslucentBackground);
        // Rendered without DrawChildren; with it the view would be drawn into its own backdrop.
        w->render(&backdrop, QPoint(), QRegion(QRect(at, size())),
                  fill ? QWidget::RenderFlags(QWidget::DrawWindowBackground) : QWidget::RenderFlags());
    }
    if (QWidget *parent = parentWidget()) {
        // The children come from the bottom of the stack upwards, so the loop ends at the view;
        // later siblings lie above it.
        for (QObject *child : parent->children()) {
            if (child == this)
                break;
            auto *sibling = qobject_cast<QWidget *>(child);
            if (!sibling || sibling->isHidden() || !sibling->geometry().intersects(geometry()))
                continue;
            // A sibling at (0, 0) with the view at (10, 20) is rendered from its own (10, 20) on.
            const QPoint at = pos() - sibling->pos();
            sibling->render(&backdrop, QPoint(), QRegion(QRect(at, size())), QWidget::DrawChildren);
        }
    }
    m_backdrop = backdrop;
    // Place and stack index are noted for paintEvent, which asks for a new picture when either
    // differs.
    m_backdropOrigin = mapTo(top, QPoint());
    m_backdropStackIndex = stackIndex();
    // From here on paintEvent covers the view with the backdrop, so Qt need not paint the parents
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

// One view shows one layout for its whole life; another model needs a new view. The model name is
// stored before loading because the parser reads it.
void keyboardPage::setDeviceModel(const QString &model, int keyCount)
{
    if (m_loaded) {
        qCWarning(lcKeyboardView) << "keyboard view already shows" << m_deviceModel << "; layout of" << model
                                  << "not loaded";
        return;
    }
    m_deviceModel = model;
    loadKeyboardInfo(model, keyCount);
}

void keyboardPage::loadKeyboardInfo(const QString &model, int keyCount)
{
    Q_UNUSED(keyCount)
    DDataManager *data = DDataManager::getInstance();
    const QByteArray text = KeyLayout::readFile(model, data->getMyselfConfig(), DDataManager::getAppDirPath());
    // The reader has logged why there is nothing; the view stays empty.
    if (text.isEmpty())
        return;
    parseKeyboardInfo(text.constData());
}

// Has its own test for a second layout, since it can be reached without setDeviceModel. A text
// that does not parse leaves the view unloaded, so another attempt is still accepted.
void keyboardPage::parseKeyboardInfo(const char *text)
{
    if (!text)
        return;
    if (m_loaded) {
        qCWarning(lcKeyboardView) << "keyboard view already built for" << m_deviceModel << "; second layout refused";
        return;
    }

    m_keyButtonMap.clear();
    m_sideLightHave = false;
    m_supportOnboard = false;
    m_specialEnterKey = false;
    m_layoutNumber = DDataManager::getInstance()->getLanguageNum(m_deviceModel);

    const KeyLayoutFile layout = KeyLayout::parse(QByteArray(text), m_deviceModel);
    if (!layout.parsed)
        return;

    // Without a header the flags stay at the off state set above.
    if (layout.header.present) {
        m_sideLightHave = layout.header.sideLightHave == 1;
        m_supportOnboard = layout.header.supportOnboard == 1;
        m_specialEnterKey = layout.header.specialEnterKey == 1;
        m_hidDeviceType = layout.header.hidDeviceType;
    }

    // Side-light segments, in file order, hidden until asked for.
    if (m_sideLightHave) {
        for (const SideLedLayoutInfo &entry : layout.sideEntries) {
            auto *segment = new sideLightButtonCustom(this);
            segment->setButtonSize(entry.width, entry.height);
            // The offset shifts file positions into the view. The widget's place and the position
            // it stores have to stay the same.
            const int x = entry.posX + m_keyOffsetX;
            const int y = entry.posY + m_keyOffsetY;
            segment->move(x, y);
            segment->setButtonPos(x, y);
            segment->setIndexAndValidStatus(entry.index, entry.validStatus);
            segment->setDrawRounded(KeyLayout::isRoundedSegment(entry, m_deviceModel));
            segment->hide();
            m_sideLightButtons.append(segment);
        }
    }

    // The key rows; the reader gives every row its 22 cells.
    const QPoint notch = KeyLayout::enterNotch(m_deviceModel);
    for (int row = 0; row < kRows; ++row) {
        const QVector<KeyLayoutInfo> &entries = layout.keyRows[row];
        // The column bound protects keyGrid, whose rows have a fixed length, from a longer row.
        for (int column = 0; column < entries.size() && column < kColumns; ++column) {
            const KeyLayoutInfo &entry = entries.at(column);
            keyboardButCustom *key = createKey(entry, KeyLayout::keyCaption(entry, m_layoutNumber), row, column);
            if (entry.dec == kKeyEnter) {
                key->setSpecialEnter(m_specialEnterKey);
                if (m_specialEnterKey) {
                    // createKey has already set the size, which setEnterShape needs to work out
                    // the notch.
                    key->setEnterShapeType(1);
                    key->setEnterShape(notch.x(), notch.y());
                }
            }
            m_keyButtonMap.insert(entry.dec, key);
            connect(key, &keyboardButCustom::sigMouseClickedType, this, &keyboardPage::onKeyButtonClicked);
            connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
            connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
            keyGrid[row][column] = key;
        }
    }

    // Keys outside the grid (8-row family): only the special key reacts.
    for (int column = 0; column < layout.extraKeys.size(); ++column) {
        const KeyLayoutInfo &entry = layout.extraKeys.at(column);
        // Numbered as the row just past the grid. Extra keys enter neither the grid nor the key
        // map, so theme colours, light editing and drag selection pass them by, and they open no
        // hover card.
        keyboardButCustom *key = createKey(entry, entry.caption, kRows, column);
        if (entry.dec == kKeySpecial)
            connect(key, &keyboardButCustom::sigMouseClickedType, this, &keyboardPage::onKeyButtonClicked_Special);
        m_extraKey = key;
    }

    // Set before the signal, so that a slot which loads a layout again is refused instead of
    // adding a second set of keys.
    m_loaded = true;
    emit sigKeyboardAlreadyLoad();
    applyKeyColors();
}

// Makes a key as a child of the view, which owns it, and adds it to the list the view paints from;
// the order of the calls is the painting order.
keyboardButCustom *keyboardPage::createKey(const KeyLayoutInfo &entry, const QString &caption, int row, int column)
{
    auto *key = new keyboardButCustom(this);
    // Set before the key is shown, so that it leaves its painting to the view from the start.
    key->setPaintedByView(true);
    key->setRepaintBatch(&m_repaintBatch);
    m_paintedKeys.append(key);
    key->setKeySize(entry.width, entry.height);
    const int x = entry.posX + m_keyOffsetX;
    const int y = entry.posY + m_keyOffsetY;
    key->move(x, y);
    key->setKeyPos(x, y);
    key->setSelected(false, false);
    key->setKeyInfo(entry.dec, caption);
    key->setRowColumn(row, column);
    // A child made while its parent is already visible stays hidden until shown.
    key->show();
    return key;
}

void keyboardPage::applyKeyColors()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QColor clicked = themeColor(theme.DeviceKeyClickedColor);
    const QColor haveCustom = themeColor(theme.DeviceKeyHaveCustomColor);
    // Goes over the grid and skips cells that hold no key.
    for (auto &row : keyGrid)
        for (keyboardButCustom *key : row)
            if (key)
                key->setThemeColors(clicked, haveCustom);
}

// Changes what a click does and stops new hover cards; an existing selection stays as it is.
void keyboardPage::setMultiSelectMode(bool on)
{
    m_multiSelectMode = on;
}

// Leaving the mode also drops the multi-selection, so no key stays marked for a colour change that
// can no longer be seen.
void keyboardPage::setCustomLightEditMode(bool on)
{
    if (on) {
        m_customLightEditMode = true;
        m_dragArea->show();
    } else {
        m_customLightEditMode = false;
        m_dragArea->hide();
        clearMultiSelection();
    }
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        // setLightDisplay stores its flag without repainting, hence the refresh.
        key->setLightDisplay(on);
        key->refresh();
    }
}

// The current key stays current even when its mark is taken away, so a later call can show the
// mark again.
void keyboardPage::setKeyEditMode(bool selectCurrent, bool showKeyFace)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setShowKeyFace(showKeyFace);
    if (m_extraKey && modelTraits(m_deviceModel).extraKeyFace)
        m_extraKey->setShowKeyFace(showKeyFace);
    if (m_currentKey)
        m_currentKey->setSelected(selectCurrent, true);
}

// Forgetting the key also lets the next click on it count, since onKeyButtonClicked ignores the
// current key.
void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

// Works from the touched keys and not the selected ones: a key toggled off by a click has left the
// selection but may still carry the mark of an earlier drag.
void keyboardPage::clearMultiSelection()
{
    m_selectedKeys.clear();
    for (keyboardButCustom *key : qAsConst(m_touchedKeys)) {
        key->setSelected(false, true);
        key->setMultiMarked(false);
    }
    m_touchedKeys.clear();
}

void keyboardPage::setSideLightVisible(bool visible)
{
    if (!m_sideLightHave)
        return;
    // Hiding applies to all segments, showing to those with valid status 1.
    for (sideLightButtonCustom *segment : qAsConst(m_sideLightButtons)) {
        if (!visible)
            segment->hide();
        else if (segment->getValidStatus() == 1)
            segment->show();
    }
}

void keyboardPage::setSelectedKeysColor(int r, int g, int b)
{
    if (m_selectedKeys.isEmpty())
        return;
    // Out-of-range parts are clamped, because QColor would become invalid: (300, -5, 20) turns
    // into (255, 0, 20). The alpha is fixed at 180.
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 180);
    for (keyboardButCustom *key : qAsConst(m_selectedKeys))
        key->setLightColor(color);
    emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(QList<double> positions, QList<QColor> colors)
{
    m_colorBuildUpArea->setColorBuildUp(positions, colors);
}

// Hides the bubbles and takes them off the list without deleting them. m_keyToolBubble still
// points to the current one, and deleteKeyToolBubble frees it later. The loop runs over a copy
// because the list shrinks meanwhile.
void keyboardPage::closeKeyTool()
{
    const QList<ArrowWidget *> bubbles = m_keyToolBubbles;
    for (ArrowWidget *bubble : bubbles) {
        if (bubble->isVisible()) {
            bubble->hide();
            m_keyToolBubbles.removeOne(bubble);
        }
    }
}

void keyboardPage::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_fontFamily = theme.TextFont;
    m_checkedColorText = theme.TextCheckedColor;
    const QColor rect = themeColor(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setRectColor(rect.red(), rect.green(), rect.blue());
    // The constructor calls this before there are keys; parseKeyboardInfo colours them once they
    // exist.
    if (!m_keyButtonMap.isEmpty())
        applyKeyColors();
    // The backgrounds behind the view change with the theme.
    if (isVisible())
        scheduleBackdrop();
}

// The paths are copied but the store is kept as a pointer, which must stay valid as long as hover
// cards are made. An open card keeps its old texts.
void keyboardPage::setProfileContext(const char *profilePath, const char *secondPath, xmlInterface *store)
{
    copyText(m_profilePath, profilePath);
    copyText(m_secondPath, secondPath);
    m_profileStore = store;
}

void keyboardPage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void keyboardPage::setKeyCaptionMap(QMap<int, QString> keyNames)
{
    m_keyNameMap = keyNames;
}

void keyboardPage::onKeyButtonClicked(int typeMode)
{
    // Works through sender(), so it has to be run by a key's signal; a direct call finds no key
    // and does nothing.
    Q_UNUSED(typeMode)
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;

    if (!m_multiSelectMode) {
        // A second click on the current key emits nothing.
        if (key == m_currentKey)
            return;
        const QString caption = withoutQuotes(key->getKeyCharacter());
        if (caption == QLatin1String("Fn") || caption == QLatin1String("Logo"))
            return;
        const int dec = key->getKeyDec();
        const ModelTraits &traits = modelTraits(m_deviceModel);
        if ((dec == kKeyEscape && traits.fixedEscapeKey) || traits.unpickableKeys.contains(dec))
            return;
        if (m_currentKey)
            m_currentKey->setSelected(false, true);
        key->setSelected(true, true);
        // Updated before the signal, so that a slot which calls clearCurrentKey acts on the new
        // key. The signal carries the caption with its quotes.
        m_currentKey = key;
        emit sigKeyboardClicked(dec, key->getKeyCharacter());
        return;
    }

    // Toggling into and out of the multi-selection, only while editing the
    // per-key light.
    if (!m_customLightEditMode)
        return;
    if (key->isSelected()) {
        m_selectedKeys.removeOne(key);
        key->setSelected(false, true);
    } else {
        key->setSelected(true, true);
        m_selectedKeys.append(key);
        // Toggling one key several times must not list it twice.
        if (!m_touchedKeys.contains(key))
            m_touchedKeys.append(key);
    }
}

// Each drag replaces the earlier selection instead of adding to it.
void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    for (keyboardButCustom *key : qAsConst(m_touchedKeys)) {
        key->setSelected(false, true);
        key->setMultiMarked(false);
    }
    qCDebug(lcKeyboardView) << "drag rectangle startX:" << startX << "startY:" << startY << "endX:" << endX
                            << "endY:" << endY;
    m_selectedKeys.clear();

    // A drag may run in any direction: from (200, 150) to (40, 30) gives left 40, right 200, top
    // 30 and bottom 150.
    const int left = qMin(startX, endX);
    const int right = qMax(startX, endX);
    const int top = qMin(startY, endY);
    const int bottom = qMax(startY, endY);
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        // The key's anchor plus the frame's offset: the overlay lies at the
        // view's (10, 10), so this is 20 pixels right of and below the key's
        // file position in overlay coordinates.
        const int x = key->getPosX() + m_keyOffsetX;
        const int y = key->getPosY() + m_keyOffsetY;
        // One point stands for the whole key, edges included, so a key the rectangle merely
        // overlaps is not taken.
        if (x < left || x > right || y < top || y > bottom)
            continue;
        key->setSelected(true, true);
        key->setMultiMarked(true);
        m_selectedKeys.append(key);
        if (!m_touchedKeys.contains(key))
            m_touchedKeys.append(key);
    }
}

void keyboardPage::onCustomButMouseEnter()
{
    if (m_multiSelectMode)
        return;
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // One bubble at a time, even when a leave went missing.
    deleteKeyToolBubble();

    auto *card = new keyboardKeyTool(nullptr);
    card->setProfileContext(m_profilePath, m_secondPath, m_profileStore, m_profileIndex, m_keyNameMap);

    const int dec = key->getKeyDec();
    QString caption = withoutQuotes(key->getKeyCharacter());
    // Stripping the quotes would also remove the one this key bears, so its caption is written
    // out.
    if (dec == kKeyQuote)
        caption = QStringLiteral("' \"");
    // Comes after the quote rule, so that in this layout the quote key ends up with its own text.
    if (m_layoutNumber == kLayoutWithOwnCaptions) {
        if (dec == 47)
            caption = QStringLiteral("\u00b4 `");
        else if (dec == 51)
            caption = QStringLiteral("\u00c7");
        else if (dec == kKeyQuote)
            caption = QStringLiteral("~^");
    }

    // The sheet is set before showKeyInfo, which elides the detail line by the font this sheet
    // gives.
    if (isFixedKey(m_deviceModel, dec))
        card->setLabelStyleSheet(
            QStringLiteral("color: rgb(%2); font: 75 12pt \"%1\";").arg(m_fontFamily, m_checkedColorText));
    else
        card->setLabelStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"%1\";").arg(m_fontFamily));
    card->showKeyInfo(m_deviceModel, dec, caption);
    card->setWindowOpacity(1);

    // The move below depends on this size: 115 is half the width of 230, and 120 is the height.
    // For a key of 34 by 38 at screen position (500, 400) the bubble goes to (402, 280) and ends
    // at 400.
    auto *bubble = new ArrowWidget(1, nullptr);
    bubble->setWidgetSize(230, 120);
    bubble->setArrowPos(108);
    bubble->setCenterWidget(card);
    // Centred over the key, its lower edge on the key's upper edge.
    bubble->move(key->mapToGlobal(QPoint(key->width() / 2, key->height())) - QPoint(115, key->height() + 120));
    bubble->show();
    m_keyToolBubble = bubble;
    m_keyToolBubbles.append(bubble);
}

void keyboardPage::onCustomButMouseLeave()
{
    // No bubble is left when closeKeyTool or another path already removed it, or none was opened.
    if (m_multiSelectMode || !m_keyToolBubble)
        return;
    deleteKeyToolBubble();
}

void keyboardPage::deleteKeyToolBubble()
{
    if (!m_keyToolBubble)
        return;
    ArrowWidget *bubble = m_keyToolBubble;
    // Pointer and list entry go before the bubble is hidden and deleted, so events set off by that
    // cannot reach it a second time.
    m_keyToolBubble = nullptr;
    m_keyToolBubbles.removeOne(bubble);
    bubble->hide();
    delete bubble;
}

// The special key reports its press without becoming the current key or taking a selection mark.
void keyboardPage::onKeyButtonClicked_Special()
{
    if (auto *key = qobject_cast<keyboardButCustom *>(sender()))
        emit sigKeyboardClicked_Special(key->getKeyDec(), key->getKeyCharacter());
}
