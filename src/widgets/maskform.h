#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A coloured, half-transparent tool window that covers a top widget for as
// long as a target widget is shown.
class MaskForm : public QWidget
{
    Q_OBJECT
public:
    // The top widget is the application's active window at construction.
    explicit MaskForm(QWidget *parent = nullptr);

    // Ignored for an invalid colour.
    void setMaskColor(const QColor &color, float opacity);
    // Ignored for null.
    void setTopWidget(QWidget *topWidget);
    // The mask shows and hides with the target; null is ignored.
    void setTarget(QWidget *target);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_topWidget;
    QPointer<QWidget> m_target;
};
