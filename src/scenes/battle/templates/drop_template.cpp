/*
 * Builds the node of a dropped item: a controlling component on the root, three alternative looks
 * of which only the first shows at the start, two hidden halos and a stream of sparks. The
 * component is attached first, because the bindings write the finished parts into its fields,
 * where it can reach them later.
 */
#include "scenes/battle/templates/drop_template.h"

#include "battle/drops/perfab_drop_item.h"
#include "battle/drops/weapon_particle_contorl.h"
#include "engine/gfx/sprite_renderer.h"
#include "foundation/audio/sound_effect_control.h"
#include "scenes/battle/world_parts.h"

namespace myriad {

Node DropTemplate() {
    // Made on the first call and shared by all drops. It plays on the node that holds the icons,
    // so halos and sparks stay put while the icon is lifted 0.1 units by the middle of the loop.
    static const auto bobbing = AnimatorController::Of(Clip::Loop(0.7f).Move("", {{0.35f, {0, 0.1f}}}));
    const Node root;
    auto& drop = root.Attach<PerfabDropItem>();

    auto& sounds = root.Attach<SoundEffectControl>();
    sounds.soundStart = "drop";
    sounds.soundDestroy = "pickup";

    const Node sparkle = Particles({.sprite = "effects/spark",
                                    .rate = 22,
                                    .life = {0.4f, 0.7f},
                                    .area = {0.7f, 0.5f},
                                    .speed = {0.5f, 1.4f},
                                    .direction = {70, 110},
                                    .size = {0.25f, 0.45f},
                                    .endScale = 0.3f,
                                    .trails = true});
    // This pointer has to be set before the next line, which writes through it.
    drop.weaponParticleContorl = sparkle.Attach<WeaponParticleContorl>();
    sparkle.BIND(drop.weaponParticleContorl->particleSystem);

    // The extra group round the first sprite keeps two handles apart: the inner one for the
    // picture, the outer one for the kind of drop as a whole.
    const Node looks = Group(
        Group(WorldSprite().Scaled(0.6f).BIND(drop.icon)).BIND(drop.icons[PerfabDropItem::kEquipment]),
        WorldSprite("icons/fragment").Scaled(0.55f).Hidden().BIND(drop.icons[PerfabDropItem::kChip]),
        WorldSprite("icons/big_fragment").Scaled(0.8f).Hidden().BIND(drop.icons[PerfabDropItem::kBigChip]));
    return root.Add(Halo(light::kGold, 1.5f).Hidden().BIND(drop.effectDropItem),
                    Halo(Color{}.WithAlpha(0.7f), 1).Hidden().BIND(drop.effectDropChip), sparkle,
                    Playing(looks, bobbing));
}

}  // namespace myriad
