/*
 * Draws a buff's icon and renews its countdown each frame, until the time runs out or the buff has
 * no value left; then it reports the closing and destroys itself.
 */
#include "ui/widgets/perfab_buff_show.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "state/progress/role_buffer.h"
#include "tables/home_config.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

std::string Countdown(Ticks left) {
    if (left < kTicksPerMinute) return Format("{0:N}", TicksToSeconds(left));
    if (left >= kTicksPerHour) return VTUtils::FormatTime(left / kTicksPerSecond);
    // For 754 seconds left this gives 12 whole minutes and a rest of 34 seconds, so "12:34".
    return Format("{0:D2}:{1:D2}", left / kTicksPerMinute, left % kTicksPerMinute / kTicksPerSecond);
}

}  // namespace

void PerfabBuffShow::OnStart() {
    if (roleBuffer && roleBuffer->configBufferItem) imageIcon->SetSprite(roleBuffer->configBufferItem->icon);
}

void PerfabBuffShow::OnFrame() {
    if (isShowText) return;
    if (!roleBuffer || !roleBuffer->itemBuffur || roleBuffer->value() == 0) return Close();
    // Without network time the end cannot be judged, so the icon stays with a placeholder.
    if (!MainCanvasControl::isNetworkTime()) return text->SetText("--");
    const Ticks left = DateTime(roleBuffer->itemBuffur->time_over) - MainCanvasControl::NowTime();
    if (left <= 0) return Close();
    text->SetText(Countdown(left));
}

void PerfabBuffShow::OnClick() {
    if (callback) callback(*this, kTouched);
}

void PerfabBuffShow::Close() {
    // The callback comes before the destruction, so its receiver still gets a live icon.
    if (callback) callback(*this, kClosed);
    Owner().Destroy();
}

}  // namespace myriad
