#pragma once

// The DPI stage editor of the tool area: one row per DPI stage of the
// current profile (DDpiConfigListItem), the X and Y sliders with the
// "Enable X/Y" choice, and the stage colour from a colour area with its
// brightness ring, a swatch grid with user slots and R/G/B edits. Each
// finished change is written to the profile file and announced with
// sigDpiConfigChanged; the device page then sends the stages to the mouse.
// The profile file is the only store: the editor keeps no copy beyond its
// rows.

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class BasicColorArea;
class DDpiConfigListItem;
class QLineEdit;
class SVColorArea;
class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void setXmlInfo(QString profilePath, xmlInterface *store);
    void setProfileIndex(int profileIndex);
    // Rebuilds the rows and user colours from the profile; ends with the
    // current stage selected and one sigDpiConfigChanged.
    void loadDpiAndColorList();
    // Shows (true) or hides the separate-X/Y choice.
    void setSupportEnableXY(bool supported);
    void updateTheme();
    void updataAllUI();
    // The DPI key: the next enabled stage of 1 to 5 becomes current.
    void switchNextDpiStage();

    int currentIndex() const { return m_currentIndex; }
    QList<DDpiConfigListItem *> rows() const { return m_rows; }
    DDpiConfigListItem *selectedRow() const { return m_selectedRow; }
    SVColorArea *colorArea() const { return m_colorArea; }
    BasicColorArea *swatchGrid() const { return m_basicColorArea; }

signals:
    void sigDpiConfigChanged();

private slots:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int ValueX);
    void onSetValueY(int ValueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(const QColor &color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

private:
    void loadDpiList();
    void clearDpiList();
    // Writes the row's stage and announces it; a stage equal to the file's
    // record writes and announces nothing. True when written.
    bool saveDpiConfig(DDpiConfigListItem *row);
    void showCurrentColor(const QColor &color);
    void applyLineEditColor();
    void acceptEditText(QLineEdit *edit, const QString &text);
    // A colour from a swatch or the edits: base colour, shown, set on the
    // selected row, ring back to 0.
    void takePickedColor(const QColor &color);
    void selectRow(DDpiConfigListItem *row);
    void makeRowCurrent(DDpiConfigListItem *row);
    QByteArray profileKey() const;

    Ui::DmouseConfigView *ui = nullptr;
    int m_currentIndex = 0;
    int m_profileIndex = 1;
    SVColorArea *m_colorArea = nullptr;
    BasicColorArea *m_basicColorArea = nullptr;
    bool m_isColorAreaPressed = false;
    int m_baseRed = 0;
    int m_baseGreen = 0;
    int m_baseBlue = 0;
    int m_lastEditValue = 0;
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    QList<DDpiConfigListItem *> m_rows;
    QMap<int, DDpiConfigListItem *> m_rowMap;
    DDpiConfigListItem *m_selectedRow = nullptr;
    // The row selected when the colour area was pressed: it holds back its
    // saves until the release, which saves it.
    QPointer<DDpiConfigListItem> m_pressedRow;
    static constexpr int kDpiStep = 100;
    static constexpr int kSliderMin = 2;
    static constexpr int kSliderMax = 50;
};
