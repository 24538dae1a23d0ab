#pragma once

// Makes the captions of a page's buttons and labels fit their widgets. A
// caption wider than the part of its widget in view is drawn up to three
// steps smaller (points, or pixels for a font sized in pixels); one that
// does not fit even then keeps its text (the texts are the program's own)
// and shows it whole in a tool tip. Labels that wrap are left alone, and
// the font of a widget with a style sheet of its own is not touched (only
// the tool tip is given).
//
// watch() fits the captions again each time the page is shown, resized or
// laid out anew (a language or theme change resizes the captions).

class QWidget;

namespace CaptionFit {

constexpr int MaxShrinkSteps = 3;

void watch(QWidget *page);
// Fits the captions of the page's widgets now, with the sizes they have.
void fitNow(QWidget *page);
// Whether a widget's caption fits its width, or is shown whole in its tool
// tip.
bool captionReadable(const QWidget *widget);

} // namespace CaptionFit
