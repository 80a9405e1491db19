#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace myriad {

class Text;

/// The way into the game: the privacy agreement, the store's login and a check of the save. A save that
/// cannot be played stays untouched until the player starts over.
class LoginScene final : public Component {
public:
    enum Code { kQuit = -1, kLogIn = 0, kAgree = 1, kStartOver = 2, kRetry = 3 };

    Ref<Object> panelPrivacy;
    Ref<Text> textPrivacy;
    Ref<Object> buttonGame;
    Ref<Object> buttonNewVerison;  ///< The notice, which offers one of the two choices below, and quitting.
    Ref<Text> textVersion;
    Ref<Object> choiceStartOver;
    Ref<Text> textStartOver;  ///< Says whether the old save is kept.
    Ref<Object> choiceRetry;

    void OnClick(int code);
    /// Opens the link of the privacy text at that point of the canvas, if there is one.
    void OnPointerClick(Vec2 point);

private:
    using Step = void (LoginScene::*)();

    void OnStart() override;

    void HideAll();
    void Prepare();
    void StartGame();
    void clickAgreemen();
    void loginGame();
    void OnEventLoginOver(int code, int error, const std::string& tip);
    void EnterGame();
    void StartOver();

    /// Runs `write`. When that throws, the notice offers to take `step` again, and the result is false.
    bool TryWriting(Step step, const std::function<void()>& write);
    void ShowFileError(Step step);
    /// Offers to retry with a step, and to start over without one.
    void ShowNotice(const std::string& text, Step step = nullptr);

    Step retry = nullptr;
};

}  // namespace myriad
