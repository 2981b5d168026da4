#pragma once

#include "course/language.h"

#include <QString>

namespace kavanti {

/// The app's one sharing object, as a screen sees it.
class LegendSharing {
public:
    virtual ~LegendSharing() = default;

    /// Shares one legend by its share key, such as "btnShrGal7" or "btnShrGal20c", with its
    /// picture, title and message in `language`. Does nothing where the device cannot share.
    virtual void detectShareType(const QString& shareKey, Language language) = 0;
};

} // namespace kavanti
