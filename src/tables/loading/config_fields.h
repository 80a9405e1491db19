#pragma once

#include <boost/describe.hpp>

#include "tables/config_description.h"

// The keys and enumeration names of the JSON files. What `init` works out is not listed.

namespace myriad {

// Shared rows
BOOST_DESCRIBE_STRUCT(ConfigRangeMinMax, (), (min, max))
BOOST_DESCRIBE_STRUCT(RangeFloatMinMax, (), (min, max))
BOOST_DESCRIBE_STRUCT(ConfigStringOrderValue, (), (name, order))
BOOST_DESCRIBE_ENUM(MonsterAvatar, MA_Tree, MA_Stone, MA_StoneX, MA_FireBoss, MA_CrystalWorm, MA_PlantBoss,
                    MA_Beetke, MA_BombSpider, MA_DesertBoss, MA_Starfish, MA_StarMonster, MA_IceBoss)
BOOST_DESCRIBE_ENUM(emToolsAttribute, TC_add_power_percent, TC_add_energy_percent, TC_add_power_value,
                    TC_add_energy_value, TC_restore_energy_percent, TC_restore_energy_time, TC_double_percent,
                    TC_double_value, TC_speed_excavate, TC_speed_move, TC_full_aglie, TC_double_value_first,
                    TC_dope, TC_agile_x_speed, TC_attack_power_add, TC_JumpMap, TC_MoneyMore, TC_JumpMapNew,
                    TC_AbsorbHP, TC_IntervalDouble, TC_IncreaseCure, TC_DefensePercent, TC_DefensePerfect,
                    TC_SkillTime, TC_ReAttaked, TC_DropPercentA, TC_DropPercentB, TC_DropPercentC,
                    TC_DropPercentD)
BOOST_DESCRIBE_STRUCT(ConfigAttribute, (),
                      (value, int_value, int_value_max, decimalPlaces, string_value, int_value_extend,
                       float_value_extend))
BOOST_DESCRIBE_STRUCT(ConfigValueEntry, (), (intValue, textBigValue))
BOOST_DESCRIBE_STRUCT(ConfigToolItemEntry, (),
                      (key, toolsAttribute, configAttribute, groupid, quality, upgrade_level,
                       string_upgrade_level, string_add_head, aryValueEntry))

// instructions.json, music.json and names.json
BOOST_DESCRIBE_ENUM(emInstructionsKind, CDO_Text, CDO_Image)
BOOST_DESCRIBE_STRUCT(ConfigInstructionsOne, (), (kind, value))
BOOST_DESCRIBE_STRUCT(ConfigInstructionsItem, (), (key, title, trees))
BOOST_DESCRIBE_STRUCT(ConfigInstructions, (), (trees))
BOOST_DESCRIBE_STRUCT(DescriptionInstructionsConfig, (), (configInstructions))
BOOST_DESCRIBE_STRUCT(ConfigGameSound, (), (gameMapSound, simGameRicher))
BOOST_DESCRIBE_STRUCT(ConfigGameEffectItem, (), (name, effectPath))
BOOST_DESCRIBE_STRUCT(ConfigGameEffect, (), (trees))
BOOST_DESCRIBE_STRUCT(DescriptionMusicConfig, (), (configGameSound, configSoundEffect))
BOOST_DESCRIBE_STRUCT(ConfigName, (), (family, name))
BOOST_DESCRIBE_STRUCT(DescriptionNameGeneratorConfig, (), (configName))

// evolution.json
BOOST_DESCRIBE_ENUM(emEvolutionRoleClass, ERC_Power_Percent, ERC_Energy_Percent, ERC_Run_Speed_Percent,
                    ERC_Attack_Speed_Percent, ERC_Attack_Double_value, ERC_Attack_Double_Percent,
                    ERC_Attack_CD_Time, ERC_Map_Fire_Hurt, ERC_Map_Forest_Hurt, ERC_Map_Desert_Hurt,
                    ERC_Map_Ice_Hurt, ERC_Brave_Attack, ERC_Brave_Skill_Time, ERC_Flower_Bullets,
                    ERC_Flower_Skill, ERC_Flower_Skill_Radius, ERC_Robot_Skill_Radius, ERC_Robot_Defence,
                    ERC_Hunter_Line_Count, ERC_Hunter_Robot_Power, ERC_Role_Double_Power_Value)
BOOST_DESCRIBE_ENUM(emEvolutionHomeClass, EHC_Shield_Percent, EHC_Relife, EHC_Boss_Hurt, EHC_Count_People,
                    EHC_Quality_Role, EHC_Game_Intensity, EHC_Money_Offline, EHC_Time_Offline, EHC_Role_Grow,
                    EHC_Monster_Box, EHC_Monster_Box_time, EHC_Monster_Drop_Percnet, EHC_Honters_Amount,
                    EHC_Package_CountMax, EHC_Home_Attack_Power, EHC_Home_Attack_Radius_,
                    EHC_Home_Attack_Begin_, ERC_Pet_Eggs_Counts, ERC_Pet_Counts, ERC_Equip_GroupB,
                    ERC_Fly_MapStart, ERC_Fly_LoadLevel, ERC_Fly_Recovery, ERC_Fly_JumpScore, ERC_Fly_Auto)
BOOST_DESCRIBE_STRUCT(ConfigBigValue, (), (txtValue, intValue))
BOOST_DESCRIBE_STRUCT(ConfigEvolutionNode, (),
                      (key, icon, Info, int_value, int_value_array, level_max, price, powPrice, CanDisable,
                       isBigValue, bigValues))
BOOST_DESCRIBE_STRUCT(ConfigEvolutionRole, (ConfigEvolutionNode), (kind))
BOOST_DESCRIBE_STRUCT(ConfigEvolutionHome, (ConfigEvolutionNode), (kind))
BOOST_DESCRIBE_STRUCT(ConfigEvolutionTree, (), (treesRoles, treesHome))
BOOST_DESCRIBE_STRUCT(DescriptionEvolutionConfig, (), (configEvolution))

// home.json
BOOST_DESCRIBE_STRUCT(ConfigAttributePowValue, (), (value_base, value_pow))
BOOST_DESCRIBE_STRUCT(ConfigAttributePower, (),
                      (base_price, base_value, base_value_level, Independent_variable, attributePowValue))
BOOST_DESCRIBE_STRUCT(ConfigAttributeQualityItem, (), (power_game, energy_game, power_random, energy_random))
BOOST_DESCRIBE_STRUCT(ConfigAttributeQuality, (), (trees))
BOOST_DESCRIBE_STRUCT(ConfigGame, (),
                      (levelEvolution, moneyOffline, moneyOfflineTime, scoreOfflineTick, evolutionOfflineTick,
                       moneyOfflineTimeMax, doubleAD, percentDropWeapon, countQuickGameTimes, isTestAPK,
                       timeAutoAttack))
BOOST_DESCRIBE_ENUM(RoleBodyAvatar, RBA_brave, RBA_flower, RBA_robot, RBA_hunter)
BOOST_DESCRIBE_STRUCT(ConfigRoleBase, (),
                      (name, nickname, head, icon_show, avatar, distance_attacked, valueBaseSpeed,
                       speedAttack, AttackSpeedRange, DoublePercentRange, DoubleValueRange,
                       configAttributePower, configAttributeEnergy, configAttributeQuality, buffer_flower,
                       skills))
BOOST_DESCRIBE_STRUCT(ConfigBulletFlower, (), (speed, distance, divide))
BOOST_DESCRIBE_STRUCT(ConfigFlowerSkill, (),
                      (time, percent, isEnergyBase, power_add_god, timeLockWait, timeLock))
BOOST_DESCRIBE_STRUCT(ConfigBraveSkill, (),
                      (power_percent, time_cd, time, percent, power_add_god, reset_time_god))
BOOST_DESCRIBE_STRUCT(ConfigRobotSkill, (), (time_cd, distance, power, shield, robotShield, power_add_god))
BOOST_DESCRIBE_STRUCT(ConfigHunterRotGod, (), (count, power))
BOOST_DESCRIBE_STRUCT(ConfigHunterSkill, (),
                      (speed_bullet, radius_bullet, cd_skill, call_helpers_count, max_helpers, speed_UAV,
                       radius_UAV, power_percent, power_add_god))
BOOST_DESCRIBE_STRUCT(ConfigRoleData, (),
                      (defaultRoleName, listRole, initRoleCount, power_level_max, count_package, moneyHire,
                       moneyHireAdd, moneyHireMax, configBulletFlower, configFlowerSkill, configBraveSkill,
                       configRobotSkill, configHunterSkill, home_bullet_speed, home_bullet_radius,
                       home_bullet_count, home_bullet_power))
BOOST_DESCRIBE_ENUM(emRoleSkill, RS_Brave_Skill1, RS_Brave_Skill2, RS_Flower_Skill1, RS_Flower_Skill2,
                    RS_Robot_Skill1, RS_Robot_Skill2, RS_Hunter_Skill1, RS_Hunter_Skill2)
BOOST_DESCRIBE_STRUCT(ConfigSkill, (), (name, info, icon, kind))
BOOST_DESCRIBE_STRUCT(ConfigRoleSkill, (), (trees))
BOOST_DESCRIBE_ENUM(emBuffKind, BF_SLOW, BF_MoneyX, BF_Drop_Percent_X, BF_Attack__X, BF_Speed_Monster,
                    BF_Speed_Player)
BOOST_DESCRIBE_STRUCT(ConfigBufferItem, (),
                      (name, icon, info, kind, value_int, time, code, isShowHome, isParticelHome))
BOOST_DESCRIBE_STRUCT(ConfigBuffer, (), (trees))
BOOST_DESCRIBE_STRUCT(ConfigSignBoard, (),
                      (valueMoney, freeCountMoney, adCountMoney, rangeMoneyFree, rangeMoneyAD, moneyDesc,
                       valueScoreFree, freeCountScore, valueScoreAD, valueScoreADMax, valueScoreADAdd,
                       adCountScore, scoreDesc))
BOOST_DESCRIBE_STRUCT(ConfigAD, (), (homeADCount, freeADCount, buffADNames, configSignBoard))
BOOST_DESCRIBE_STRUCT(DescriptionHomeConfig, (),
                      (configGame, configRoleData, configAD, configBuffer, configRoleSkill))

// map.json
BOOST_DESCRIBE_STRUCT(ConfigLodeRevive, (), (hp_percent, power_percent, power_speed))
BOOST_DESCRIBE_STRUCT(ConfigLodeItem, (),
                      (name, avatar, hp, power, time_rate_attacked, speed_move, distance_attacked, scaleBody,
                       eye_radius, isAOE, radiusAOE, drop_percent, hp_restore_percent, hp_restore_time,
                       isNotOnHit, isHitColor, isAngerColor, isBornAnimator, lockDir, dizzyPercent,
                       timeDizzyRange, revives, speedBullet, timeFireBossUltimate, countFireBossUltimate,
                       radiusFireBossUltimate, flickerSpeed, flickerCount, callHelperCount, time_over,
                       iceBossSkillTime))
BOOST_DESCRIBE_STRUCT(ConfigLodeData, (), (BossLodeTrees, lodeTrees, hpMotherShip))
BOOST_DESCRIBE_ENUM(enBornPos, BP_Boss, BP_Left, BP_Center, BP_Right)
BOOST_DESCRIBE_STRUCT(ConfigMonsterWork, (),
                      (name, born_pos, mapLevel, mapLevelOut, OpenPercent, count, countMax, countLevel,
                       wave_hp_percent, wave_power_percent, money, moneyLevel, score, scoreLevel,
                       scoreLimitMax))
BOOST_DESCRIBE_STRUCT(ConfigMonsterWave, (), (treeMonsterWork, totalScene, totalSceneMax, totalSceneLevel))
BOOST_DESCRIBE_STRUCT(ConfigMonsterLevel, (),
                      (monsterWave, PetUpgradChipsPercnet, PetUpgradXChipsPercnet, dropPetLevel, listPets))
BOOST_DESCRIBE_STRUCT(ConfigMapFireData, (), (value, value_add, time_step, time_step_add, treesMonsterLevel))
BOOST_DESCRIBE_STRUCT(ConfigMapForestData, (), (percent, percent_add, treesMonsterLevel))
BOOST_DESCRIBE_STRUCT(ConfigMapDesertData, (), (percent, percent_add, percent_max, treesMonsterLevel))
BOOST_DESCRIBE_STRUCT(ConfigMapIceData, (),
                      (percent, percent_add, value, value_add, value_max, treesMonsterLevel))
BOOST_DESCRIBE_STRUCT(ConfigMap, (),
                      (configMapFireData, configMapForestData, configMapDesertData, configMapIceData))
BOOST_DESCRIBE_STRUCT(DescriptionMapConfig, (), (configLodeData, configMap))

// package.json
BOOST_DESCRIBE_STRUCT(ConfigQualityAttribute, (), (listEntry))
BOOST_DESCRIBE_ENUM(emToolsClass, TC_Weapon, TC_Clothes, TC_Tool)
BOOST_DESCRIBE_STRUCT(ConfigQualityItem, (),
                      (color, price, treesQualityAttributeA, treesQualityAttributeB, treesQualityAttributeC))
BOOST_DESCRIBE_STRUCT(ConfigQuality, (), (trees))
BOOST_DESCRIBE_STRUCT(ConfigOutputPercentItem, (), (wave, order))
BOOST_DESCRIBE_STRUCT(ConfigOutputPercent, (), (trees))
BOOST_DESCRIBE_STRUCT(ConfigToolItem, (),
                      (name, base_name, icon, kind, quality, isTest, baseAttribute, extendsAttribute,
                       treesEquipGroupOrder, priceClear, order, levelAdvance, treesQualityAttributeAD, trees))
BOOST_DESCRIBE_STRUCT(ConfigEquipGroup, (), (name, flag, info, entryTwo, entryThree))
BOOST_DESCRIBE_STRUCT(ConfigTools, (), (treesAttribute, trees, treesEquipGroup))
BOOST_DESCRIBE_STRUCT(ConfigItemLevel, (), (percent, score))
BOOST_DESCRIBE_STRUCT(ConfigUpgradeLevel, (), (trees))
BOOST_DESCRIBE_ENUM(KindGift, KG_Money, KG_Score, KG_WeaponOne, KG_ADFree, KG_Role, KG_Collection,
                    KG_Evolution, KG_ADDices, KG_PetEggs)
BOOST_DESCRIBE_STRUCT(ConfigGift, (), (key, kind, value, value2, txt_value, icon, name))
BOOST_DESCRIBE_STRUCT(ConfigGiftCodeOne, (), (name, gifts))
BOOST_DESCRIBE_STRUCT(ConfigGiftCode, (), (trees, treeGifts))
BOOST_DESCRIBE_STRUCT(DescriptionPackageConfig, (),
                      (configQuality, configTools, onfigOutputPercent, configUpgradeLevel, configGiftCode))

// attribute.json
BOOST_DESCRIBE_STRUCT(ConfigStars, (), (name, order, rangeQuality))
BOOST_DESCRIBE_STRUCT(ConfigStarsRole, (), (trees))
BOOST_DESCRIBE_STRUCT(ConfigQualityRoleItem, (), (name, color, order))
BOOST_DESCRIBE_STRUCT(ConfigQualityRole, (), (trees, rangeQuality))
BOOST_DESCRIBE_STRUCT(DescriptionAttributeConfig, (), (configStarsRole, configQualityRole))

// collection.json
BOOST_DESCRIBE_ENUM(emMissionKind, MK_Map_Fire_Killers, MK_Map_Forest_Killers, MK_Map_Desert_Killers,
                    MK_Map_Ice_Killers, MK_Map_Boss_Killers, MK_Map_Dices, MK_Map_GameBoxs,
                    MK_Map_Equipt_Upgrades, MK_Map_Eggs_Get, MK_Map_Evolution_Counts,
                    MK_Map_Equipt_UpgradeMax)
BOOST_DESCRIBE_ENUM(emMissionAward, MA_Score, MA_Egg, MA_Egg_Chips, MA_Egg_ChipXs, MA_AD_Dices, MA_GameBox,
                    MA_Collection)
BOOST_DESCRIBE_STRUCT(ConfigMissionAward, (), (name, kind, int_value, int_valueA, txt_value))
BOOST_DESCRIBE_STRUCT(ConfigMissionItem, (),
                      (name, des, kind, int_value, int_valueA, txt_value, award, collection, key, order))
BOOST_DESCRIBE_STRUCT(ConfigMissionDay, (), (counts, award))
BOOST_DESCRIBE_STRUCT(ConfigMission, (),
                      (treeMissins, treeMissinAwards, treeMissinDay, count, countAD, maxAD, moneyLock))
BOOST_DESCRIBE_ENUM(emAchievementAward, AA_Null, AA_RoleQuality, AA_RoleCharacter, AA_Weapon)
BOOST_DESCRIBE_ENUM(emAchievementKind, AK_TotalMoney, AK_TotalAttributeLevel, AK_TotalPowerLevel,
                    AK_TotalEnergyLevel, AK_TotalAgileLevel, AK_TotalEquip, AK_TotalEquipQuality,
                    AK_TotalPeople, AK_TotalPeopleQuality, AK_TotalPeopleCharacter, AK_TotalDismiss,
                    AK_GameTime, AK_GameDays, AK_LookAD, AK_CollectionCount, AK_CollectionLevel, AK_GameCount,
                    AK_TotalMoneyForGame, AK_TotalBoxForGame, AK_TotalDiceForGame, AK_TotalScoreForGame,
                    AK_TotalTurntableForGame, AK_TotalDebuffForGame, AK_TotalChanceForGame,
                    AK_PetGameLevelMaxCounts, AK_CountPetEggs, AK_CountPetReleases, AK_GameMapLevel)
BOOST_DESCRIBE_STRUCT(ItemAchievement, (),
                      (name, info, int_value, int_value2, big_value, score, achievementAward))
BOOST_DESCRIBE_STRUCT(GroupAchievement, (), (kind, trees))
BOOST_DESCRIBE_STRUCT(ConfigAchievement, (), (trees))
BOOST_DESCRIBE_ENUM(ValueCollection, VC_Power_Percent, VC_Energy_Percent, VC_Money_Percent, VC_Double_Value,
                    VC_Jump, VC_None)
BOOST_DESCRIBE_STRUCT(ConfigCollectionPrice, (), (value, useCount, percent))
BOOST_DESCRIBE_STRUCT(ConfigCollectionItem, (), (name, icon, info, isHideZero, kind, values))
BOOST_DESCRIBE_STRUCT(ConfigCollectionGroupValue, (), (kind, value))
BOOST_DESCRIBE_STRUCT(ConfigCollectionGroup, (), (name, isHideZero, trees, treesCollectionGroupValue))
BOOST_DESCRIBE_STRUCT(ConfigDataTime, (), (y, m, d))
BOOST_DESCRIBE_STRUCT(ConfigCollectionFestival, (), (isOpen, percent, trees, startTime, endTime))
BOOST_DESCRIBE_STRUCT(ConfigCollection, (), (trees, Conversion, collectionFestival))
BOOST_DESCRIBE_STRUCT(DescriptionCollectionConfig, (), (configAchievement, configCollection, configMission))

// explore.json
BOOST_DESCRIBE_STRUCT(ConfigGameCultivationOutPut, (), (money, engine))
BOOST_DESCRIBE_STRUCT(ConfigGameCultivationUpgrade, (), (count, isBig))
BOOST_DESCRIBE_STRUCT(ConfigPetCultivation, (),
                      (name, icon, iconHead, avatar, time_over, range_value_base, range_value, EntryPower,
                       EntryHP, listEntry))
BOOST_DESCRIBE_STRUCT(ConfigGameCultivationConfig, (),
                      (ad_time, ad_count, pet_count, pet_game_count, annex_max, entry_level_max,
                       count_play_pets, count_play_reburn, base_output_money, enginer_open_collections,
                       max_output_collections, aryGameCultivationOutPut, upgradeNeed,
                       aryCultivationCollections, listPet))
BOOST_DESCRIBE_ENUM(emExplorePrize, EP_None, EP_Money, EP_Box_Score, EP_Trigger_Score, EP_Trigger_Money,
                    EP_Game_Dice, EP_Score_Dice, EP_Turntable, EP_Block_Dice, EP_Block_Lock, EP_Game_Add,
                    EP_Event_Open, EP_Back_Start, EP_Money_Box_Score)
BOOST_DESCRIBE_ENUM(emExplorePrizeIcon, EP_Block, EP_QuestionMark, EP_Box, EP_ExclamationMark, EP_House, EP_P,
                    EP_Cobweb, EP_Bill, EP_LeftArrow, EP_RightArrow, EP_Clock, EP_No, EP_BlackWhite)
BOOST_DESCRIBE_STRUCT(ConfigGameExploreBlock, (),
                      (key, kind, icon, int_value, float_value, listEvent, canLock))
BOOST_DESCRIBE_ENUM(emExploreEvent, EE_None, EE_Dice_Add, EE_Run, EE_Score_Lose, EE_Money_Lose, EE_Money_Add,
                    EE_Score_Add, EE_Single_Double, EE_Money_Games, EE_Score_Games, EE_FreeDice_Games,
                    EE_Money_Double, EE_Score_Double, EE_Money_Double_Circle, EE_Score_Double_Circle,
                    EE_RunTo)
BOOST_DESCRIBE_STRUCT(ConfigGameExploreEvent, (),
                      (key, note, icon, kind, int_value, int_value2, string_value, order))
BOOST_DESCRIBE_STRUCT(ConfigGameExploreTurntable, (), (value, order))
BOOST_DESCRIBE_ENUM(KindTreasureChest, KTC_Money, KTC_Score, KTC_Collection, KTC_Weapon, KTC_Dice)
BOOST_DESCRIBE_STRUCT(ItemTreasureChest, (), (kind, text_value, int_value, order, id_code))
BOOST_DESCRIBE_STRUCT(ConfigTreasureChest, (), (name, info, score, order, maxCount, counts, trees))
BOOST_DESCRIBE_STRUCT(ConfigGameExploreConfig, (),
                      (trees, keyStart, speedTime, pauseTime, dicePrice, treesEvent, TurntableTrees,
                       iconTurntable, LookADDays, DiceFreesAdds, countADDouble, valueADDouble, supplyBox,
                       speedSupplyBox, supplyBoxOut, treesTreasureChest))
BOOST_DESCRIBE_STRUCT(DescriptionGameExploreConfig, (), (GameExploreConfig, GameCultivationConfig))

}  // namespace myriad
