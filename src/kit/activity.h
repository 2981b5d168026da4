#pragma once

#include "kit/screen.h"

#include <map>

namespace kavanti {

/// Makes the screen of one lesson or game for one visit to it.
using MakeActivity = std::function<Screen&(Visit& visit, Shell& shell)>;

/// The lessons or games that can be shown, by screen label.
using Activities = std::map<QString, MakeActivity>;

/// A maker for a screen of type `T`, built as `T(parent, shell)`.
template <typename T>
MakeActivity makeActivity()
{
    return [](Visit& visit, Shell& shell) -> Screen& { return visit.add<T>(shell); };
}

} // namespace kavanti
