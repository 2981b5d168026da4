#pragma once

#include "kit/character.h"
#include "kit/screen.h"

namespace kavanti {

/// A page of reading for grown-ups: a title, a text on a card, and a figure beside it.
class InfoScreen : public Screen {
protected:
    struct Arrow {
        QString name;
        QString screen;
    };

    struct Content {
        QString topic; ///< its texts are "<topic>.title" and "<topic>.text"
        QString titleName;
        QString textName;
        Character figure;
        Arrow back;
        std::optional<Arrow> forward = {};
        bool roomForButtons = false;
    };

    static constexpr QRectF card{375, 140, 1315, 780};

    InfoScreen(Item& parent, Shell& shell, const Content& content);

    /// The box of a button that stands against the bottom edge, under the card.
    QRectF bottomButton() const;

    /// The box of a button at the foot of the card, `offset` from its middle.
    static QRectF cardButton(double offset);

    Item& body() const { return *body_; }

private:
    Item* body_ = nullptr;
};

} // namespace kavanti
