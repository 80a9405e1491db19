/*
 * Draws a list of textured quads through SDL. Each batch becomes one geometry call that points
 * straight into the list's vertices, with a shared index table that turns quads into triangles.
 * The table grows to the longest batch met and is then reused. Textures are made here with the
 * renderer's sampling and are cast back to their SDL form when a batch is drawn.
 */
#include "platform/video/sdl_renderer.h"

#include <SDL_render.h>

#include "engine/gfx/draw_list.h"
#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

// Splits a quad along the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);
constexpr int kCornersPerQuad = std::tuple_size_v<Quad>;

// `Draw` hands the vertices' colours to SDL as SDL_Color without converting them, so the sizes
// must agree.
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, PixelSize size, bool smooth)
        : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width,
                                    size.height)) {
        if (!texture) ThrowSdlError("cannot create a texture");
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }

    // Replaces only the rectangle that the picture covers, with its top left corner at (x, y).
    void Write(int x, int y, const Bitmap& picture) override {
        const SDL_Rect area{x, y, picture.Width(), picture.Height()};
        SDL_UpdateTexture(texture.get(), &area, picture.begin(), picture.BytesPerRow());
    }

    SDL_Texture* Handle() const { return texture.get(); }

private:
    SdlPointer<SDL_Texture> texture;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* created, Sampling sampling) : renderer(created), sampling(sampling) {
    if (!renderer) ThrowSdlError("cannot start drawing");
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(PixelSize size) {
    return std::make_unique<SdlTexture>(renderer.get(), size, sampling == Sampling::kSmooth);
}

// The cast is unchecked: the texture must come from `CreateTexture` of this class.
SDL_Texture* SdlRenderer::HandleOf(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture).Handle();
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) {
        // Must come before `indices.data()` is taken below, since growing the table may move it.
        ExtendIndices(batch.quadCount);
        SDL_Texture* texture = HandleOf(*batch.texture);
        // SDL gets pointers into this first vertex and steps by whole vertices, so the batch's
        // quads must lie one after another. Indices therefore count from the batch's first corner,
        // and one table serves every batch.
        const Vertex& first = list.Quads()[batch.firstQuad][0];
        const int quads = static_cast<int>(batch.quadCount);
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                              sizeof(Vertex), quads * kCornersPerQuad, indices.data(),
                              quads * kIndicesPerQuad, sizeof(int));
    }
}

void SdlRenderer::ExtendIndices(std::size_t quadCount) {
    // Carries on where the table ends. With 12 indices there are 2 quads, so quad 2 adds 8, 9, 10,
    // 8, 10, 11.
    for (std::size_t quad = indices.size() / kIndicesPerQuad; quad < quadCount; ++quad) {
        for (const int corner : kQuadIndices)
            indices.push_back(static_cast<int>(quad) * kCornersPerQuad + corner);
    }
}

}  // namespace myriad
