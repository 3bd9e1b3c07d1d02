/*
 * Moves all children one position further in each round, then puts the last one back at the first
 * position and makes it the first child. Three shelves need four positions, the fourth being the
 * exit.
 */
#include "game/Scripts/Gameplay/Shelves/FerrisWheelLine.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kStartDelay = 1.5f;

}  // namespace

ENGINE_COMPONENT(FerrisWheelLine);

void FerrisWheelLine::OnStart() {
    const int amount = Object().ChildCount();
    if (amount > 0 && amount < std::ssize(m_positions)) {
        StartTask(Turn());
    } else {
        Log::Error("The wheel {} needs shelves, and one more position than it has shelves", Object().Name());
    }
}

Task<> FerrisWheelLine::Turn() {
    co_await WaitUnscaled(kStartDelay);
    // Read once, so the number of children must stay the same while the wheel turns.
    const int amount = Object().ChildCount();
    while (true) {
        for (int i = 0; i < amount; ++i) {
            SceneObject& shelf = Object().Child(i);
            Tween::Kill(shelf);
            Tween::MoveLocal(shelf, m_positions[i + 1], m_oneMoveTime).Ease(EEase::Linear).Unscaled();
        }
        co_await WaitUnscaled(m_oneMoveTime);
        SceneObject& last = Object().Child(amount - 1);
        last.SetLocalPosition(m_positions.front());
        // The others move up one index, so child i stands at position i again and the next round
        // can aim at i + 1.
        last.SetSiblingIndex(0);
    }
}

void FerrisWheelLine::Describe(Fields& a_fields) {
    a_fields.Required("m_oneMoveTime", m_oneMoveTime);
    a_fields.Required("m_positions", m_positions);
}

}  // namespace Quelbor
