/*
 * Puts the whole game scene together under one root: sound, battle, and above them a stack with
 * the screens, dialogs and popups. `MainCanvasControl` on the root is the hub, and the layers are
 * bound into its fields as they are made. Two orders matter and differ: parts that others refer to
 * are built first, while the order in which they are added decides what covers what and what wakes
 * first.
 */
#include "scenes/game_scene.h"

#include "engine/ui/nodes.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/audio/audio_manager.h"
#include "scenes/battle/battle_view.h"
#include "scenes/gifts/gift_layouts.h"
#include "scenes/main_canvas/main_canvas_layouts.h"
#include "scenes/minigames/cultivation/cultivation_layouts.h"
#include "scenes/minigames/explore/explore_layout.h"
#include "scenes/minigames/mini_game_layouts.h"
#include "scenes/screens/collection/collection_layouts.h"
#include "scenes/screens/daily/daily_layouts.h"
#include "scenes/screens/evolution/evolution_layout.h"
#include "scenes/screens/headhunters/headhunters_layout.h"
#include "scenes/screens/home/home_layout.h"
#include "scenes/screens/menu/menu_layout.h"
#include "scenes/screens/missions/missions_layout.h"
#include "scenes/screens/package/package_layout.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/gifts/get_gift_contorl.h"
#include "ui/gifts/layer_storehouse_gifts.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/layer_collection_top.h"
#include "ui/screens/headhunters/layer_headhunters.h"
#include "ui/screens/home/layer_home.h"
#include "ui/screens/menu/layer_menu.h"
#include "ui/widgets/main_size_control.h"
#include "ui/widgets/switch_button.h"

namespace myriad {
namespace {

// Each player is given its button from the menu, so the menu has to be built before this is
// called.
Node AudioPlayers(const LayerMenu& menu) {
    const Node music;
    const Node effects;
    music.Attach<AudioManager>().button = menu.buttonBGM;
    effects.Attach<AudioEffectManager>().button = menu.buttonSound;
    return Group(music, effects);
}

}  // namespace

// Objects wake in tree order. The main canvas, on the root, comes first and loads the save for all others.
Node GameScene() {
    const Node root = FullCanvas();
    auto& canvas = root.Attach<MainCanvasControl>();
    // The garden is handed over as a function, to be built on demand, whereas the explore template
    // in the next line is called at once and its result stored.
    canvas.perfabSimgameCultivationControl = PetGarden;
    canvas.perfabSimgameExplore = ExploreTemplate();

    // Built this early for `AudioPlayers`, but added near the end, since it has to cover the tabs
    // and most dialogs.
    const Node menu = MenuDialog().BIND(canvas.layerGameMenu);
    const Node topBar = TopBar(canvas);
    // The shortcuts on the map need these dialogs as targets, so they are made before
    // `MapOverlay`. They join the stack only after the tab bar, which puts them above the tabs.
    const ShortcutTargets boards{.signDay = SignDayDialog(),
                                 .missions = MissionsDialog(),
                                 .homeVideo = HomeVideoDialog(),
                                 .moneyBoard = MoneyBoardDialog(),
                                 .essenceBoard = EssenceBoardDialog(),
                                 .storehouse = StorehouseDialog(canvas).BIND(canvas.layerStorehouseGifts)};

    // From the bottom up.
    const Node screens = Stack().With<MainSizeControl>();
    screens.Add(MapOverlay(canvas, boards), ClosedTabsPanel());
    screens.Adopt({
        HomeTab().BIND(canvas.layerHome),
        EvolutionTab().BIND(canvas.layerEvolution),
        PackageTab().BIND(canvas.layerPackageControl),
        CollectionTab().BIND(canvas.layerCollection),
        GamesTab().BIND(canvas.layerLottery),
    });
    // Above the five tabs, so that both bars stay visible whichever tab is open.
    screens.Add(topBar, TabBar(canvas));
    screens.Add(boards.signDay, boards.missions, boards.homeVideo, boards.moneyBoard, boards.essenceBoard,
                boards.storehouse);
    screens.Add(HeadhuntersDialog().BIND(canvas.layerHeadhunters),
                StartPointDialog().BIND(canvas.layerNewStartMapPoint));
    screens.Add(CollectionScreen().BIND(canvas.layerCollectionTop));
    screens.Add(AutoFlyDialog(canvas), menu);
    // The bare stack is bound as `contentGame`. The gift popup comes after it and so appears over
    // whatever is put there.
    screens.Add(Stack().BIND(canvas.contentGame), GiftPopup().BIND(canvas.layerGiftContorl));
    // `RunnerLayer` gets the same top bar that was added to the stack above, not a second one.
    screens.Add(Popups(canvas), RunnerLayer(canvas, topBar));
    // The audio players come first, so they wake before the battle and the screens. The battle
    // lies beneath the whole stack of screens.
    return root.Add(AudioPlayers(menu.Get<LayerMenu>()), BattleView(), screens);
}

}  // namespace myriad
