/*
 * Turns pages and runs their scripts. Callers, scripts and the clock step set by play all go
 * through enter, the one place that changes the page.
 */
#include "stage/clip.h"

#include "stage/stage.h"

namespace kavanti {

void Clip::addPage(const QString& label, Script script)
{
    pages_.push_back({label, std::move(script)});
}

void Clip::fillTo(int count)
{
    while (pageCount() < count)
        addPage();
}

void Clip::gotoAndStop(int page)
{
    stop();
    enter(page);
}

void Clip::gotoAndPlay(int page)
{
    // Playing starts first, so that a stop in the entered page's script cancels it.
    play();
    enter(page, Entry::Again);
}

void Clip::play()
{
    // Counted from the start, so that rounding to milliseconds doesn't add up.
    const auto due = [start = stage().clock().now(), rate = pageRate_](int turns) {
        // At 24 pages a second, turn 24 falls due after 1000 ms; adding a rounded 41 ms each time
        // would give 984.
        return start + Millis(1s) * turns / rate;
    };
    playing_ = stage().clock().schedule(due(1), [this, due, turns = 1]() mutable {
        enter(page_ + 1);
        return page_ < pageCount() ? std::optional(due(++turns)) : std::nullopt;
    });
}

QString Clip::pageName() const
{
    if (page_ == 0)
        return {};
    const QString& label = pages_[page_ - 1].label;
    return label.isEmpty() ? QString::number(page_) : label;
}

int Clip::numberOf(const QString& label) const
{
    const auto found = std::ranges::find(pages_, label, &Page::label);
    // An unknown label gives 0, which enter ignores.
    return found == pages_.end() ? 0 : static_cast<int>(found - pages_.begin()) + 1;
}

void Clip::enter(int page, Entry entry)
{
    if (page < 1 || page > pageCount())
        return;
    wanted_ = page;
    again_ = entry == Entry::Again && page == page_ && !inScript_;
    // A call from within a script only leaves its page in wanted_ for the loop below; of several,
    // the last wins.
    if (std::exchange(inScript_, true))
        return;
    while (page_ != wanted_ || std::exchange(again_, false)) {
        visit_.end();
        page_ = wanted_;
        if (const Script& script = pages_[page_ - 1].script)
            script(visit_);
    }
    inScript_ = false;
}

} // namespace kavanti
