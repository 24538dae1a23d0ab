#pragma once

// An unsaved light edit on the device page's light panel, and the answers to
// the question that asks about it.

#include "colorwheeltool.h"
#include "dtipinfodia.h"
#include "slidertoolarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace lightedit {

// A brightness other than the stored one, for an edit.
inline int editedBrightness(const colorInfoData &stored)
{
    return stored.ledBrightness > 0 ? stored.ledBrightness - 1 : 1;
}

// Moves the panel's brightness slider, as the user does for an edit.
inline void moveBrightness(ColorWheelTool *panel, int value)
{
    panel->findChild<SliderToolArea *>(QStringLiteral("brightnessSlider"))->setValue(value);
}

// Answers the save-light question with one of its buttons
// ("pushButton_SaveChanged", "pushButton_Discard", "pushButton_Close")
// whenever it shows, and counts the questions; beforeFirst runs while the
// first one is open, before it is answered.
struct SaveLightAnswer
{
    QTimer poll;
    int asked = 0;
    explicit SaveLightAnswer(const QString &button, std::function<void()> beforeFirst = {})
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, button, beforeFirst] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *question = qobject_cast<DTipInfoDia *>(top);
                if (!question || !question->isVisible())
                    continue;
                if (++asked == 1 && beforeFirst)
                    beforeFirst();
                question->findChild<QAbstractButton *>(button)->click();
                return;
            }
        });
        poll.start();
    }
};

} // namespace lightedit
