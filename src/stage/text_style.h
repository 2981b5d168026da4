#pragma once

#include <QColor>
#include <QFont>

namespace kavanti {

struct TextStyle {
    /// The smallest that a child is asked to read, in stage units.
    static constexpr int smallest = 36;

    int size = smallest;
    QColor colour = Qt::black;
    QFont::Weight weight = QFont::Bold;
    Qt::Alignment alignment = Qt::AlignCenter;

    QFont font() const
    {
        QFont font(QStringLiteral("Andika"));
        font.setPixelSize(size);
        font.setWeight(weight);
        // Text must break into the same lines at every window size.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    }
};

} // namespace kavanti
