/*
 * Compares the game's display text for a 200-digit number with GMP's plain decimal conversion of
 * the same number, and allows it one and a half times the cost.
 */
#include <gmp.h>

#include "cost_limit.h"
#include "foundation/numbers/big_integer_extends.h"

namespace myriad {
namespace {

const std::string kTwoHundredDigits(200, '7');

void DisplayText(benchmark::State& state) {
    const BigInteger value = BigInteger::Parse(kTwoHundredDigits);
    for (auto _ : state) benchmark::DoNotOptimize(BigIntegerExtends::BToS(value));
}
BENCHMARK(DisplayText);

void BareDecimalConversion(benchmark::State& state) {
    mpz_t value;
    mpz_init_set_str(value, kTwoHundredDigits.c_str(), 10);
    // mpz_get_str() needs room for the digits, a sign and the terminator: 202 bytes here.
    char text[256];
    for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(text, 10, value));
    mpz_clear(value);
}
BENCHMARK(BareDecimalConversion);

const CostLimit kDisplayText("DisplayText", 1.5, "BareDecimalConversion");

}  // namespace
}  // namespace myriad
