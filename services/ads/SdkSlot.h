#pragma once

#include <memory>

#include "engine/core/PerRun.h"

namespace Orvane {

/// Holds the implementation of one SDK interface for the run.
template <class Sdk>
struct SdkSlot {
    std::shared_ptr<Sdk> installed;
};

/// Puts an implementation behind an SDK interface. Call it before the first scene loads.
template <class Sdk>
void InstallSdk(std::shared_ptr<Sdk> a_sdk) {
    Engine::PerRun<SdkSlot<Sdk>>().installed = std::move(a_sdk);
}

/// The installed implementation; without one, the interface's local provider.
template <class Sdk>
Sdk& CurrentSdk() {
    std::shared_ptr<Sdk>& installed = Engine::PerRun<SdkSlot<Sdk>>().installed;
    if (!installed) installed = Sdk::CreateLocal();
    return *installed;
}

}  // namespace Orvane
