/*
 * Measures the encoding of a late save and the calculation of a late game's state. BareCipherChain
 * runs the bare zlib and OpenSSL steps as a baseline, while EncodeSave goes from the live state to
 * the wrapped JSON. The limits compare two costs from one session, so they depend little on the
 * machine's speed.
 */
#include <openssl/evp.h>
#include <zlib.h>

#include "cost_limit.h"
#include "engine/core/random.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "state/save/data_save_encry.h"
#include "tables/config_loader.h"

namespace myriad {
namespace {

/// Never touches the disk.
struct LateGame {
    // The body runs once the members below are built, in their order. They are destroyed in
    // reverse, so the state never outlives the tables.
    explicit LateGame(const LateSaveOptions& options = {}) { BuildLateSave(state, options); }

    RandomSources random{1};
    std::unique_ptr<ConfigDescription> tables = LoadConfig(MYRIAD_ASSETS_DIR "/config");
    GlobalRole state{""};
};

using Bytes = std::vector<unsigned char>;

Bytes BareGZip(Bytes& text) {
    constexpr int kLevel = 6;
    constexpr int kGZipWindow = 16 + MAX_WBITS;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, kLevel, Z_DEFLATED, kGZipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single deflate call can finish; total_out then gives
    // the true length.
    Bytes packed(deflateBound(&stream, text.size()));
    stream.next_in = text.data();
    stream.avail_in = text.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

Bytes BareBase64(const Bytes& bytes) {
    Bytes text(EVP_ENCODE_LENGTH(bytes.size()));
    // EVP_EncodeBlock turns 10 bytes into 16 characters and a closing zero that it does not count;
    // the resize drops that and the spare room.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return text;
}

Bytes BareAes(const Bytes& plain) {
    const unsigned char key[16] = {};
    // Padding adds 1 to 16 bytes, so one more block is room enough.
    Bytes cipher(plain.size() + sizeof(key));
    int length = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, EVP_aes_128_cbc(), key, key);
    EVP_EncryptUpdate(context, cipher.data(), &length, plain.data(), static_cast<int>(plain.size()));
    // The offset is taken from `length` before the call overwrites it.
    EVP_EncryptFinal(context, cipher.data() + length, &length);
    EVP_CIPHER_CTX_free(context);
    return cipher;
}

/// The libraries alone, on a text that is already there.
void BareCipherChain(benchmark::State& run) {
    const std::string json = LateGame().state.Snapshot().ToJson();
    Bytes text(json.begin(), json.end());
    for (auto _ : run) benchmark::DoNotOptimize(BareBase64(BareAes(BareBase64(BareGZip(text)))));
    run.counters["bytes"] = static_cast<double>(text.size());
}

/// From the live state to the file's text.
void EncodeSave(benchmark::State& run) {
    LateGame game;
    for (auto _ : run) {
        DataSaveEncry wrapper;
        wrapper.Save(game.state.Snapshot());
        benchmark::DoNotOptimize(wrapper.ToJson());
    }
}

void Calculate(benchmark::State& run) {
    LateGame game({.attributeLevel = static_cast<int>(run.range())});
    for (auto _ : run) game.state.Calculate();
}

BENCHMARK(BareCipherChain)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeSave)->Unit(benchmark::kMillisecond);
const CostLimit kEncoding("EncodeSave", 3, "BareCipherChain");

BENCHMARK(Calculate)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
// A hundred times the level may cost at most three times as much.
const CostLimit kCalculation("Calculate/10000", 3, "Calculate/100");

}  // namespace
}  // namespace myriad
