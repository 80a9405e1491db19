/*
 * Turns a table fixed at compile time into the handbook's column of cards. HandbookEntries walks
 * the table in order, and EntryCard builds one card per row, coloured by the row's rank. No
 * component is attached here, so nothing in this code updates a card once it is built.
 */
#include "scenes/screens/collection/handbook_layout.h"

#include "scenes/theme/theme.h"

namespace myriad {
namespace {

// Label and colour travel together, so the glow behind a portrait and the badge beside the name
// agree.
struct Rank {
    std::string_view name;
    Color color;
};

constexpr Rank kCommon{"普通", Color::Hex(0x3a7bf0)};
constexpr Rank kElite{"精英", Color::Hex(0x9a55e8)};
constexpr Rank kBoss{"首领", Color::Hex(0xe8503f)};

struct Entry {
    std::string_view portrait;
    std::string_view name;
    Rank rank;
    std::string_view line;
};

// Table order is screen order: six common monsters, two elites, then four bosses. A new row
// appears without any other change here.
constexpr Entry kEntries[] = {
    {"portraits/stone", "小石头", kCommon, "脾气和脑袋一样硬，认准了谁就一头撞过去。"},
    {"portraits/tree", "小树苗", kCommon, "腿脚不快，所以总是躲在远处朝人扔东西。"},
    {"portraits/bee", "小蜜蜂", kCommon, "飞得快，蜇得勤，好在一拍就晕头转向。"},
    {"portraits/starfish", "小海星", kCommon, "一直坚信自己是从天上掉下来的那种星星。"},
    {"portraits/crystal_worm", "水晶蠕虫", kCommon, "碎掉的水晶会慢慢长回来，别给它喘息的机会。"},
    {"portraits/bomb_spider", "爆炸蜘蛛", kCommon, "一生只攻击一次。看到它开始闪烁，就该担心了。"},
    {"portraits/stone_giant", "石头巨人", kElite, "挨打从不后退，一拳下去能把周围的人震晕。"},
    {"portraits/sea_monster", "海怪", kElite, "来自冰层下的深海，皮糙肉厚，伤口还会自己愈合。"},
    {"portraits/fire_boss", "火焰巨人", kBoss, "火焰星球的主人，发怒时会从天上召来陨石。"},
    {"portraits/plant_boss", "千年树妖", kBoss, "根扎得比森林还深，不断回复生命，倒下了还能再站起来。"},
    {"portraits/desert_boss", "沙漠虫皇", kBoss, "盘踞在沙海中央，必须赶在时间耗尽之前击败它。"},
    {"portraits/ice_boss", "寒冰领主", kBoss, "要打倒三次才肯认输，而且一次比一次愤怒。"},
};

Node EntryCard(const Entry& entry) {
    // The glow comes first in the stack so that it lies behind the picture.
    const Node portrait = Well(Stack(Glow(entry.rank.color.WithAlpha(0.6f), 140), Picture(entry.portrait)));
    const Node title = Row({.gap = 12}, Heading(entry.name).TextSize(28),
                           Patch(entry.rank.color, Value(entry.rank.name).TextSize(20)).Height(34));
    return Card(
        Row({.gap = 18}, portrait.Padding(4).Size(148),
            Column({.gap = 8}, title, Body(entry.line).TextSize(22).TextColor(palette::kLabel)).Grow()));
}

}  // namespace

Node HandbookEntries() {
    const Node list = Column({.gap = 8});
    for (const Entry& entry : kEntries) list.Add(EntryCard(entry));
    return list;
}

}  // namespace myriad
