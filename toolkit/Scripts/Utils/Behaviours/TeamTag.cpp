/*
 * Sets and compares team tags. Both tests are decided by team ids, and the left tag's enemy id,
 * when positive, overrides the default of fighting every other team.
 */
#include "toolkit/Scripts/Utils/Behaviours/TeamTag.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

ENGINE_COMPONENT(TeamTag);

void TeamTag::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("teamId", teamId);
    a_fields.Optional("enemyId", enemyId);
}

void TeamTagStatics::SetTeamTag(Tagged a_go, int a_teamId) {
    if (a_go.tag) a_go.tag->teamId = a_teamId;
}

void TeamTagStatics::SetTeamTag(Tagged a_go, int a_teamId, int a_enemyId) {
    SetTeamTag(a_go, a_teamId);
    if (a_go.tag) a_go.tag->enemyId = a_enemyId;
}

void TeamTagStatics::SetTeamTag(Tagged a_go, Tagged a_instigator) {
    // Copies both ids, so the object takes on the instigator's enemy as well as its team.
    if (a_instigator.tag) SetTeamTag(a_go, a_instigator.tag->teamId, a_instigator.tag->enemyId);
}

bool TeamTagStatics::IsFriendlyTeam(Tagged a_left, Tagged a_right) {
    return a_left.tag && a_right.tag && a_left.tag->teamId == a_right.tag->teamId;
}

bool TeamTagStatics::IsEnemyTeam(Tagged a_left, Tagged a_right) {
    if (!a_left.tag || !a_right.tag) return false;
    // If team 1 names 2 as its enemy while team 2 names 3, the first sees an enemy and the second
    // does not.
    return a_left.tag->enemyId > 0 ? a_left.tag->enemyId == a_right.tag->teamId : !IsFriendlyTeam(a_left, a_right);
}

}  // namespace Tavrik
