#pragma once

#include <string>
#include <vector>

#include "battle/monsters/home_lode_base.h"
#include "battle/monsters/monster_attacks.h"
#include "battle/monsters/monster_chase.h"
#include "battle/monsters/monster_health.h"
#include "battle/monsters/monster_rewards.h"
#include "engine/physics/rigidbody_2d.h"
#include "tables/map_config.h"

namespace myriad {

class Bar;
class EnemyBodyControl;
class PathAgent;
class PathObstacle;
class Text;
struct MonsterCreator;

/// A monster. This class holds its states and its looks; its members do the rest.
class PerfabHomeLode final : public HomeLodeBase {
public:
    Ref<Object> body;       ///< Mirrored to face right.
    Ref<Object> bodyScale;  ///< Below `body`; gets the one view of the monster's kind.
    std::vector<Template<EnemyBodyControl>> bodys;  ///< By avatar.
    Ref<Object> gameObjectUI;  ///< A child with the bar and the name; hidden in the template.
    Ref<Bar> imageSlider;
    Ref<Text> textName;
    Ref<Object> effectSlowTree;  ///< Hidden in the template.
    Ref<Object> gameObjectSeed;  ///< Hidden in the template.
    // Added with the component.
    Ref<Rigidbody2D> rigidbody2D;
    Ref<PathAgent> aiPath;

    MonsterHealth health{*this};
    MonsterChase chase{*this};
    MonsterAttacks attacks{*this};
    MonsterRewards rewards{*this};

    void Init(PerfabHomeMap& map, const MonsterCreator& creator, Vec2 place);

    const ConfigLodeItem& Kind() const { return *configLodeItem; }
    MonsterAvatar Avatar() const { return Kind().avatar; }
    bool isBoss() const { return Kind().isBoss; }
    const std::string& GetMonsterName() const { return Kind().name; }
    Vec2 Position() const { return rigidbody2D->Position(); }
    Vec2 PostionAttack() const;
    Vec2 PostionBehit() const;
    bool CanLock() const;
    /// Whether it faces left, as it is drawn.
    bool faceDir() const;
    void FaceTo(Vec2 point);

    /// Returns the change really made.
    BigInteger AttackedHP(const BigInteger& change, HitCode code = HitCode::kPlain,
                          HitSource source = HitSource::kOrdinary) {
        return health.AddHP(change, code, source);
    }
    BigInteger RoleAttacked(PerfabHomeRole& role, PerfabBullet* bullet = nullptr) {
        return health.RoleAttacked(role, bullet);
    }
    void OnBulletDestroy(PerfabBullet& bullet) { health.OnBulletDestroy(bullet); }
    void DodgeAttacked() const;
    /// Dies without a reward.
    void DoDeath();
    /// Leaves the map at once.
    void Vanish();

    void PlayStand() { Enter(SM_Stand); }
    void PlayRun() { Enter(SM_Run); }
    void PlayAttack();
    void PlayBehit();
    void PlayUltimateSkills() { Enter(SM_UltimateSkills); }
    /// Begins a boss's next life; false when it has none left.
    bool PlayrRevive();
    void PlaySeed();
    void PlayDeath();
    void HitColor();

    /// A code of `MonsterCode`.
    void OnRoleEvent(int code);

    float bodyRadius = 0;  ///< Added to the reach of whoever aims at it.
    float timeLock = 0;    ///< Seconds for which a god flower holds it.

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnBeforeDraw() override;

    void WearBody();
    void TakeRoot();
    void PlayBorn() { Show(SM_Born); }
    void AngerColor();
    /// The dead stay dead.
    void Enter(emStatusMonster next);
    void Show(emStatusMonster next);
    void UpdateBar();
    /// True while it is held.
    bool UpdateLock(float dt);
    void UpdateSeed(float dt);
    void OnAttackEvent(int code);

    const ConfigLodeItem* configLodeItem = nullptr;
    Ref<EnemyBodyControl> LocalBody;
    Ref<PathObstacle> dynamicGridObstacle;  ///< Of a monster that never walks.
    std::size_t revive_count = 0;
    float time_seed = 0;
};

}  // namespace myriad
