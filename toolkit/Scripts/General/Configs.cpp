/*
 * Creates the configuration object from a template, and reports success at once if one already
 * exists.
 */
#include "toolkit/Scripts/General/Configs.h"

#include "engine/assets/Assets.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(Configs);

Task<bool> Configs::Load(Template a_path) {
    if (Exist()) co_return true;
    co_return co_await Assets::InstantiateAsync(std::move(a_path)) != nullptr;
}

}  // namespace Tavrik
