#pragma once

#include "game/Scripts/Gameplay/Shelves/Shelf.h"

namespace Quelbor {

class BoxUI;

/// A one-slot shelf that hands out its balls one at a time, takes none back and shows how many it holds.
class ShelfBox : public Shelf {
public:
    void BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator) override;
    void CheckMerge() override {}
    bool IsBox() const override { return true; }
    bool TakesLineOf(int /*a_entries*/) const override { return Shelf::TakesLineOf(1); }

    const BoxUI& Counter() const { return *m_boxUI; }

    void Describe(Engine::Fields& a_fields) override;

private:
    static ShelfData ModifyDataForBox(const ShelfData& a_data);

    void OnShelfEmptied() override { Retire(); }
    void OnPickupTaken() override;

    Engine::Ref<BoxUI> m_boxUI;
};

}  // namespace Quelbor
