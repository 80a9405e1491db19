/*
 * Runs timed buffs as pairs: a saved record with name and end time in dataSave.saveBuffers, and a
 * runtime RoleBuffer in listRoleBuffs that shares that record and points at its table row.
 * initRoleBuff rebuilds the runtime list from the save and may restore buffs earned from videos.
 * Update then retires expired pairs, and SumBuffs turns what is left into the BuffBonus part of
 * bonus. Ticks passed in are absolute times, not lengths.
 */
#include "state/global_role.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

const ConfigBufferItem* FindRow(const std::string& name) {
    return ConfigDescription::configHome().configBuffer.find(name);
}

// The row's code is a length in seconds, so a code of 60 gives 60 * kTicksPerSecond ticks.
Ticks Duration(const ConfigBufferItem& row) { return row.code * kTicksPerSecond; }

}  // namespace

std::shared_ptr<RoleBuffer> GlobalRole::AddOneBuffer(std::shared_ptr<ItemBuffer> saved) {
    return listRoleBuffs.emplace_back(
        std::make_shared<RoleBuffer>(RoleBuffer{saved->name, FindRow(saved->name), saved}));
}

std::shared_ptr<RoleBuffer> GlobalRole::AddOneBuffer(const std::string& name, Ticks ticks) {
    if (ticks == 0 || name.empty()) return nullptr;
    Host().WantReloadBuff();
    const ConfigBufferItem* row = FindRow(name);
    if (!row || row->kind == emBuffKind::BF_SLOW) return nullptr;

    std::shared_ptr<RoleBuffer> buff = FindRoleBuff(name);
    if (!buff) buff = AddOneBuffer(dataSave.saveBuffers.NewItemBuffer({name, ticks}));
    // A new record starts at ticks and an existing one at its current end, so repeats stack. With
    // a duration of 100, a first call at 200 ends at 300 and a second call at 250 ends at 400, not
    // 350.
    buff->itemBuffur->time_over = SaturatingAdd(buff->itemBuffur->time_over, Duration(*row));
    return buff;
}

std::shared_ptr<RoleBuffer> GlobalRole::FindRoleBuff(const std::string& key) const {
    for (const auto& buff : listRoleBuffs) {
        if (buff->key == key) return buff;
    }
    return nullptr;
}

void GlobalRole::Update(Ticks ticks) {
    countHomeParticelEffect = 0;
    for (const auto& buff : listRoleBuffs) {
        // The comparison is strict, so a buff whose end equals ticks still runs in this pass.
        if (buff->itemBuffur->time_over < ticks) {
            // The record has to leave the save before Clear, because the erase below recognises
            // retired entries by their empty itemBuffur. Entries are removed after the loop since
            // it is still walking listRoleBuffs.
            std::erase(dataSave.saveBuffers.listBuffs, buff->itemBuffur);
            buff->Clear();
        } else if (buff->configBufferItem->isParticelHome) {
            ++countHomeParticelEffect;
        }
    }
    if (std::erase_if(listRoleBuffs, [](const auto& buff) { return !buff->itemBuffur; }) > 0) {
        Host().WantReloadBuff();
    }
}

// Empties just the runtime side; the saved list is not erased here, so initRoleBuff can rebuild
// from it.
void GlobalRole::DropBuffs() {
    for (const auto& buff : listRoleBuffs) buff->Clear();
    listRoleBuffs.clear();
    countHomeParticelEffect = 0;
}

void GlobalRole::initRoleBuff(DateTime nowTime) {
    DropBuffs();
    auto& saved = dataSave.saveBuffers.listBuffs;
    // Records without a table row must go first: Update and SumBuffs dereference configBufferItem
    // without a null check.
    std::erase_if(saved, [](const auto& buff) { return !FindRow(buff->name); });
    for (auto buff = saved.rbegin(); buff != saved.rend(); ++buff) AddOneBuffer(*buff);
    if (saved.empty()) {
        RegrantVideoBuffs(nowTime);
    } else {
        AlignVideoBuffs(nowTime.ToTicks());
    }
}

/// The buffs of one video end together, so one that the save lacks joins those that are still running.
void GlobalRole::AlignVideoBuffs(Ticks now) {
    Ticks latest = 0;
    for (const auto& buff : listRoleBuffs) latest = std::max(latest, buff->itemBuffur->time_over);
    // If the latest end has passed, or there are no buffs, there is nothing running to join.
    if (latest < now) return;
    for (const std::string& name : ConfigDescription::configHome().configAD.buffADNames) {
        if (FindRoleBuff(name)) continue;
        // AddOneBuffer sets an end of now plus the duration, which is then overwritten. If one
        // buff ends at 900 and now is 500, the missing one also ends at 900.
        if (const auto buff = AddOneBuffer(name, now)) buff->itemBuffur->time_over = latest;
    }
}

/// A player who has used up today's videos cannot earn lost buffs again, so they are given back.
void GlobalRole::RegrantVideoBuffs(DateTime now) {
    const ConfigAD& videos = ConfigDescription::configHome().configAD;
    const SaveAchievement& record = dataSave.saveAchievement;
    if (record.timeGameTick <= 0 || record.countADHome < videos.homeADCount) return;
    // Only on the day counted last.
    if (dataSave.zone.IsNewDay(now, record.timeGameTick) || now < DateTime(record.timeGameTick).Date())
        return;
    for (const std::string& name : videos.buffADNames) {
        const ConfigBufferItem* row = FindRow(name);
        if (!row) continue;
        // The end is counted from the last recorded video, not from now: three videos of 60
        // seconds end 180 seconds after timeGameTick. An end already in the past is removed by the
        // next Update that sees it.
        const Ticks end =
            SaturatingAdd(record.timeGameTick, SaturatingMultiply(Duration(*row), record.countADHome));
        AddOneBuffer(dataSave.saveBuffers.NewItemBuffer({name, end}));
    }
    Host().WantReloadBuff();
}

void GlobalRole::SumBuffs() {
    BuffBonus sums;
    for (const auto& buff : listRoleBuffs) {
        switch (buff->configBufferItem->kind) {
            using enum emBuffKind;
            case BF_MoneyX: sums.gBufferMoneyX += buff->value(); break;
            case BF_Drop_Percent_X: sums.gBufferDropPercentX += buff->value(); break;
            case BF_Attack__X: sums.gBufferAttackX += buff->value(); break;
            case BF_Speed_Monster: sums.gBufferSpeedMonster += buff->value(); break;
            case BF_Speed_Player: sums.gBufferSpeedPlayer += buff->value(); break;
            case BF_SLOW: break;
        }
    }
    // Assigning through the base class replaces the buff sums alone and leaves the collection,
    // evolution and jump bonuses as Calculate left them.
    static_cast<BuffBonus&>(bonus) = sums;
}

}  // namespace myriad
