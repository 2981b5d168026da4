#pragma once

#include "platform/desktop/transfers.h"

#include <QString>
#include <memory>

namespace kavanti {

/// Where the module that sends the requests lies: beside the program in a build, else in
/// lib/kavanti beneath the prefix that the program is installed in.
QString networkModulePath();

/// The transfers of the module at `path`, which is opened the first time it is asked for: it is
/// linked to libcurl and libproxy, and they and the libraries they bring would take megabytes
/// from the first screen on, where a child who is already registered sends no request at all.
/// Null, with why in `refusal`, where the module or a library that it needs can't be loaded, or
/// the module can't make them.
std::unique_ptr<Transfers> startTransfers(const QString& path, const Sending& sending,
                                          QString& refusal);

} // namespace kavanti
