/*
 * Serves drop scenes with a button that has the host repeat the question, and with a test for the
 * tile that lies on a box.
 */
#include "games/drop_parts.h"

namespace kavanti {

RepeatButton::RepeatButton(Item& parent, QPointF position, SceneHost& host)
    : Button(parent, QRectF(position, QSizeF(RoundButton::diameter, RoundButton::diameter)),
             CardStyle{.face = palette::laterite,
                       .lip = palette::laterite.darker(150),
                       .radius = (RoundButton::diameter - Card::lipHeight) / 2})
{
    face().add<Picture>(face().boundingRect().adjusted(30, 26, -30, -34), "games/listen");
    // The handler refers to the host, which must live until close() replaces it.
    onTap([&host] { host.repeatQuestion(); });
}

void RepeatButton::close()
{
    onTap([] {});
}

std::optional<std::size_t> firstTouched(const std::vector<Card*>& tiles, const QRectF& box)
{
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Any overlap counts, however small; edges that merely meet do not.
        if (tiles[i]->stageBox().intersects(box))
            return i;
    }
    return std::nullopt;
}

} // namespace kavanti
