#include "toolkit/Scripts/Utils/WebAddresses.h"

#include "engine/assets/Assets.h"

namespace Tavrik {

using namespace Engine;

WebAddresses WebAddresses::Load() {
    constexpr std::string_view kFile = "Resources/WebAddresses.json";
    return Assets::FindFile(kFile) ? Assets::Load<WebAddresses>(kFile).value_or(WebAddresses{}) : WebAddresses{};
}

void WebAddresses::Describe(Fields& a_fields) {
    a_fields.Optional("termsAndPrivacy", termsAndPrivacy);
    a_fields.Optional("socialPage", socialPage);
    a_fields.Optional("publisherPrivacy", publisherPrivacy);
}

}  // namespace Tavrik
