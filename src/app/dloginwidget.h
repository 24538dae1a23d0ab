#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The invisible start widget: reports success at once and fades out.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    // 100 ms opacity fade from 1 to 0, then hide().
    void fadeOut();

signals:
    void sigLoginFinished(bool);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
