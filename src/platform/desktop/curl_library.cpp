#include "platform/desktop/curl_library.h"

#include <dlfcn.h>
#include <optional>

namespace kavanti {
namespace {

std::optional<CurlLibrary> load()
{
    // Kept loaded for the rest of the run.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    bool found = true;
    const auto symbol = [&]<typename Call>(Call& call, const char* name) {
        call = reinterpret_cast<Call>(dlsym(library, name));
        found = found && call;
    };
    CurlLibrary curl{};
    symbol(curl.globalInit, "curl_global_init");
    symbol(curl.easyInit, "curl_easy_init");
    symbol(curl.easySetopt, "curl_easy_setopt");
    symbol(curl.easyGetinfo, "curl_easy_getinfo");
    symbol(curl.easyCleanup, "curl_easy_cleanup");
    symbol(curl.slistAppend, "curl_slist_append");
    symbol(curl.slistFreeAll, "curl_slist_free_all");
    symbol(curl.multiInit, "curl_multi_init");
    symbol(curl.multiAddHandle, "curl_multi_add_handle");
    symbol(curl.multiRemoveHandle, "curl_multi_remove_handle");
    symbol(curl.multiPerform, "curl_multi_perform");
    symbol(curl.multiInfoRead, "curl_multi_info_read");
    symbol(curl.multiPoll, "curl_multi_poll");
    symbol(curl.multiWakeup, "curl_multi_wakeup");
    symbol(curl.multiCleanup, "curl_multi_cleanup");
    if (!found || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary* CurlLibrary::loaded()
{
    static const std::optional<CurlLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace kavanti
