#pragma once

#include <array>
#include <vector>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/RaycastHit.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;
class Cover;
class SpawnZone;

/// The kit's AI zone: a navigation-mesh surface that also runs the group of enemies standing on its mesh. It
/// gathers the enemies and covers on its mesh, spawns more from its entries, keeps the zone's records of players,
/// of the players the group has noticed and of check points, and switches its enemies between route, search and
/// a shared attack. Lists, set-up, spawning and the frame are in AIArea.cpp; alerts, check points and covers in
/// their own files. Where no zone is stored, code takes the first the scene holds.
class AIArea : public Copyable<AIArea, NavMeshSurface> {
public:
    using Communication = AIHelper::CommunicationBetweenAIs;
    static constexpr float kFindPlayersInterval = 2;
    static constexpr float kCoverRatingInterval = 1;
    static constexpr float kSetUpSampleDistance = 1;

    std::vector<Ref<SpawnZone>> spawnZones;
    std::vector<Helper::EnemyToSpawn> enemiesToSpawn;
    Communication communicationBetweenAIs = Communication::CommunicateWithEachOther;
    std::vector<Ref<AIController>> allEnemiesInZone;
    std::vector<Ref<Cover>> allCoversInZone;
    std::vector<AIHelper::CoverPointPtr> suitableCoverPoints;
    AIHelper::Opponents allPlayersInScene;
    AIHelper::Opponents allKnowPlayersInZone;
    std::vector<Ref<Object>> pointsToCheck;
    std::vector<Ref<Object>> assignedPointsToCheck;
    float findPlayersTimer = 0;
    float getCoversTimeout = 0;
    bool hasAnyPlayerInZone = false;
    bool globalAttackState = false;
    bool multiplayerMatch = false;
    int navigationArea = 1;
    float disableAttackStateTime = 15;
    std::array<RaycastHit, 2> coversRaycasts{};
    float endAttackTimer = 0;

    /// The first zone of the active scene, or null.
    static AIArea* First();
    /// The character's first frame: it joins the first zone's lists.
    static void RegisterCharacter(Controller& character);
    /// The character's death: every zone forgets it, up to the first zone of a multiplayer match.
    static void ForgetCharacter(Controller& character);

    // Lists and spawning.
    void GetAllEnemies();
    void GetAllCovers();
    void ClearEmptyEnemies();
    Routine SpawnEnemies();
    void SpawnPass();
    void AddPlayerToGlobalList(Controller& controller);
    void ClearEmptyPlayer(const AIHelper::OpponentPtr& opponent, bool removeFromGlobalList);
    void ClearEmptyPlayers();
    void FindPlayers();
    void EndAttack();
    /// The zone's sight and hearing flags of each player: set when any of its enemies senses that player.
    void RefreshSenses();
    /// Whether the mesh has a point of this zone's area within `distance` of `position`.
    bool OnZoneMesh(Vec3 position, float distance) const;

    // Shared alert, attack and check points.
    void SetWarningStateToAllEnemies();
    void GenerateRandomCheckPoints();
    void AssignPointsToEnemies(AIController* originalAI, Object* firstPoint);
    void ManagePointsToCheck(AIController* originalAI);
    void SetWarningState(AIController& aiController, Object* firstPoint);
    void SetPointToEnemy(AIController& aiController, Object& point);
    void GenerateAttackPoints(AIController* originalAI);
    void SetAttackState(AIController& aiController);
    void ManagePlayersBetweenOpponents();
    void GenerateCheckPoints(const AIHelper::OpponentPtr& opponent, AIController* originalAI);
    void GenerateCheckPoints(const AIHelper::Opponents& visiblePlayers, AIController* originalAI);
    void ResetCheckPoints(const AIHelper::OpponentPtr& opponent);
    void GenerateAdditionalPoints(Object& firstPoint);
    void ClearPoints();
    void CheckExplosion(Vec3 explosionPosition);

    // Covers.
    void GetSuitableCovers();
    AIHelper::CoverPointPtr GetSuitableCoverPoint(AIController& aiController);
    void SetSuitableCoverPoint(AIController& aiController);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool Independent() const { return communicationBetweenAIs == Communication::IndependentOpponents; }
    /// The independent filter: in independent mode enemies on their route other than `originalAI` are left out.
    bool PassesFilter(const AIController& enemy, const AIController* originalAI) const;
    void SharedAttackStep();
    void ReturnOneToRoute();
    void RateCoverPoint(Cover& cover, AIHelper::CoverPoint& point, uint32_t mask);
    Object* RandomPointNear(const Transform& around);
    Object& PointAbove(const Controller& player);
    void DestroyPoint(Object& point);
    void SendToPoints(AIController& enemy);
};

}  // namespace Halvorn::Brask::Scripts
