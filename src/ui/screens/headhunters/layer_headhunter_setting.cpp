/*
 * Lets two sliders edit the least star level and grade in the saved filter, each with its label.
 * The star handler also sets the range of the grade slider, so the stars must be restored before
 * the grade.
 */
#include "ui/screens/headhunters/layer_headhunter_setting.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/global_role.h"
#include "ui/widgets/role_ranks.h"

namespace myriad {
namespace {

/// The highest grade can be asked for only from this star level on.
constexpr int kTopGradeStarLevel = 8;

SaveHeadhunter& Filter() { return GameState().dataSave.saveHeadhunter; }

float LastIndex(const auto& rows) { return static_cast<float>(std::ssize(rows) - 1); }

}  // namespace

void LayerHeadhunterSetting::OnStart() {
    // A copy, because the handlers below write to the same save and the saved grade is still
    // needed after the star handler has run.
    const SaveHeadhunter saved = Filter();
    sliderStar->SetRange(0, LastIndex(ConfigDescription::configAttribute().configStarsRole.trees));
    // A slider is silent when it has the value already.
    sliderStar->SetValue(static_cast<float>(saved.value_star));
    OnSliderStarChange(sliderStar->Value());
    sliderQuality->SetValue(static_cast<float>(saved.value_quality));
    OnSliderQualityChange(sliderQuality->Value());
}

void LayerHeadhunterSetting::OnSliderStarChange(float value) {
    Filter().value_star = static_cast<int>(value);
    textStar->SetText(StarsText(Filter().value_star));
    const float topGrade = LastIndex(ConfigDescription::configAttribute().configQualityRole.trees);
    // With six grades the last index is 5: star level 7 allows grades 0 to 4, and level 8 allows 0
    // to 5.
    sliderQuality->SetRange(0, Filter().value_star >= kTopGradeStarLevel ? topGrade : topGrade - 1);
}

void LayerHeadhunterSetting::OnSliderQualityChange(float value) {
    Filter().value_quality = static_cast<int>(value);
    textQuality->SetText(GradeText(Filter().value_quality));
}

}  // namespace myriad
