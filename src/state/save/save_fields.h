/*
 * Describes the saved records to Boost.Describe, so that code walking the tree can list their
 * members and names at compile time. Each description gives a type, its bases and its members, and
 * nested records are reached through the members that hold them. DataSave is the root of the tree.
 * DataSaveEncry is the outer wrapper, whose `data` holds that whole tree as packed text, so the
 * two are described as separate records and neither contains the other. The descriptions stand in
 * the records' own namespace, where Boost.Describe finds them by argument-dependent lookup.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "state/save/data_save_encry.h"

// The file format: the keys of every saved record, in the order written. Players' saves depend on these
// names. The lists stand apart from the records so that only the files that walk the tree compile them.

namespace myriad {

// The macro turns each member's identifier into its key, so renaming a member in C++ also renames
// it in the file; spellings such as `verson` and `playd` must stay. A listed name that the type
// lacks does not compile, but a member left out here compiles without complaint, so a new field
// needs its declaration and its place in the list. The second argument names the bases:
// SaveGameAttributeExtends lists only its own two members and takes the others from
// SaveGameAttribute. An alias needs no entry: SaveEvolutionNode serves both evolution trees.
BOOST_DESCRIBE_STRUCT(SaveGameAttribute, (), (toolsAttribute, int_value, value_save, key))
BOOST_DESCRIBE_STRUCT(SaveGameAttributeExtends, (SaveGameAttribute), (list_int_value, list_float_value))
BOOST_DESCRIBE_STRUCT(SaveGameTool, (),
                      (name, level, upgrade, isLock, saveGameAttribute, listSaveGameAttribute,
                       listMemoryEntry, keyEquipGroup, clear))
BOOST_DESCRIBE_STRUCT(SaveGameRolePackage, (),
                      (isSameTogether, trees, isSameTogetherSwitch, isLockEquiptV, isLockEquiptQ,
                       LockQualityLevel, upgrademax))
BOOST_DESCRIBE_STRUCT(SaveRoleBase, (),
                      (kind, level, character, power_level, energy_level, agile_level, grow, AttackSpeed,
                       DoublePercent, DoubleValue, indexEquip, roleGameTools))
BOOST_DESCRIBE_STRUCT(SaveGameRole, (), (listRoleRoleCharacter, listRoleBase))
BOOST_DESCRIBE_STRUCT(SaveGameBase, (),
                      (score, money, evolution, evolutionOffline, secondsMoney, secondsScore,
                       secondsEvolution, gameWave, sign, signMax, time_sign))
BOOST_DESCRIBE_STRUCT(LoadSave, (), (lastWave, gameCount, money, score))
BOOST_DESCRIBE_STRUCT(SaveNewRoleOne, (),
                      (name, kind, level, character, grow, AttackSpeed, DoublePercent, DoubleValue, isUsed))
BOOST_DESCRIBE_STRUCT(SaveNewRole, (), (time, countHire, listNewRoles))
BOOST_DESCRIBE_STRUCT(ItemAutoSell, (), (autoSell))
BOOST_DESCRIBE_STRUCT(SaveAutoSell, (), (lstAutoSell))
BOOST_DESCRIBE_STRUCT(SaveSetting, (),
                      (openSound, openBGM, openEffect, openFE, saveAutoSell, autoSell, autoSellPos))
BOOST_DESCRIBE_STRUCT(SaveTwoValue, (), (value))
BOOST_DESCRIBE_STRUCT(SaveAchievement, (),
                      (moneyMaxGame, moneyMaxLast, moneyTotal, moneyTotalUsed, moneyTotalForOffline,
                       mapLevelMax, maxGameIntensity, scoreTotal, scoreTotalForWeapon, scoreTotalForSimgame,
                       scoreTotalForMission, scoreTotalForJump, evolutionMaxLast, evolutionTotal,
                       powerLevelTotalMax, energyLevelTotalMax, attackTotal, TotalEquips, TotalEquipsQuality,
                       listRoleQualityAmount, listRoleCharacterAmount, TotalRole, TotalRoleDismiss,
                       TotalGameTime, timeGameTick, timeGameDays, countAD, countADHome, countADOneDay,
                       countDicesExplore, countBoxExplore, countMaxLevelPets, countPetEggs, countPetReleases,
                       listAchievement, mapLevelMaxA))
BOOST_DESCRIBE_STRUCT(SaveGameExploreEvent, (), (value, text))
BOOST_DESCRIBE_STRUCT(SaveGameExplore, (),
                      (key_block, supplyBox_block, dice, diceAD, games, score, time, gameDoubleAD, lookADs,
                       steps_score, base_steps_score, steps_money, base_steps_money, isGameDiceBet,
                       bet_score_dice, value_Turntable, gameEvent, gameEventValue, idxTreasureChest,
                       countTreasureChest, listEvent, listLockBlock, countScoreDice))
BOOST_DESCRIBE_STRUCT(SaveEntryPet, (), (name, value, level, isOpen))
BOOST_DESCRIBE_STRUCT(SaveCultivationPet, (),
                      (name, level, exp, playd, listEntrys, powerAdd, hpAdd, annex, isLock, money))
BOOST_DESCRIBE_STRUCT(SaveCultivationPetEgg, (), (name, time, timeAD))
BOOST_DESCRIBE_STRUCT(SaveGameCultivation, (),
                      (chipS, chipX, time_money, pet_money, pet_money_seconds, pet_enginer,
                       pet_enginer_seconds, pet_count_ad_day, pet_count_ad_time, listCollections, counts,
                       listCultivationPetEgg, listCultivationPet))
BOOST_DESCRIBE_STRUCT(SaveSimGame, (), (saveGameExplore, saveGameCultivation))
BOOST_DESCRIBE_STRUCT(SaveEvolutionNode, (), (name, level, disable))
BOOST_DESCRIBE_STRUCT(SaveEvolution, (), (treesEvolutionRole, treesEvolutionHome, mapPoint))
BOOST_DESCRIBE_STRUCT(SaveAwardItem, (), (key, count))
BOOST_DESCRIBE_STRUCT(SaveAward, (), (listAwards))
BOOST_DESCRIBE_STRUCT(ItemBuffer, (), (name, time_over))
BOOST_DESCRIBE_STRUCT(SaveBuffers, (), (listBuffs))
BOOST_DESCRIBE_STRUCT(SaveGiftOne, (), (giftCode, giftKey))
BOOST_DESCRIBE_STRUCT(SaveGiftPack, (), (listGifts, listKeys))
BOOST_DESCRIBE_STRUCT(SaveSignBoard, (), (lookCountMoney, lookCountScore))
BOOST_DESCRIBE_STRUCT(SaveCollectionCard, (), (name, level, chip, countFails))
BOOST_DESCRIBE_STRUCT(SaveCollection, (), (isJump, listCollections))
BOOST_DESCRIBE_STRUCT(SaveHeadhunter, (), (value_star, value_quality, can_play))
BOOST_DESCRIBE_STRUCT(SaveMissionItem, (), (name, value, isAward))
BOOST_DESCRIBE_STRUCT(SaveMission, (), (time, load, days, isAward, listMissions, count, countAD))
BOOST_DESCRIBE_STRUCT(SaveAutoFly, (), (autoFly, speed))
BOOST_DESCRIBE_STRUCT(SaveOfflineOffer, (), (tickOffline, offlineMoney, offlineScore, offlineEvolution))
BOOST_DESCRIBE_STRUCT(SaveZoneChange, (), (time, offset))
BOOST_DESCRIBE_STRUCT(SaveZone, (), (offset, changes))
BOOST_DESCRIBE_STRUCT(DataSave, (),
                      (version, time, userid, isOpenGiftCode, saveGameBase, saveGameRole, package, loadSave,
                       saveNewRole, saveSetting, saveAchievement, saveSimGame, saveEvolution, saveAward,
                       saveBuffers, saveGiftPack, saveSignBoard, saveCollection, saveHeadhunter, saveMission,
                       saveAutoFly, timeBehind, offlineOffer, timeDevice, zone, isTimeLone))
BOOST_DESCRIBE_STRUCT(DataSaveEncry, (), (verson, size, isEncry, data))

}  // namespace myriad
