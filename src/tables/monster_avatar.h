#pragma once

namespace myriad {

/// The bodies of monsters and pets.
enum class MonsterAvatar {
    MA_Tree,  ///< The only ordinary monster that shoots.
    MA_Stone,
    MA_StoneX,
    MA_FireBoss,
    MA_CrystalWorm,
    MA_PlantBoss,
    MA_Beetke,
    MA_BombSpider,
    MA_DesertBoss,
    MA_Starfish,
    MA_StarMonster,
    MA_IceBoss,
};

}  // namespace myriad
