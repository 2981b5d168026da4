#pragma once

#include "kit/shell.h"
#include "stage/clip.h"

namespace kavanti {

class Caption;
class Picture;

/// A line of a rhyme, shown on its cue page as the track speaks it.
struct RhymeLine {
    int page;
    Sound word;      ///< the course row whose Yoruba and meaning are shown
    QString picture; ///< shown large while it is spoken, and lit in the row of all that follow
};

/// A rhyme that runs by itself, its pages numbered as the lesson counts them. Its track was made
/// to the same pages and pace (see the sound tool), so these must not change alone.
struct RhymeScore {
    int firstPage;
    int lastPage;
    int pagesPerSecond;
    Sound track;
    Millis beat; ///< of the track's drums, on which the drums of the picture hop
    QString titleId;
    std::vector<RhymeLine> lines;
};

/// The rhyme's animation and its track. It plays once from its first page to its last, where it
/// holds and calls `finished`. The track stops with the lesson's other sound when the app goes to
/// the background; the pictures go on.
class Rhyme : public Clip {
public:
    Rhyme(Item& parent, Shell& shell, RhymeScore score, const Action& finished);

    void start() { gotoAndPlay(score_.firstPage); }

private:
    void showLine(const RhymeLine& line);
    void hop(int page);

    Shell& shell_;
    RhymeScore score_;
    Channel track_;
    Picture& large_;
    Caption& caption_;
    std::map<QString, Picture*> row_;
    std::array<Picture*, 2> drums_{};
    Subscription popping_;
    Subscription deactivation_;
};

} // namespace kavanti
