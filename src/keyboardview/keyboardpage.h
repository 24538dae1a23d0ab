#pragma once

// The interactive keyboard picture of the device page. Given a keyboard
// model it reads the model's key-layout file and places one key button per
// key and one side-light segment per side entry at the file's positions,
// transparently over the keyboard picture. Keys are chosen singly, by
// toggling, or with a rectangle dragged over the free area; a hover card
// describes the key under the mouse; selected keys take the per-key light
// colour. GUI thread only.

#include "keyboardbutcustom.h"
#include "keylayoutfile.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class ArrowWidget;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;

namespace Ui {
class keyboardPage;
}

class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = KeyLayoutFile::kKeyRows;
    static constexpr int kColumns = KeyLayoutFile::kColumns;

    explicit keyboardPage(QWidget *parent = nullptr);
    // Closes and deletes the hover bubbles, which have no parent.
    ~keyboardPage() override;

    // The key buttons by grid position (row = file row - 1); null until a
    // layout is loaded. The device page walks it directly.
    keyboardButCustom *keyGrid[kRows][kColumns] = {};

    // Stores the model and loads its layout. A view is loaded once: a
    // second load into a loaded view is refused (the buttons already handed
    // out to the device page and the light engine stay valid).
    void setDeviceModel(const QString &model, int keyCount);
    // Finds and reads the model's key-layout file and builds the view.
    void loadKeyboardInfo(const QString &model, int keyCount);
    // Builds the view from the file text for the current model.
    void parseKeyboardInfo(const char *text);

    void setMultiSelectMode(bool on);
    void setCustomLightEditMode(bool on);
    void setKeyEditMode(bool selectCurrent, bool showKeyFace);
    void clearCurrentKey();
    void clearMultiSelection();
    void setSideLightVisible(bool visible);
    void setSelectedKeysColor(int r, int g, int b);
    void setColorBuildUp(QList<double> positions, QList<QColor> colors);
    void closeKeyTool();
    void updateTheme();
    // Handed to every hover card; each text keeps at most 255 bytes.
    void setProfileContext(const char *profilePath, const char *secondPath, xmlInterface *store);
    void setCurrentProfileIndex(int index);
    void setKeyCaptionMap(QMap<int, QString> keyNames);

    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<keyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }
    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_sideLightButtons; }
    bool isSideLightHave() const { return m_sideLightHave; }
    bool isSupportOnboard() const { return m_supportOnboard; }
    int getHidDeviceType() const { return m_hidDeviceType; }

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

protected:
    // Paints what lies behind the view (a picture of it taken once, see
    // refreshBackdrop), then the keys. With that picture the view is opaque,
    // so that a preview frame repaints only the view, not the window, the
    // frames and the keyboard picture behind it.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onKeyButtonClicked(int typeMode);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onKeyButtonClicked_Special();
    void onDragArea(int startX, int startY, int endX, int endY);

private:
    // Takes the picture of what lies behind the view (the window's and the
    // frames' backgrounds and the keyboard picture) on the next turn of the
    // event loop, once the sheets of a theme change are all in place.
    void scheduleBackdrop();
    void refreshBackdrop();
    // The image the painter paints into, when it is a raster image the view
    // can compose a frame in directly, and where the view lies in it.
    QImage *paintTarget(QPainter &painter, qreal ratio, QPoint *origin) const;
    // Copies the backdrop's area (device pixels of the view) into the
    // target at origin and blends in the plain preview keys within part
    // (the view's coordinates).
    void composeFrame(QImage &target, const QPoint &origin, const QRect &area, const QRect &part, qreal ratio);
    // The view's place among its siblings (raise and lower change it).
    int stackIndex() const;
    keyboardButCustom *createKey(const KeyLayoutInfo &key, const QString &caption, int row, int column);
    void applyKeyColors();
    void deleteKeyToolBubble();

    Ui::keyboardPage *ui;
    bool m_sideLightHave = false;
    bool m_supportOnboard = false;
    bool m_specialEnterKey = false;
    int m_hidDeviceType = 1;
    ArrowWidget *m_keyToolBubble = nullptr;
    QList<ArrowWidget *> m_keyToolBubbles;
    keyboardButCustom *m_currentKey = nullptr;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    buildUpColorShowArea *m_colorBuildUpArea = nullptr;
    bool m_multiSelectMode = false;
    bool m_customLightEditMode = false;
    dragShowArea *m_dragArea = nullptr;
    QList<keyboardButCustom *> m_touchedKeys;
    QList<keyboardButCustom *> m_selectedKeys;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    int m_keyOffsetX = 10;
    int m_keyOffsetY = 10;
    QString m_deviceModel;
    QString m_fontFamily;
    QString m_checkedColorText;
    char m_secondPath[256] = {};
    char m_profilePath[256] = {};
    xmlInterface *m_profileStore = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNameMap;
    int m_layoutNumber = 31;
    keyboardButCustom *m_extraKey = nullptr;
    // A layout has been built; the view takes no second one.
    bool m_loaded = false;
    // What lies behind the view (device pixels), and where in the window it
    // was taken.
    QImage m_backdrop;
    QPoint m_backdropOrigin;
    int m_backdropStackIndex = -1;
    bool m_backdropPending = false;
    // The keys the view paints, in stacking order, and their frame's
    // repaint batch.
    QList<keyboardButCustom *> m_paintedKeys;
    KeyRepaintBatch m_repaintBatch;
    // The backdrop with the plain preview keys blended in, made anew over
    // each painted area, where the painter's own image cannot take it.
    QImage m_composed;
};
