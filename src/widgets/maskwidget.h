#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A dark tool window over a main widget while one of a set of dialogs,
// known by object name, is shown. It watches every object's events.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent = nullptr);

public slots:
    void setMainWidget(QWidget *mainWidget);
    void setDialogNames(const QStringList &dialogNames);
    void setBgColor(const QColor &bgColor);
    void setOpacity(double opacity);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_mainWidget;
    QStringList m_dialogNames;
};
