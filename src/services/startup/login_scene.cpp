#include "services/startup/login_scene.h"

#include <system_error>

#include "engine/core/app_services.h"
#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/json/record_json.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "services/startup/scene_names.h"
#include "services/store/zuno_control.h"
#include "services/video/ad_manager.h"
#include "state/global_role.h"

namespace myriad {
namespace {

struct DataLogon {
    std::string platform = "zuno";
};
BOOST_DESCRIBE_STRUCT(DataLogon, (), (platform))

AppServices& App() { return *AppServices::Instance(); }

/// What the login record holds; nothing when it cannot be read, so that it is written anew.
std::string ReadRecord(const std::string& file) {
    try {
        return VTUtils::ReadFiles(file);
    } catch (const std::system_error& error) {
        LogError("Cannot read the login record: {}", EscapeControls(error.what()));
        return {};
    }
}

std::string PrivacyMarker() { return App().dataFolder + "/privacy.txt"; }

/// A record that is already right is left alone, so that a full disk keeps no returning player out.
void WriteLoginRecord() {
    const std::string file = App().dataFolder + "/login.txt";
    const std::string record = ToJson(DataLogon{});
    if (!VTUtils::isFileExist(file) || ReadRecord(file) != record) VTUtils::WriteText(file, record);
}

/// What is wrong with a save that could not be read, with {0} for the program's version.
std::string_view DamageNotice(SaveStore::Status status) {
    switch (status) {
        case SaveStore::Status::kUnreadable: return "错误提示：无法读取存档文件<br>程序版本[{0}]";
        case SaveStore::Status::kTooLarge: return "错误提示：存档文件过大<br>程序版本[{0}]";
        case SaveStore::Status::kBadWrapper: return "错误提示：解密存档文件错误<br>程序版本[{0}]";
        default: return "错误提示：存档文件数据错误<br>程序版本[{0}]";
    }
}

/// Why the save cannot be played, and what becomes of it on starting over; empty when it can, or when there
/// is none.
std::string SaveProblem() {
    SaveStore& store = GameState().store;
    const SaveStore::Loaded& save = store.LoadAndHold();
    const std::optional<SaveStore::Kept> kept = save.MustKeep();
    if (!kept) return {};
    const std::string problem =
        kept == SaveStore::Kept::kNewer
            ? Format("存档版本[{0}]<br>程序版本[{1}]", save.tree.version, App().version)
            : Format(DamageNotice(save.status), App().version);
    // A link to a file that is not there has nothing to keep, and the new save goes where it leads.
    if (const std::string missing = store.MissingTarget(); !missing.empty())
        return problem + Format("<br>存档链接所指的文件不存在，<br>重新开始时，新存档会写入<br>{0}",
                                SaveStore::PlainPath(missing));
    // A save linked from elsewhere is kept in its own folder, which the player needs to be told.
    return problem +
           Format("<br>重新开始时，旧存档会改名保留为<br>{0}", store.ShownName(store.KeptFile(*kept)));
}

}  // namespace

void LoginScene::OnStart() {
    HideAll();
    Prepare();
}

void LoginScene::OnClick(int code) {
    HideAll();
    switch (code) {
        case kLogIn: return loginGame();
        case kAgree: return clickAgreemen();
        case kStartOver: return StartOver();
        case kRetry: return (this->*retry)();
        case kQuit: return App().Quit();
    }
}

void LoginScene::OnPointerClick(Vec2 point) {
    if (const auto target = textPrivacy->LinkAt(point)) App().OpenUrl(*target);
}

void LoginScene::HideAll() {
    buttonNewVerison->Hide();
    buttonGame->Hide();
    panelPrivacy->Hide();
}

void LoginScene::Prepare() {
    if (TryWriting(&LoginScene::Prepare,
                   [] { VTUtils::CreateDirectory(GameState().store.SaveDirectory()); })) {
        StartGame();
    }
}

void LoginScene::StartGame() {
    LogInfo("开始界面");
    if (!VTUtils::isFileExist(PrivacyMarker())) {
        LogInfo("开始界面-没有隐私文件");
        panelPrivacy->Show();
    } else if (GameState().store.IsMissing()) {
        LogInfo("开始界面-没有存档文件");
        buttonGame->Show();
    } else {
        loginGame();
    }
}

void LoginScene::clickAgreemen() {
    const auto writeMarker = [] {
        if (!VTUtils::isFileExist(PrivacyMarker())) VTUtils::WriteText(PrivacyMarker(), "privacy");
    };
    if (!TryWriting(&LoginScene::clickAgreemen, writeMarker)) return;
    buttonGame->Show();
    ADManager::Instance().initSDK();
}

void LoginScene::loginGame() {
    ADManager::Instance().initSDK();
    ZUNOControl::Instance().InitSDK(Bound(*this, &LoginScene::OnEventLoginOver));
}

void LoginScene::OnEventLoginOver(int code, int error, const std::string& tip) {
    if (code == ZUNOControl::kSucceeded) return EnterGame();
    LogInfo("Login failed ({}: {})", error, EscapeControls(tip));
    buttonGame->Show();
}

void LoginScene::EnterGame() {
    if (!TryWriting(&LoginScene::EnterGame, WriteLoginRecord)) return;
    if (const std::string problem = SaveProblem(); !problem.empty()) return ShowNotice(problem);
    SceneTree::Instance()->Load(kGameScene);
}

void LoginScene::StartOver() {
    SaveStore& store = GameState().store;
    store.KeepBeforeWriting(store.Load().MustKeep());
    switch (store.Write(DataSave{})) {
        case SaveStore::Written::kDone: return StartGame();
        case SaveStore::Written::kNotKept:
            return ShowNotice(Format("错误提示：无法保留旧存档，存档未改动<br>程序版本[{0}]", App().version),
                              &LoginScene::StartOver);
        case SaveStore::Written::kNoRoom:
        case SaveStore::Written::kLocked:
        case SaveStore::Written::kFileLocked:
        case SaveStore::Written::kFailed: return ShowFileError(&LoginScene::StartOver);
    }
}

bool LoginScene::TryWriting(Step step, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::system_error& error) {
        LogError("Cannot write: {}", EscapeControls(error.what()));
        ShowFileError(step);
        return false;
    }
}

void LoginScene::ShowFileError(Step step) {
    ShowNotice(Format("错误提示：无法写入文件<br>程序版本[{0}]", App().version), step);
}

void LoginScene::ShowNotice(const std::string& text, Step step) {
    retry = step;
    textVersion->SetText(text);
    choiceRetry->SetShown(retry != nullptr);
    choiceStartOver->SetShown(retry == nullptr);
    // A link to a file that is not there leaves no old save to keep.
    textStartOver->SetText(GameState().store.MissingTarget().empty() ? "保留旧存档，重新开始" : "重新开始");
    buttonNewVerison->Show();
}

}  // namespace myriad
