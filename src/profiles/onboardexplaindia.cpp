/*
 * Builds a fixed-size help panel from its form and styles it once, in the constructor, with the
 * theme colours of that moment; the form object lives as long as the widget.
 */
#include "onboardexplaindia.h"
#include "ui_onboardexplaindia.h"

#include "ddatamanager.h"

onboardExplainDia::onboardExplainDia(QWidget *parent) : QWidget(parent), ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    setFixedSize(430, 470);
    // Taken once: the next hover builds a panel in the theme of then.
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    const QString label = QStringLiteral("QLabel { color: rgb(%1); font: 75 %2pt \"%3\"; }");
    ui->frame_Bg->setStyleSheet(label.arg(colors.TextCheckedColor, QStringLiteral("10"), colors.TextFont));
    for (QLabel *title : {ui->label_Title01, ui->label_Title02, ui->label_Title03})
        title->setStyleSheet(label.arg(colors.TextCheckedColor, QStringLiteral("13"), colors.TextFont));
    // The selector names the frame, so widgets inside it don't get the line too; the text given
    // for %1 must equal the frame's object name or nothing is drawn.
    const QString line = QStringLiteral("QFrame#%1 { border: none; border-bottom: 1px solid rgb(%2); }");
    ui->frame->setStyleSheet(line.arg(QStringLiteral("frame"), colors.DeviceBorderColor));
    ui->frame_13->setStyleSheet(line.arg(QStringLiteral("frame_13"), colors.DeviceBorderColor));
}

onboardExplainDia::~onboardExplainDia()
{
    delete ui;
}
