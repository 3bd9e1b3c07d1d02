#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Says which team its object is on, and whom that fights.
class TeamTag final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    int teamId = 0;
    int enemyId = 0;  ///< The one enemy team; 0 or less is every other team.
};

/// Where a tag is missing, a setter does nothing and a test is false.
namespace TeamTagStatics {

/// Stands for a tag, given itself or by its object.
struct Tagged {
    Tagged(TeamTag* a_tag) : tag(a_tag) {}
    Tagged(const Engine::SceneObject* a_go) : tag(a_go ? a_go->Get<TeamTag>() : nullptr) {}

    TeamTag* tag;
};

void SetTeamTag(Tagged a_go, int a_teamId);
void SetTeamTag(Tagged a_go, int a_teamId, int a_enemyId);
void SetTeamTag(Tagged a_go, Tagged a_instigator);

bool IsFriendlyTeam(Tagged a_left, Tagged a_right);
/// As the left one sees it: enmity need not be mutual.
bool IsEnemyTeam(Tagged a_left, Tagged a_right);

}  // namespace TeamTagStatics

}  // namespace Tavrik
