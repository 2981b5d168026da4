#pragma once

#include "platform/device.h"
#include "platform/links.h"
#include "platform/network.h"
#include "platform/push.h"
#include "platform/sharing.h"

namespace kavanti {

/// All that the app asks of the world outside it.
struct Platform {
    Device& device;
    Network& network;
    Links& links;
    Sharing& sharing;
    Push& push;
};

} // namespace kavanti
