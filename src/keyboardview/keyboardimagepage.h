#pragma once

// The keyboard picture that the device page stacks under the keyboard view:
// "Keyboard_<model>.png" from the images/hidImages folder beside the program.

#include <QString>
#include <QWidget>

namespace Ui {
class keyboardImagePage;
}

class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);
    ~keyboardImagePage() override;

    // Shows the model's picture; an empty model or a missing file shows
    // none. A missing file is named in the daily log, once per file. The
    // key count is not used.
    void setDeviceModel(const QString &model, int keyCount);

    // The picture file of a model (the model name made path-safe); empty
    // for an empty model.
    static QString picturePath(const QString &model);

private:
    Ui::keyboardImagePage *ui;
};
