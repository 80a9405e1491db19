#pragma once

#include <set>

#include "engine/core/log.h"
#include "journeys/journey.h"

namespace myriad {

class ScrollView;

struct TourSetting {
    bool isLate = false;  ///< Beyond the last level of the tables, in place of a new game.
    int height = 1280;

    std::string Name() const { return (isLate ? "late_" : "new_") + std::to_string(height); }
    friend void PrintTo(const TourSetting& setting, std::ostream* out) { *out << setting.Name(); }
};

/// A journey that inspects whatever it opens. It fails on any of `TextFaults`, and on any logged error,
/// which is how a missing sprite, glyph or sound shows. While MYRIAD_PICTURES names a folder, it leaves a
/// picture of each stop there.
class ScreenTour : public Journey, public testing::WithParamInterface<TourSetting> {
protected:
    ScreenTour();

    bool IsLate() const { return GetParam().isLate; }
    /// Lets time pass in the longest frames that the game takes.
    void Skip(double seconds);
    void SkipUntil(const std::function<bool()>& done, double mostSeconds);
    /// Inspects the screen once it has come to rest, and each further page of the lists in reach.
    void Look(const std::string& name);
    void Open(std::string_view target, const std::string& name);
    /// Opens a dialog, and its help page when it has one, and closes both.
    void Visit(std::string_view target, const std::string& name);
    /// Opens the help page in reach, and closes it.
    void ReadHelp(const std::string& name) { Visit("#help", name + "_help"); }
    /// Opens a question, and answers no.
    void Decline(std::string_view target, const std::string& name);
    void Close();

    /// The keys of the help pages that have been open.
    std::set<std::string> helpPages;

private:
    void Inspect(const std::string& name);
    void Photograph(const std::string& name);
    void PageThrough(ScrollView& list, const std::string& name);

    std::set<std::string> reported;
    int stops = 0;
    LogRedirect log;
};

}  // namespace myriad
