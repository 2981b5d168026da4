#pragma once

#include <curl/curl.h>

namespace kavanti {

/// The calls that the network makes of libcurl, which is loaded only when the first request is
/// made: it and the libraries that it brings along would otherwise take some 7 MB from the first
/// screen on, and a child who is already registered sends no request at all.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_cleanup) multiCleanup;

    /// Loads and sets up the library the first time it is asked for, on any thread; the same
    /// library from then on, or null where it can't be had.
    static const CurlLibrary* loaded();
};

} // namespace kavanti
