/*
 * Gives checked, typed access to a tree parsed by nlohmann::json while keeping that library out of
 * the header. JsonDocument owns the tree; a JsonValue holds bare pointers to its node and to the
 * JsonValue it was reached through. That chain serves to name the place when a check fails, so the
 * document and the values passed on the way must outlive the one in use.
 */
#include "foundation/json/json_value.h"

#include <nlohmann/json.hpp>

#include "foundation/format_error.h"
#include "foundation/json/costly_text.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

using Json = nlohmann::json;

const Json& Node(const void* node) { return *static_cast<const Json*>(node); }

/// A message of the parser quotes the token that it failed on, which may be as long as the text.
constexpr std::size_t kLongestMessage = 300;

}  // namespace

bool JsonValue::IsNull() const { return Node(node).is_null(); }

bool JsonValue::IsString() const { return Node(node).is_string(); }

bool JsonValue::IsObject() const { return Node(node).is_object(); }

bool JsonValue::AsBool() const {
    if (!Node(node).is_boolean()) Fail("expected true or false");
    return Node(node).get<bool>();
}

std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
    const Json& number = Node(node);
    if (!number.is_number_integer()) Fail("expected an integer");
    const auto value = number.get<std::int64_t>();
    // The parser keeps non-negative integers as unsigned 64-bit numbers, so 9223372036854775808
    // turns negative in `get` and would otherwise pass the default range.
    const bool wrapped = number.is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max) Fail("the integer is out of range");
    return value;
}

double JsonValue::AsReal() const {
    if (!Node(node).is_number()) Fail("expected a number");
    return Node(node).get<double>();
}

const std::string& JsonValue::AsString() const {
    if (!IsString()) Fail("expected a string");
    return Node(node).get_ref<const std::string&>();
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = Node(node).find(key);
    if (member == Node(node).end()) return std::nullopt;
    return JsonValue(&*member, this);
}

std::size_t JsonValue::Size() const {
    if (!Node(node).is_array()) Fail("expected an array");
    return Node(node).size();
}

JsonValue JsonValue::At(std::size_t index) const {
    // Size also refuses anything but an array, so it has to run before the indexing.
    if (index >= Size()) Fail("the array is too short");
    return JsonValue(&Node(node)[index], this);
}

void JsonValue::Fail(std::string_view problem) const {
    throw FormatError((parent ? Path() : "JSON") + ": " + std::string(problem));
}

std::string JsonValue::Path() const {
    if (!parent) return {};
    const std::string above = parent->Path();
    for (const auto& item : Node(parent->node).items()) {
        // A node does not know its own key, so the parent's items are searched for the same
        // address, a linear cost paid only on failure. For an array, key() is the index as text.
        // The path grows from the root's empty one: "roles", "roles[2]", "roles[2].level".
        if (&item.value() != node) continue;
        if (!parent->IsObject()) return above + '[' + item.key() + ']';
        return above.empty() ? item.key() : above + '.' + item.key();
    }
    return above;
}

JsonDocument::JsonDocument(std::string_view text) {
    RefuseCostlyText(text);
    try {
        // The shared pointer remembers how to delete a Json, although `root` is typed as const
        // void.
        root = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        throw FormatError(CutShort(error.what(), kLongestMessage));
    }
}

}  // namespace myriad
