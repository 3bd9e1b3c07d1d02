/*
 * Gives tests short makers for two currencies and lets them write configurations and saves as JSON
 * text. Configurations pass through an asset and the usual loader, saves through the persistence
 * layer, so both are parsed as in play.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Tavrik {

/// Reads configurations written in place, and looks into saves.
class MetaTest : public ToolkitTest {
protected:
    static Item Coins(int a_amount, int a_max = 0) { return {"Res", "SOFT", a_amount, a_max}; }
    static Item Gems(int a_amount, int a_max = 0) { return {"Res", "HARD", a_amount, a_max}; }

    template <class T>
    T Config(std::string_view a_json) {
        // The counter gives each call its own path, so a test can hold several configurations
        // without one overwriting another.
        const std::string path = fmt::format("Configs/Written{}.json", ++m_configsWritten);
        m_engine.WriteAsset(path, a_json);
        return Engine::Assets::Load<T>(path).value();
    }

    static std::string SavedJson(std::string_view a_key) {
        std::string json;
        Persistence::Detail::ReadJson(a_key, [&](std::string_view a_json, std::string& o_problem) {
            json = a_json;
            // An empty problem accepts the text whatever it holds, so damaged saves can be read
            // too.
            o_problem.clear();
        });
        return json;
    }

    static void WriteSave(std::string_view a_key, std::string_view a_json) {
        Persistence::Detail::SaveJson(a_key, a_json);
    }

private:
    int m_configsWritten = 0;
};

}  // namespace Tavrik
