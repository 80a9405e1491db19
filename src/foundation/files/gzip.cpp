/*
 * Packs and unpacks whole GZip streams in memory with zlib. Both ways read through a `z_stream`
 * that a guard ends even on a throw, and write into a string that `GiveRoom` sizes and that is cut
 * to `total_out` at the end. `ZLIB_CONST` must precede the include, so that `next_in` accepts
 * const bytes.
 */
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "foundation/format_error.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

constexpr int kLevel = 6;
constexpr int kMemoryLevel = 8;
/// Adding 16 selects the GZip wrapper.
constexpr int kWindowBits = MAX_WBITS + 16;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
    // The fields left out are null, so zlib uses its own allocator.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

/// Lets the stream go on writing into `output`, which grows to `size`.
void GiveRoom(z_stream& stream, std::string& output, std::size_t size) {
    output.resize(size);
    // Resizing may move the bytes, so the pointer is worked out afresh: after 100 bytes, writing
    // goes on at offset 100.
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(size - stream.total_out);
}

}  // namespace

std::string VTUtils::CompressGZip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    std::string output;
    // The bound covers the worst case, so a single call with `Z_FINISH` reaches the end.
    GiveRoom(stream, output, deflateBound(&stream, bytes.size()));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("GZip compression failed");
    output.resize(stream.total_out);
    return output;
}

std::string VTUtils::UnGZip(std::string_view compressed, std::size_t capacity) {
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, kWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    // The capacity comes from a file, so memory is taken only as the stream fills it; the byte beyond it
    // tells a stream that holds more.
    constexpr std::size_t kStep = 1 << 18;
    const std::size_t room = capacity < SIZE_MAX ? capacity + 1 : capacity;
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END && stream.total_out <= capacity;) {
        // With a capacity of 300,000 the string has 262,144 bytes at first, then 300,001.
        GiveRoom(stream, output, std::min(room, stream.total_out + kStep));
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early leaves a later call without progress, and its `Z_BUF_ERROR` ends
        // the loop here.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError(std::string("damaged GZip stream: ") +
                              (stream.msg ? stream.msg : "it ends early"));
        }
    }
    if (stream.total_out > capacity)
        throw FormatError("damaged GZip stream: it holds more than " + std::to_string(capacity) + " bytes");
    if (stream.avail_in != 0) throw FormatError("damaged GZip stream: more follows its end");
    output.resize(stream.total_out);
    return output;
}

}  // namespace myriad
