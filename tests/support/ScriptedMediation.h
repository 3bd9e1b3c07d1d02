#pragma once

#include <functional>
#include <map>
#include <optional>

#include "services/ads/house/HouseMediation.h"

namespace Testing {

/// The house adverts with the troubles of a real network: its owner decides which loads and displays fail.
class ScriptedMediation final : public Orvane::HouseMediation {
public:
    /// Installs one for this run; do it before the advert manager starts.
    static ScriptedMediation& Install();

    void Load(Orvane::EAdType a_type, const std::string& a_adUnit) override;
    bool IsLoaded(Orvane::EAdType a_type, const std::string& a_adUnit) const override;
    void Show(Orvane::EAdType a_type, const std::string& a_adUnit) override;

    /// Asked at every load.
    std::function<bool(Orvane::EAdType)> loadFails = [](Orvane::EAdType) { return false; };
    /// Asked at every display: the code that it fails with, or none.
    std::function<std::optional<int>(Orvane::EAdType)> displayError = [](Orvane::EAdType) { return std::nullopt; };
    /// Whether a display that fails leaves another advert loaded, so that it can be retried.
    bool hasSpare = false;
    std::map<Orvane::EAdType, int> loadsAsked;

private:
    std::optional<Orvane::EAdType> m_spare;
};

}  // namespace Testing
