#pragma once

#include "stage/visit.h"

#include <deque>

namespace kavanti {

/// An item with pages, numbered from 1 and perhaps labelled. Entering a page runs its script.
/// A clip is on no page until it is first sent to one.
class Clip : public Item {
public:
    using Script = std::function<void(Visit&)>;

    static constexpr int pagesPerSecond = 24;

    /// How fast `gotoAndPlay` turns the pages: an animation may keep a pace of its own.
    void setPageRate(int pagesPerSecond) { pageRate_ = pagesPerSecond; }

    explicit Clip(Item& parent, const QRectF& box = {}) : Item(parent, box) {}

    void addPage(const QString& label = {}, Script script = {});

    /// Adds pages on which nothing happens, until there are `count` in all.
    void fillTo(int count);

    /// Going to a page that doesn't exist, or to the page already shown, runs no script.
    /// A script that goes to another page runs to its end first.
    void gotoAndStop(int page);
    void gotoAndStop(const QString& label) { gotoAndStop(numberOf(label)); }

    /// Plays on until a script stops the clip, or to the last page, which it holds. Playing from
    /// the page already shown enters it anew, so that its script can stop the clip there again;
    /// only that page's own script can't enter it anew.
    void gotoAndPlay(int page);
    void gotoAndPlay(const QString& label) { gotoAndPlay(numberOf(label)); }

    /// Plays on from the page shown, which is not entered again.
    void play();

    void stop() { playing_.cancel(); }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int page() const { return page_; }

    /// The page's label, else its number; empty on no page.
    QString pageName() const;

private:
    struct Page {
        QString label;
        Script script;
    };

    enum class Entry { Leave, Again };

    int numberOf(const QString& label) const;
    /// `Again` ends the visit to the page already shown and runs its script once more.
    void enter(int page, Entry entry = Entry::Leave);

    std::deque<Page> pages_;
    int page_ = 0;
    int pageRate_ = pagesPerSecond;
    int wanted_ = 0;
    bool again_ = false;
    bool inScript_ = false;
    Visit visit_{*this};
    Subscription playing_;
};

} // namespace kavanti
