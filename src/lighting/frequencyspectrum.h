#pragma once

// The spectrum that the analyser hands to the light engine, and the window
// types of the analysis.

#include <QMetaType>
#include <QVector>

class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0; // centre of the bin, Hz
        double amplitude = 0.0; // 0.0 .. 1.0
        double phase = 0.0;
        bool clipped = false;
    };

    explicit FrequencySpectrum(int numPoints = 0)
        : m_elements(numPoints > 0 ? numPoints : 0)
    {
    }

    int count() const { return m_elements.count(); }
    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }

    using iterator = QVector<Element>::iterator;
    using const_iterator = QVector<Element>::const_iterator;
    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

private:
    QVector<Element> m_elements;
};

enum WindowFunction {
    WindowNone = 0,
    WindowHann = 1,
};

Q_DECLARE_METATYPE(FrequencySpectrum)
Q_DECLARE_METATYPE(WindowFunction)
