#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace myriad {

class BigDecimal;
class BigInteger;

/// One value for a placeholder. It borrows texts and big numbers, so it lives only as long as the call.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : kind(Kind::Single), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(const BigInteger& value) : kind(Kind::BigInteger), bigInteger(&value) {}
    FormatArgument(const BigDecimal& value) : kind(Kind::BigDecimal), bigDecimal(&value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value) {}

    /// Appends the value in `style`, the part of a placeholder after its colon; false for an unknown style.
    bool AppendTo(std::string& out, std::string_view style) const;

private:
    enum class Kind { Integer, Single, Double, BigInteger, BigDecimal, Text };

    std::string PlainText() const;

    Kind kind;
    union {
        std::int64_t integer;
        double real;
        const BigInteger* bigInteger;
        const BigDecimal* bigDecimal;
        std::string_view text;
    };
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders of a game text.
///   {0}     the value as it is: all digits of a big integer, a real number in its shortest form
///   {0:D2}  a whole number with at least two digits
///   {0:F}   two decimals ({0:F1}: one), halves rounded away from zero
///   {0:N}   the same with thousands separators
/// "{{" and "}}" are braces. A malformed format is logged and comes back unchanged.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatList(format, {FormatArgument(values)...});
}

}  // namespace myriad
