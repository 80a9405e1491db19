/*
 * Writes a small picture and reads it back, then checks that names which are no plain files give
 * no size and an empty bitmap.
 */
#include "platform/video/png_file.h"

#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"
#include "support/odd_names.h"

namespace myriad {
namespace {

TEST(PngFile, ReadsWhatItWroteAndOpensNoNameThatIsNoPlainFile) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "picture.png";
    Bitmap picture(PixelSize{3, 2});
    // The last column of the last row, in a picture wider than high and with unequal channels, so
    // swapped axes or colours would show.
    picture.At(2, 1) = Pixel{10, 20, 30, 255};
    WritePng(picture, file);
    EXPECT_EQ(ReadPngSize(file), (PixelSize{3, 2}));
    EXPECT_EQ(ReadPng(file).At(2, 1), (Pixel{10, 20, 30, 255}));

    const std::string odd = folder.Path() / "odd.png";
    for (const auto& [kind, what] : kOddNames) {
        std::filesystem::remove_all(odd);
        MakeOddName(odd, kind);
        EXPECT_FALSE(ReadPngSize(odd)) << what;
        EXPECT_EQ(ReadPng(odd).Width(), 0) << what;
    }
}

}  // namespace
}  // namespace myriad
