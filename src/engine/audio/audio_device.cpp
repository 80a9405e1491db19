/*
 * Resolves a resource path to an ogg file in the assets folder, checking only that the file exists
 * and not reading it.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"

namespace myriad {

AudioClipPtr AudioDevice::Load(std::string_view path) const {
    std::string relative(path);
    // Points just past the last slash, so only folders are lowered: "Audio/Effect/Button" becomes
    // "audio/effect/Button". Without a slash nothing changes.
    const auto name = std::find(relative.rbegin(), relative.rend(), '/').base();
    std::transform(relative.begin(), name, relative.begin(), [](unsigned char c) { return std::tolower(c); });

    std::string file = assetsFolder + "/" + relative + ".ogg";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        LogError("There is no sound at {}", EscapeControls(path));
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip{.path = std::string(path), .file = std::move(file)});
}

}  // namespace myriad
