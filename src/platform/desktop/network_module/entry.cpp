/*
 * Passes ownership to the caller, or null with `refusal` set.
 */
#include "platform/desktop/network_module/curl_transfers.h"

kavanti::Transfers* kavantiStartTransfers(const kavanti::Sending& sending, QByteArray& refusal)
{
    return kavanti::CurlTransfers::start(sending, refusal).release();
}
