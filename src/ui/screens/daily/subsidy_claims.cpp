/*
 * Shows either the free or the video claim button, never both. When the videos run out, the video
 * button stays in view but cannot be pressed.
 */
#include "ui/screens/daily/subsidy_claims.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"

namespace myriad {

void SubsidyClaims::Show(Button& freeButton, Text& freeText, Button& videoButton, Text& videoText) const {
    freeButton.SetShown(IsFree());
    videoButton.SetShown(!IsFree());
    if (IsFree()) {
        freeText.SetText(Format("免费领取{0}/{1}", made, freeCount));
    } else {
        // With 3 free claims and 5 made, this counts 2 videos.
        videoText.SetText(Format("领取{0}/{1}", VideosWatched(), videoCount));
        videoButton.SetInteractable(HasVideosLeft());
    }
}

}  // namespace myriad
