#pragma once

#include "driver/driver.h"

namespace kavanti {

/// Carries out one line of the driver's language, which README.md in this folder describes.
QJsonObject answer(Driver& driver, const QString& line);

} // namespace kavanti
