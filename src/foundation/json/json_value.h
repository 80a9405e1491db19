#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace myriad {

/// A value inside a JsonDocument. It borrows from the document and from the value it was reached
/// through. Asking for the wrong type throws a FormatError that says where the value is.
class JsonValue {
public:
    bool IsNull() const;
    bool IsString() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double AsReal() const;
    const std::string& AsString() const;

    /// An object's member, when it has the key.
    std::optional<JsonValue> Find(std::string_view key) const;
    /// An array's length.
    std::size_t Size() const;
    JsonValue At(std::size_t index) const;

    /// Throws a FormatError such as "roles[2].level: `problem`".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;

    explicit JsonValue(const void* value, const JsonValue* owner = nullptr) : node(value), parent(owner) {}
    std::string Path() const;

    const void* node;  ///< The parser's own type, which is kept out of this header.
    const JsonValue* parent;
};

class JsonDocument {
public:
    /// Throws FormatError when the text is no JSON or is nested absurdly deep.
    explicit JsonDocument(std::string_view text);

    JsonValue Root() const { return JsonValue(root.get()); }

private:
    std::shared_ptr<const void> root;
};

}  // namespace myriad
