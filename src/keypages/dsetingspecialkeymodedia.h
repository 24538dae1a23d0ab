#pragma once

// The small dialog of the layout's special key: the user chooses what the
// rotary knob adjusts, the volume ("Voice") or the brightness
// ("Brightness"), without assigning a function to a key. Submit reports the
// choice and leaves the dialog open; the device page sends the report. The
// dialog stores and sends nothing itself, always opens on "Voice" and is
// deleted when it closes.

#include <QDialog>

namespace Ui {
class DSetingSpecialKeyModeDia;
}

class DSetingSpecialKeyModeDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSetingSpecialKeyModeDia(QWidget *parent = nullptr);
    ~DSetingSpecialKeyModeDia() override;

signals:
    // 1 volume, 2 brightness.
    void sigModeSelection(int selModeIndex);

private slots:
    void on_pushButton_Submit_clicked();
    void on_pushButton_Close_clicked();

private:
    Ui::DSetingSpecialKeyModeDia *ui;
};
