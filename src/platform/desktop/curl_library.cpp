/*
 * Loads libcurl at run time and fills a table with its functions, looked up by name. Callers get
 * the whole table, set up for use, or null.
 */
#include "platform/desktop/curl_library.h"

#include "platform/desktop/late_library.h"

#include <optional>

namespace kavanti {
namespace {

std::optional<CurlLibrary> load()
{
    LateLibrary library("libcurl.so.4");
    CurlLibrary curl{};
    library.find(curl.globalInit, "curl_global_init");
    library.find(curl.easyInit, "curl_easy_init");
    library.find(curl.easySetopt, "curl_easy_setopt");
    library.find(curl.easyGetinfo, "curl_easy_getinfo");
    library.find(curl.easyCleanup, "curl_easy_cleanup");
    library.find(curl.slistAppend, "curl_slist_append");
    library.find(curl.slistFreeAll, "curl_slist_free_all");
    library.find(curl.multiInit, "curl_multi_init");
    library.find(curl.multiAddHandle, "curl_multi_add_handle");
    library.find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    library.find(curl.multiPerform, "curl_multi_perform");
    library.find(curl.multiInfoRead, "curl_multi_info_read");
    library.find(curl.multiPoll, "curl_multi_poll");
    library.find(curl.multiWakeup, "curl_multi_wakeup");
    library.find(curl.multiCleanup, "curl_multi_cleanup");
    // Completeness is tested first, so `globalInit` isn't called through a pointer that was not
    // found.
    if (!library.complete() || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary* CurlLibrary::loaded()
{
    // A static is initialised once, with other threads waiting meanwhile. A failure is kept too:
    // later calls get null without another try.
    static const std::optional<CurlLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace kavanti
