#pragma once

#include <string>

#include "toolkit/Scripts/General/Lifetime.h"

namespace Tavrik {

/// Marks an object that belongs to a pool. The template of a pool carries one.
class PoolObject final : public Lifetime {
public:
    void Init(std::string a_tag, int a_id);
    std::string ToString() const;

    void Describe(Engine::Fields& a_fields) override;

    std::string poolTag;
    int poolId = 0;
    float activationTime = 0;  ///< The scene's time when it was last enabled.

private:
    void OnEnable() override;
    void Remove() override;
};

}  // namespace Tavrik
