#pragma once

#include "kit/card.h"
#include "kit/multilingual.h"
#include "stage/picture.h"

namespace kavanti {

/// A card whose face sinks under the finger.
class Button : public Multilingual {
public:
    /// The least that a child's finger needs, in stage units.
    static constexpr double smallest = 130;

    Button(Item& parent, const QRectF& box, const CardStyle& style);

    Item& face() const { return face_; }

protected:
    void setPressed(bool pressed) override;

private:
    Item& face_;
};

/// A white sign, named as in pictures/glyphs/, on a ground of some colour.
struct Sign {
    QString glyph;
    QColor ground = palette::indigo;
};

class RoundButton : public Button {
public:
    static constexpr double diameter = 140;

    RoundButton(Item& parent, const Sign& sign, QPointF position = {});

    void setGlyph(const QString& glyph);

private:
    Picture& glyph_;
};

/// A sign with a caption beside it.
class PillButton : public Button {
public:
    PillButton(Item& parent, const QRectF& box, const Sign& sign, const Phrase& caption);
};

/// A picture with a caption under it.
class TileButton : public Button {
public:
    struct Look {
        QString picture;
        Phrase caption;
        QColor lip = palette::sand;
        int textSize = TextStyle::smallest;
        QColor face = palette::white;
    };

    TileButton(Item& parent, const QRectF& box, const Look& look);

    Picture& picture() const { return picture_; }

private:
    Picture& picture_;
};

} // namespace kavanti
