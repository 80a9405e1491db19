#pragma once

#include <memory>

#include "engine/gfx/bitmap.h"

namespace myriad {

class DrawList;

/// Pixels that a renderer holds. It must be destroyed before its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the pixels under `picture`, whose top-left corner goes to (x, y).
    virtual void Write(int x, int y, const Bitmap& picture) = 0;
};

/// Whatever turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Its pixels are undefined until they are written.
    virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;
    /// Replaces the last frame.
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace myriad
