/*
 * Builds a page that shows a number's word in the caption, and on a card its numeral in a round
 * badge beside that many things to count.
 */
#include "lessons/set_b/number_page.h"

#include "kit/caption.h"
#include "kit/card.h"
#include "kit/shell.h"
#include "lessons/set_b/counters.h"
#include "stage/label.h"
#include "stage/panel.h"

namespace kavanti {
namespace {

constexpr QRectF cardBox{330, 150, 1260, 580};
constexpr double badgeSize = 200;
// Below the size of the Yoruba word, which is the largest text of the page.
constexpr int numeralSize = 80;

} // namespace

// Everything is captured by value, because the page is built later, when this call's arguments may
// be gone.
PageKind numberPage(int number, const Sound& word, const QString& counter)
{
    return [=](PageHost& host) {
        const Word shown = host.word(word);
        host.caption().show(shown.yoruba, shown.meaning.in(host.language()));

        auto& card = host.visit().add<Card>(cardBox, CardStyle{.lip = palette::palm});
        Item& face = card.face();
        const QRectF badge(30, 30, badgeSize, badgeSize);
        // A radius of half the side turns the square into a circle.
        face.add<Panel>(badge, PanelStyle{.fill = palette::gold, .radius = badgeSize / 2});
        face.addNamed<Label>("txtNumeral", badge,
                             TextStyle{.size = numeralSize, .colour = palette::indigo},
                             QString::number(number));
        // What the badge leaves free: it ends at 230, so the things start at 250, with 30 kept
        // clear on the other sides.
        const QRectF room = face.boundingRect().adjusted(badge.right() + 20, 30, -30, -30);
        face.addNamed<Counters>("mcCounters", room, number, counter);
    };
}

} // namespace kavanti
