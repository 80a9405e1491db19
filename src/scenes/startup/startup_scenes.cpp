/*
 * Builds the welcome and login scenes on the same title screen, so the picture and version line
 * match when one follows the other. The welcome scene only adds its component. The login scene
 * adds a start button, a privacy panel and an error notice, all bound to one LoginScene, which
 * receives each button tap through OnClick with a code.
 */
#include "scenes/startup/startup_scenes.h"

#include "engine/core/app_services.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "foundation/text/format.h"
#include "scenes/startup/title_art.h"
#include "scenes/theme/theme.h"
#include "services/startup/login_scene.h"
#include "services/startup/welcome_scene.h"
#include "services/web_links.h"

namespace myriad {
namespace {

// Markup for the agreement label. It tells players what is stored and sent, so a change to saving
// or networking has to be matched here.
constexpr std::string_view kPrivacyText =
    "<color=#ffe680>保存在本机的内容</color><br>"
    "游戏存档、一个随机生成的玩家编号、免广告凭证，以及同意本说明和登录的记录。<br><br>"
    "<color=#ffe680>通过网络发送的内容</color><br>"
    "· 向时间服务器查询当前时间。<br>"
    "· 兑换礼包时，发送兑换码和玩家编号。<br>"
    "对方能看到你的网络地址。存档不会上传，游戏也不收集使用统计。";

Node TitleScreen() {
    // The version is read once, while the tree is built, so AppServices must exist and hold it by
    // then.
    const Node version = Overlay(Format("版本 {0}", AppServices::Instance()->version)).TextSize(20);
    return FullCanvas().Add(TitleArt(),
                            version.TextColor(palette::kLabel).Pin(Align::kCentre, Align::kEnd).At(0, -24));
}

Node QuitButton(LoginScene& login) {
    return DarkButton("退出").OnTap(login, &LoginScene::OnClick, LoginScene::kQuit);
}

Node PrivacyPanel(LoginScene& login) {
    std::string text(kPrivacyText);
    // The link is appended only if an address is configured; with an empty one the panel shows the
    // built-in text alone.
    if (const std::string& privacyUrl = WebLinks::Instance()->privacy; !privacyUrl.empty()) {
        text += Format("<br><br><link={0}><color=#6fc3ff>阅读完整的隐私政策</color></link>", privacyUrl);
    }
    const Node agreement = Body(text).BIND(login.textPrivacy);
    // Buttons report through OnClick, but taps on the text go to OnPointerClick, since the link is
    // part of the label.
    agreement.Attach<TouchArea>().onTap.Add(Bound(login, &LoginScene::OnPointerClick));
    const Node agree = GreenButton("同意").OnTap(login, &LoginScene::OnClick, LoginScene::kAgree);
    return Dialog("隐私说明", {},
                  Column({.gap = 20}, Well(agreement).Padding(22),
                         Grid({.gap = 20, .columns = 2}, QuitButton(login), agree)));
}

Node Choice(LoginScene& login, std::string_view advice, Node button, LoginScene::Code code) {
    return Column({.gap = 20}, Body(advice).Centred().TextColor(palette::kLabel),
                  button.OnTap(login, &LoginScene::OnClick, code));
}

// Builds both remedies, starting over and retrying, and binds each one separately so that
// LoginScene can show the one that fits. The message beside the icon starts empty and is bound as
// textVersion.
Node Notice(LoginScene& login) {
    const Node startOver = Choice(
        login,
        "存档还没有被改动。<br>可以退出，更新游戏或检查存档文件后再试。<br>重新开始会清除游戏里的全部进度。",
        ToneButton(Tone::kRed, ButtonLabel("保留旧存档，重新开始").BIND(login.textStartOver)),
        LoginScene::kStartOver);
    const Node retry = Choice(login, "请检查存储空间和文件夹权限。", GreenButton("重试"), LoginScene::kRetry);
    return Dialog(
        "无法进入游戏", {},
        Column({.gap = 16},
               Well(Row({.gap = 20}, Icon("icons/warning", 88), Body().BIND(login.textVersion).Grow()))
                   .Padding(22),
               startOver.BIND(login.choiceStartOver), retry.BIND(login.choiceRetry), QuitButton(login)));
}

Node StartButton(LoginScene& login) {
    return ToneButton(Tone::kGreen, ButtonLabel("开始游戏").TextSize(40))
        .Size(360, 104)
        .Pin(Align::kCentre, Align::kEnd)
        .At(0, -110)
        .OnTap(login, &LoginScene::OnClick, LoginScene::kLogIn);
}

}  // namespace

Node WelcomeSceneLayout() { return TitleScreen().With<WelcomeScene>(); }

Node LoginSceneLayout() {
    const Node screen = TitleScreen();
    // Attach returns the component, which the helpers below need for binding; the welcome scene
    // needs no reference and uses With.
    LoginScene& login = screen.Attach<LoginScene>();
    return screen.Add(StartButton(login).BIND(login.buttonGame), PrivacyPanel(login).BIND(login.panelPrivacy),
                      Notice(login).BIND(login.buttonNewVerison));
}

}  // namespace myriad
