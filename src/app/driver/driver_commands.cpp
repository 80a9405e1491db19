/*
 * Reads text commands, carries them out on a `Driver` and answers in JSON. `RunCommands` trims
 * each line and passes it to `Run`, which handles the bare words itself and leaves the rest to
 * `RunWithArguments`. A problem anywhere below is thrown, and the loop turns it into an answer, so
 * one bad command does not end the session.
 */
#include "app/driver/driver_commands.h"

#include <array>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/driver.h"

namespace myriad {
namespace {

using Json = nlohmann::ordered_json;

// The carriage return counts as a blank, so lines that end in CR LF work too. "  tap Play"
// followed by one keeps the 8 characters from index 2 to 9.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Nothing unless `text` is exactly that many numbers.
template <std::size_t kCount>
std::optional<std::array<float, kCount>> ParseNumbers(const std::string& text) {
    std::istringstream words(text);
    std::array<float, kCount> numbers{};
    for (float& number : numbers) words >> number;
    const bool spaced = kCount == 1 || text.find_first_of(" \t") != std::string::npos;  // "1-2" is a text.
    // Too few numbers make the stream fail, and anything after the last one keeps it from reaching
    // the end. The text must come trimmed, because a blank at the end would count as a leftover.
    if (words.fail() || !words.eof() || !spaced) return std::nullopt;
    return numbers;
}

template <std::size_t kCount>
std::array<float, kCount> Numbers(const std::string& text, const char* usage) {
    if (const auto numbers = ParseNumbers<kCount>(text)) return *numbers;
    throw DriverError(std::string("expected ") + usage);
}

const std::string& Required(const std::string& text, const char* usage) {
    if (text.empty()) throw DriverError(std::string("expected ") + usage);
    return text;
}

void Describe(const Sight& sight, Json& answer) {
    answer["texts"] = sight.texts;
    Json& controls = answer["controls"] = Json::array();
    // The names are bound by position, so they must follow the order of the fields in
    // `SeenControl`.
    for (const auto& [name, text, enabled, rect] : sight.controls) {
        controls.push_back({{"name", name},
                            {"text", text},
                            {"enabled", enabled},
                            {"rect", std::array{std::lround(rect.x), std::lround(rect.y),
                                                std::lround(rect.width), std::lround(rect.height)}}});
    }
    answer["toasts"] = sight.toasts;
    // This key is left out when no text overflows, while the others are present even when empty.
    if (!sight.overflowing.empty()) answer["overflowing"] = sight.overflowing;
}

/// False when `command` is not one of those that take arguments.
bool RunWithArguments(Driver& driver, const std::string& command, const std::string& rest) {
    if (command == "wait") {
        driver.Wait(Numbers<1>(rest, "wait SECONDS")[0]);
    } else if (command == "sleep") {
        driver.Sleep(Numbers<1>(rest, "sleep SECONDS")[0]);
    } else if (command == "tap") {
        // Two numbers are a point before they are a text, so a caption that reads "10 20" cannot
        // be tapped by its text. "tap 5" fails as a point and looks for the text "5".
        if (const auto point = ParseNumbers<2>(rest)) {
            driver.Tap(Vec2{(*point)[0], (*point)[1]});
        } else {
            driver.Tap(Required(rest, "tap #NAME, tap TEXT or tap X Y"));
        }
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = Numbers<4>(rest, "drag X1 Y1 X2 Y2");
        driver.Drag({x1, y1}, {x2, y2});
    } else if (command == "hold") {
        const auto [x, y, seconds] = Numbers<3>(rest, "hold X Y SECONDS");
        driver.Hold({x, y}, seconds);
    } else if (command == "type") {
        driver.Type(Required(rest, "type TEXT"));
    } else if (command == "shot") {
        driver.Shot(Required(rest, "shot FILE"));
    } else {
        // Lets the caller report the unknown command with the whole line.
        return false;
    }
    return true;
}

Json Run(Driver& driver, const std::string& line) {
    const std::string command = line.substr(0, line.find_first_of(" \t"));
    Json answer{{"ok", true}};
    // The whole line is compared, so "see now" is not taken for "see" and ends as an unknown
    // command.
    if (line == "see") {
        Describe(driver.See(), answer);
    } else if (line == "state") {
        // Parsed again so that the state nests in the answer as JSON, not as one quoted string.
        answer["state"] = Json::parse(driver.State());
    } else if (line == "pause") {
        driver.Pause();
    } else if (line == "resume") {
        driver.Resume();
    } else if (line == "quit") {
        // The game may have quit by itself, and a second `Quit` would throw.
        if (!driver.HasQuit()) driver.Quit();
    } else if (!RunWithArguments(driver, command, Trimmed(line.substr(command.size())))) {
        throw DriverError("unknown command: " + line);
    }
    return answer;
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
    bool allWorked = true;
    // The test for "quit" comes before the next read, so the command is answered first and nothing
    // after it is consumed. It sees the trimmed line, so blanks around the word do not matter.
    for (std::string line; line != "quit" && std::getline(in, line);) {
        line = Trimmed(line);
        if (line.empty()) continue;
        Json answer;
        try {
            answer = Run(driver, line);
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
            allWorked = false;
        }
        // Invalid UTF-8 is replaced because `dump` would otherwise throw, here outside the try
        // block. `endl` flushes, so a program that waits for the answer on a pipe gets it before
        // sending its next command.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allWorked;
}

}  // namespace myriad
