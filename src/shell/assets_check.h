#pragma once

#include <QDir>

namespace kavanti {

/// Whether `assets` hold what the first screens can't do without: the letters, the pictures, the
/// sounds, and the rows of the tables of texts and of words that those screens show.
bool holdsAssets(const QDir& assets);

} // namespace kavanti
