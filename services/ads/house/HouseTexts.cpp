/*
 * Swaps text keys in a template's labels for translated texts, using one translator held per run.
 */
#include "services/ads/house/HouseTexts.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/ui/Label.h"

namespace Orvane::HouseTexts {

using namespace Engine;

namespace {

struct Translator {
    std::function<std::string(const std::string&)> translate;
};

}  // namespace

void SetTranslator(std::function<std::string(const std::string&)> a_translate) {
    PerRun<Translator>().translate = std::move(a_translate);
}

void Translate(const SceneObject& a_advert) {
    const auto& translate = PerRun<Translator>().translate;
    if (!translate) return;
    std::vector<Label*> labels;
    // Inactive labels are included, so parts of an advert that appear later are translated too.
    a_advert.CollectInChildren(labels, EInclude::Inactive);
    for (Label* label : labels) {
        // Labels without the prefix hold plain text and stay as they are.
        if (label->Text().starts_with("SID_")) label->SetText(translate(label->Text()));
    }
}

}  // namespace Orvane::HouseTexts
