#pragma once

#include "engine/gfx/renderer.h"

namespace myriad {

/// Lets a painter do all of its work, and shows nothing.
class IdleRenderer final : public Renderer {
    struct IdleTexture final : Texture {
        void Write(int, int, const Bitmap&) override {}
    };

    std::unique_ptr<Texture> CreateTexture(PixelSize) override { return std::make_unique<IdleTexture>(); }
    void Draw(const DrawList&) override {}
};

}  // namespace myriad
