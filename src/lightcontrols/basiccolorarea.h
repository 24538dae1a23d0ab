#pragma once

// The grid of small colour swatches beside the colour pickers: preset
// colours and user slots. A user slot is an add button until its owner hands
// it a colour; a right click on a user swatch offers to delete it again.
// Area types: 0 ten presets in two rows and five user slots (DPI stages),
// 1 nine presets and nine user slots (light panel), 2 the LCD default swatch,
// the nine presets and nine user slots (LCD screen).

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

class ArrowWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // The user slot of a user swatch; -1 for a preset.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

signals:
    void itemClickedSignal(QColor color);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_color;
    int m_index = -1;
};

// The content of the delete bubble: one delete button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);

signals:
    void sigDeleteBasicColor();
};

class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    // Builds the grid of the type; called once, right after construction.
    void setColorAreaType(int type);
    int colorAreaType() const { return m_type; }
    // Puts a user swatch of (r, g, b) into the slot in place of its add
    // button. A slot outside the area's user slots, or one that holds a
    // swatch already, is left as it is (logged); returns whether the swatch
    // was placed.
    bool addUserColor(int slot, int r, int g, int b);
    // Removes every user swatch and shows all add buttons again.
    void clearUserColors();
    void resetUserColors();
    void setAddButtonsVisible(bool visible);
    // Recolours the LCD default swatch (type 2 only).
    void setLcdDefaultColor(int r, int g, int b);

    // Number of user slots of the type (5 or 9; 0 before the type is set).
    int userSlotCount() const { return m_addButtons.size(); }
    // The swatch in a user slot, or null while the slot shows its add button.
    BasicColorItem *userColorItem(int slot) const;

signals:
    void colorItemSelcSignal(QColor color);
    void colorItemSelcSignal_LcdDefColor(QColor color);
    void sigAddColor(int slot);
    void sigDeleteColor(int slot);

private slots:
    void onUserColorRightButtonPress();
    void onDeleteUserColor();

private:
    void ensureMainLayout();
    QHBoxLayout *addRow(const QList<QColor> &colors);
    void restoreAddButton(int slot);

    int m_type = 1;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_addButtonRow = nullptr;
    BasicColorItem *m_lcdDefaultItem = nullptr;
    QList<BasicColorItem *> m_presetItems;
    QList<QPushButton *> m_addButtons;
    QList<BasicColorItem *> m_userItems;
    // The user swatch last right-clicked and its bubble; the swatch may be
    // gone (cleared) before the bubble's button is pressed.
    QPointer<BasicColorItem> m_itemAwaitingDeletion;
    QPointer<ArrowWidget> m_deleteBubble;
};
