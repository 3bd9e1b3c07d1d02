/*
 * Loads libcurl at run time and looks up its functions by name. The result is all or nothing: a
 * caller gets a table with every pointer set, or null.
 */
#include "engine/platform/sdl/Curl.h"

#include <optional>

#include <SDL.h>

namespace Engine {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

/// The library stays loaded: a name lookup that was given up may still be running in it.
std::optional<Curl> Load() {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) return std::nullopt;
    // The pointer type is deduced from the member that is filled, so the cast follows libcurl's
    // own declaration.
    const auto find = [library]<class Function>(const char* a_name, Function& o_function) {
        o_function = reinterpret_cast<Function>(SDL_LoadFunction(library, a_name));
        return o_function != nullptr;
    };
    Curl curl;
    const bool complete =
        find("curl_easy_init", curl.easyInit) && find("curl_easy_setopt", curl.easySetopt) &&
        find("curl_easy_cleanup", curl.easyCleanup) && find("curl_multi_init", curl.multiInit) &&
        find("curl_multi_add_handle", curl.multiAddHandle) && find("curl_multi_perform", curl.multiPerform) &&
        find("curl_multi_poll", curl.multiPoll) && find("curl_multi_info_read", curl.multiInfoRead) &&
        find("curl_multi_remove_handle", curl.multiRemoveHandle) && find("curl_multi_cleanup", curl.multiCleanup);
    return complete ? std::optional{curl} : std::nullopt;
}

}  // namespace

const Curl* Curl::Get() {
    // Initialised once, even when several threads ask together. A failed load is remembered too
    // and not tried again.
    static const std::optional<Curl> curl = Load();
    return curl ? &*curl : nullptr;
}

}  // namespace Engine
