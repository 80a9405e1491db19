#pragma once

#include <vector>

#include "engine/gfx/renderer.h"
#include "platform/video/sdl_pointer.h"

namespace myriad {

/// Hands each batch of a draw list to SDL in one call.
class SdlRenderer final : public Renderer {
public:
    /// Shows where nothing is drawn, as in the side bars.
    static constexpr Pixel kBackground{7, 11, 32, 255};

    enum class Sampling { kSmooth, kNearest };

    /// Takes ownership. Throws `std::runtime_error` with SDL's reason when `created` is null.
    explicit SdlRenderer(SDL_Renderer* created, Sampling sampling = Sampling::kSmooth);

    std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
    void Draw(const DrawList& list) override;

    SDL_Renderer* Handle() const { return renderer.get(); }
    static SDL_Texture* HandleOf(const Texture& texture);

private:
    void ExtendIndices(std::size_t quadCount);

    SdlPointer<SDL_Renderer> renderer;
    Sampling sampling;
    std::vector<int> indices;  ///< Two triangles for each quad of the longest batch so far.
};

}  // namespace myriad
