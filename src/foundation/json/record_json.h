#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <vector>

#include "foundation/json/json_adapters.h"

// Records as JSON objects, field by field in the order of their BOOST_DESCRIBE_STRUCT, a base's fields
// first. Include this only in the source file that reads or writes; a record's own header needs just
// <boost/describe/class.hpp>. Another type joins in with a WriteJson and a ReadJson in its namespace.
//
// Reading starts from the defaults: absent keys keep them, unknown keys are ignored. Null empties a
// pointer, an optional, a string or a list, and leaves a nested record or a fixed array as it is.

namespace myriad {

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept JsonEnum = std::is_enum_v<T>;

template <JsonEnum T>
void WriteJson(std::string& out, T value) {
    WriteJson(out, static_cast<int>(value));
}

template <JsonEnum T>
void ReadJson(const JsonValue& json, T& value) {
    int code = 0;
    ReadJson(json, code);
    value = static_cast<T>(code);
}

// Declared ahead because they nest in any order.
template <JsonRecord T>
void WriteJson(std::string& out, const T& record);
template <class T>
void WriteJson(std::string& out, const std::vector<T>& list);
template <class T, std::size_t N>
void WriteJson(std::string& out, const std::array<T, N>& list);
template <class T>
void WriteJson(std::string& out, const std::shared_ptr<T>& pointer);
template <class T>
void WriteJson(std::string& out, const std::optional<T>& optional);

namespace json_detail {

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Ends an object or an array, in place of the comma that follows its last item.
inline void Close(std::string& out, char bracket) {
    if (out.back() == ',') out.pop_back();
    out += bracket;
}

template <class List>
void WriteList(std::string& out, const List& list) {
    out += '[';
    for (const typename List::value_type& element : list) {
        WriteJson(out, element);
        out += ',';
    }
    Close(out, ']');
}

template <class Nullable>
void WriteNullable(std::string& out, const Nullable& nullable) {
    if (nullable) {
        WriteJson(out, *nullable);
    } else {
        out += "null";
    }
}

}  // namespace json_detail

template <JsonRecord T>
void WriteJson(std::string& out, const T& record) {
    out += '{';
    boost::mp11::mp_for_each<json_detail::Fields<T>>([&](auto field) {
        WriteJsonKey(out, field.name);
        WriteJson(out, record.*field.pointer);
        out += ',';
    });
    json_detail::Close(out, '}');
}

template <class T>
void WriteJson(std::string& out, const std::vector<T>& list) {
    json_detail::WriteList(out, list);
}

template <class T, std::size_t N>
void WriteJson(std::string& out, const std::array<T, N>& list) {
    json_detail::WriteList(out, list);
}

template <class T>
void WriteJson(std::string& out, const std::shared_ptr<T>& pointer) {
    json_detail::WriteNullable(out, pointer);
}

template <class T>
void WriteJson(std::string& out, const std::optional<T>& optional) {
    json_detail::WriteNullable(out, optional);
}

template <JsonRecord T>
void ReadJson(const JsonValue& json, T& record) {
    if (json.IsNull()) return;
    boost::mp11::mp_for_each<json_detail::Fields<T>>([&](auto field) {
        if (const auto member = json.Find(field.name)) ReadJson(*member, record.*field.pointer);
    });
}

template <class T>
void ReadJson(const JsonValue& json, std::vector<T>& list) {
    list.clear();
    const std::size_t size = json.IsNull() ? 0 : json.Size();
    for (std::size_t i = 0; i < size; ++i) {
        T element{};
        ReadJson(json.At(i), element);
        list.push_back(std::move(element));
    }
}

/// Missing elements keep their defaults; surplus ones are dropped.
template <class T, std::size_t N>
void ReadJson(const JsonValue& json, std::array<T, N>& list) {
    const std::size_t size = json.IsNull() ? 0 : json.Size();
    for (std::size_t i = 0; i < size && i < N; ++i) ReadJson(json.At(i), list[i]);
}

template <class T>
void ReadJson(const JsonValue& json, std::shared_ptr<T>& pointer) {
    pointer = json.IsNull() ? nullptr : std::make_shared<T>();
    if (pointer) ReadJson(json, *pointer);
}

template <class T>
void ReadJson(const JsonValue& json, std::optional<T>& optional) {
    optional.reset();
    if (!json.IsNull()) ReadJson(json, optional.emplace());
}

/// The text of a value, without indentation.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    WriteJson(out, value);
    return out;
}

/// Throws FormatError when the text is no JSON, is null, or holds a value of the wrong type.
template <class T>
T FromJson(std::string_view text) {
    const JsonDocument document(text);
    const JsonValue root = document.Root();
    if (root.IsNull()) root.Fail("expected a value");
    T value{};
    ReadJson(root, value);
    return value;
}

/// Nothing where `FromJson` throws.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace myriad
