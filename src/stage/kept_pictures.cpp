#include "stage/kept_pictures.h"

#include <algorithm>

namespace kavanti {
namespace {

/// How many keys of pictures let go of are remembered: more than a course's screens show.
constexpr std::size_t rememberedKeys = 512;

qsizetype pixelsOf(const QPixmap& pixmap)
{
    return qsizetype(pixmap.width()) * pixmap.height();
}

} // namespace

const QPixmap* KeptPictures::find(const QString& key)
{
    const auto found = byKey_.constFind(key);
    if (found == byKey_.constEnd())
        return nullptr;
    order_.splice(order_.end(), order_, *found);
    return &(*found)->pixmap;
}

void KeptPictures::keep(const QString& key, const QPixmap& pixmap)
{
    if (const auto found = byKey_.constFind(key); found != byKey_.constEnd())
        letGo(*found);
    const qsizetype pixels = pixelsOf(pixmap);
    if (pixels > budget_)
        return;
    const bool cameBack = wasLetGo_.remove(key) > 0;
    byKey_.insert(key, order_.insert(order_.end(), {key, pixmap, pixels, cameBack}));
    pixels_ += pixels;
    fitIn(budget_);
}

void KeptPictures::fitIn(qsizetype pixels)
{
    while (pixels_ > pixels && !order_.empty()) {
        const Order::iterator kept = nextToLetGo();
        // A key let go of again is remembered from then: its earlier place in the line is passed
        // over.
        wasLetGo_.insert(kept->key, ++timesLetGo_);
        letGo_.emplace_back(kept->key, timesLetGo_);
        if (letGo_.size() > rememberedKeys) {
            const auto& [oldest, when] = letGo_.front();
            if (wasLetGo_.value(oldest) == when)
                wasLetGo_.remove(oldest);
            letGo_.pop_front();
        }
        letGo(kept);
    }
}

KeptPictures::Order::iterator KeptPictures::nextToLetGo()
{
    // Letting go of a picture that an item still shows frees nothing until the item is gone.
    const auto unheld = [](const Kept& kept) { return kept.pixmap.isDetached(); };
    const auto found = std::ranges::find_if(
        order_, [&](const Kept& kept) { return unheld(kept) && !kept.cameBack; });
    if (found != order_.end())
        return found;
    const auto unheldAtAll = std::ranges::find_if(order_, unheld);
    return unheldAtAll != order_.end() ? unheldAtAll : order_.begin();
}

void KeptPictures::letGo(Order::iterator kept)
{
    pixels_ -= kept->pixels;
    byKey_.remove(kept->key);
    order_.erase(kept);
}

} // namespace kavanti
