/*
 * Reads and writes described structs as JSON, with one struct, Hero, covering a base, an enum, big
 * numbers and containers. Boost.Describe supplies the members, so the tests depend on the lists
 * below the structs. They cover the exact round trip, the defaults, text and numbers that JSON
 * cannot hold, and the path named in an error.
 */
#include "foundation/json/record_json.h"

#include <gmock/gmock.h>

#include <cmath>

#include "foundation/numbers/serializable_big_integer.h"

namespace myriad {
namespace {

enum class Kind { kPlain, kRare = 7 };

struct Named {
    std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Hero : Named {
    Kind kind = Kind::kPlain;
    int level = 1;
    std::int64_t time = 0;
    float speed = 0;
    BigInteger money;
    SerializableBigInteger price;
    std::array<int, 2> slots{8, 9};
    std::vector<bool> flags;
    std::vector<std::shared_ptr<Named>> pets;
};
// The round trip compares text, so the order here matters: the base's name comes first, then these
// members as listed.
BOOST_DESCRIBE_STRUCT(Hero, (Named), (kind, level, time, speed, money, price, slots, flags, pets))

TEST(RecordJson, WritesBackExactlyWhatItRead) {
    // The time is 2 to the power 40, beyond 32 bits, and the money is beyond 64 bits, so it
    // travels as a string. The price keeps its spelling 2E3.
    const std::string text = R"({"name":"勇\"\\\u000a","kind":7,"level":-3,"time":1099511627776,"speed":0.1,)"
                             R"("money":"-100000000000000000000000","price":"2E3","slots":[1,2],)"
                             R"("flags":[true,false],"pets":[null,{"name":"a"}]})";
    const Hero hero = FromJson<Hero>(text);
    EXPECT_EQ(hero.name, "勇\"\\\n");
    EXPECT_EQ(hero.money, -BigInteger::Pow(10, 23));
    EXPECT_EQ(ToJson(hero), text);
}

TEST(RecordJson, KeepsDefaultsAndIgnoresUnknownKeys) {
    EXPECT_EQ(ToJson(FromJson<Hero>(R"({"extra":{"a":[1]},"slots":[4],"price":null,"pets":null})")),
              R"({"name":"nobody","kind":0,"level":1,"time":0,"speed":0,"money":"0","price":"0",)"
              R"("slots":[4,9],"flags":[],"pets":[]})");
}

TEST(RecordJson, WhateverIsWrittenCanBeRead) {
    Hero hero;
    // The first two bytes of a three-byte UTF-8 character; they come back as one replacement
    // character.
    hero.name = "cut \xE5\x8B";
    hero.speed = std::nanf("");
    EXPECT_EQ(FromJson<Hero>(ToJson(hero)).name, "cut \uFFFD");
}

TEST(RecordJson, RejectsBadInputAndSaysWhere) {
    // The large level and time are each one above their type's maximum, and 1e300 is too large for
    // a float. The deep nesting sits under an unknown key, so skipped values are limited too.
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error"},
        {"null", "expected a value"},
        {"[]", "expected an object"},
        {R"({"level":"1"})", "level: "},
        {R"({"level":1.5})", "level: "},
        {R"({"level":2147483648})", "level: "},
        {R"({"time":9223372036854775808})", "time: "},
        {R"({"speed":1e300})", "speed: "},
        {R"({"money":5})", "money: "},
        {R"({"money":"1.5"})", "money: "},
        {R"({"pets":[null,{"name":3}]})", "pets[1].name: "},
        {R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + '}', "too deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Hero>(text); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace myriad
