#pragma once

#include <cstdint>

namespace myriad {

class Button;
class Text;

/// Today's claims on one subsidy board: the free ones come first, then those for a video.
struct SubsidyClaims {
    bool IsFree() const { return made < freeCount; }
    std::int64_t VideosWatched() const { return std::int64_t{made} - freeCount; }
    bool HasVideosLeft() const { return VideosWatched() < videoCount; }

    /// Shows the button whose turn it is, with its count.
    void Show(Button& freeButton, Text& freeText, Button& videoButton, Text& videoText) const;

    int& made;  ///< In the save.
    int freeCount;
    int videoCount;
};

}  // namespace myriad
