/*
 * Parses the input, changes one to five values in the tree and writes the text back over the
 * input. Each change collects pointers to all values below the root, picks one evenly and replaces
 * it with something that suits its type. The pointers are gathered anew for each change, since a
 * change may free or move what they point to.
 */
#include "fuzz/json_mutator.h"

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "fuzz/fuzzer.h"

namespace myriad {
namespace {

using nlohmann::json;

void Collect(json& value, std::vector<json*>& values) {
    if (!value.is_structured()) return;
    for (json& child : value) {
        values.push_back(&child);
        Collect(child, values);
    }
}

// Half the draws are limits of the integer types. The others pick a width first, so that small
// numbers are as likely as large ones: 31 bits shift by 32, which keeps the sign and leaves a
// number within 32 bits.
json DrawInteger(Random& random) {
    constexpr std::int64_t kEdges[] = {0, -1, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
    if (random.Range(0, 2) == 0) return kEdges[random.Index(std::size(kEdges))];
    const int bits = random.Range(1, random.Range(0, 4) == 0 ? 64 : 32);
    return static_cast<std::int64_t>(random.Bits()) >> (63 - bits);
}

// Prefers a string from elsewhere in the tree, since a name used there may mean something here
// too. Otherwise it writes 1 to 2048 nines, in powers of two: 16 of them fit in 64 bits, 32 do
// not.
json DrawString(Random& random, const std::vector<json*>& values) {
    constexpr int kTries = 20;
    for (int i = random.Range(0, kTries); i > 0; --i) {
        const json& other = *values[random.Index(values.size())];
        if (other.is_string()) return other;
    }
    return (random.Range(0, 2) == 0 ? "-" : "") + std::string(std::size_t{1} << random.Range(0, 12), '9');
}

void ChangeList(json& list, Random& random) {
    const std::size_t index = random.Index(list.size());
    if (random.Range(0, 2) == 0) {
        list.erase(index);
        return;
    }
    // This is a copy because push_back may move the elements, and a reference would dangle on the
    // next turn.
    const json element = list[index];
    for (int copies = random.Range(1, 12); copies > 0; --copies) list.push_back(element);
}

void ChangeOneValue(json& root, Random& random) {
    std::vector<json*> values;
    Collect(root, values);
    if (values.empty()) return;
    json& value = *values[random.Index(values.size())];
    const int roll = random.Range(0, 20);
    if (roll == 0) {
        value = nullptr;
    } else if (roll == 1 || value.empty()) {
        // Null, {} and [] also come here, so the branches below can count on a list or an object
        // having an element to pick. The copy is complete before the assignment, which lets a
        // value take one of its own children.
        value = json(*values[random.Index(values.size())]);
    } else if (value.is_boolean()) {
        // Floats must be asked for before numbers, because is_number holds for both.
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = std::ldexp(random.Range(-1.0f, 1.0f), random.Range(-130, 128));
    } else if (value.is_number()) {
        value = DrawInteger(random);
    } else if (value.is_string()) {
        value = DrawString(random, values);
    } else if (value.is_array()) {
        ChangeList(value, random);
    } else {
        value.erase(std::next(value.begin(), random.Range(0, static_cast<int>(value.size()))));
    }
}

}  // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::string_view sample) {
    Random random(seed);
    json root = json::parse(AsText(data, size), nullptr, false);
    if (!root.is_object() || random.Range(0, 50) == 0) root = json::parse(sample);
    for (int changes = random.Range(1, 6); changes > 0; --changes) ChangeOneValue(root, random);

    std::string text = root.dump();
    // Now and then the parser itself gets something to chew on.
    if (random.Range(0, 20) == 0) text[random.Index(text.size())] = static_cast<char>(random.Bits());
    // A text that is too long leaves the input as it was, since nothing has been written to data
    // yet.
    if (text.size() > maxSize) return size;
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

}  // namespace myriad
