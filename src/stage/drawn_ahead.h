#pragma once

#include "stage/bands.h"

#include <QTransform>
#include <vector>

namespace kavanti {

/// An item that draws its own pixels, such as a part of a drawn scene, and so can have them drawn
/// side by side with the pictures of the next frame, before the frame is made.
class DrawnAhead {
public:
    /// Adds to `toPaint` what a frame through `toWindow` shows of the item that it doesn't hold
    /// yet. The images are the item's own, and it shows them once they have been painted.
    virtual void wantDrawn(const QTransform& toWindow, double density,
                           std::vector<ImageToPaint>& toPaint) = 0;

protected:
    DrawnAhead() = default;
    DrawnAhead(const DrawnAhead&) = default;
    DrawnAhead& operator=(const DrawnAhead&) = default;
    ~DrawnAhead() = default;
};

} // namespace kavanti
