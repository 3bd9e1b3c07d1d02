#pragma once

#include <curl/curl.h>

namespace Engine {

/// The functions of libcurl. It brings thirty libraries with it, which would lengthen every start of the game by a
/// quarter, so it is loaded for the first request.
struct Curl {
    /// Null when the library is not installed. Any thread may ask.
    static const Curl* Get();

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

}  // namespace Engine
