/*
 * Makes a page that shows a word with its meaning in the caption and its picture on a card.
 */
#include "lessons/word_picture.h"

#include "kit/caption.h"
#include "kit/card.h"

namespace kavanti {
namespace {

constexpr QRectF cardBox{560, 150, 800, 580};

} // namespace

PageKind wordPicture(const Sound& word, const std::vector<Member>& picture,
                     const std::optional<Sound>& onTap)
{
    // Copies the arguments, which are references that may be gone by the time the page is filled.
    return [=](PageHost& host) {
        const Word shown = host.word(word);
        host.caption().show(shown.yoruba, shown.meaning.in(host.language()));
        auto& card =
            host.visit().addNamed<Card>("btnPicture", cardBox, CardStyle{.lip = palette::laterite});
        card.face().add<PictureGroup>(card.face().boundingRect().adjusted(50, 40, -50, -40),
                                      picture);
        // The handler keeps its own copy of the sound for later taps.
        if (onTap)
            card.onTap([&host, sound = *onTap] { host.play(sound); });
    };
}

} // namespace kavanti
