#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace myriad {

/// What the game may ask of the program that runs it.
class AppServices : public Singleton<AppServices> {
public:
    AppServices() { BecomeInstance(); }

    /// Shows an http or https address in the browser. Anything else is refused with a log line.
    bool OpenUrl(std::string_view url) const;

    /// Tells whoever follows the game without looking at it of a passing message, such as a toast.
    void Announce(const std::string& plainText) const {
        if (listener) listener(plainText);
    }

    /// The program ends after this frame.
    void Quit() { quitWanted = true; }
    bool IsQuitWanted() const { return quitWanted; }

    std::string dataFolder;  ///< Holds the save; no trailing slash.
    std::string version;
    /// Set by the program; is given only checked addresses.
    std::function<bool(const std::string& url)> browser;
    std::function<void(const std::string& plainText)> listener;

private:
    bool quitWanted = false;
};

}  // namespace myriad
