#pragma once

#include <QString>
#include <QWidget>

class QFrame;

// The content of a QR bubble of the home page: one 145 x 145 picture.
class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    // The picture (a resource path) stretched over the frame.
    void setImage(QString path);

    QFrame *pictureFrame() const { return m_pictureFrame; }

private:
    QFrame *m_pictureFrame = nullptr;
};
