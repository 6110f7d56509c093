#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <memory>

namespace engine
{

/// A picture in the world. Its size is given in world units; the object's transform (position, rotation,
/// scale, parents) moves it. Tinted by `color` (multiply, with alpha).
class SpriteRenderer : public RendererBehaviour<SpriteRenderer>,
                       public ColorTarget,
                       public SpriteTarget,
                       public MaterialTarget
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, Vector2 worldSize = {})
        : sprite(std::move(spriteName)), size(worldSize)
    {
    }

    /// Asset name ("art/zunko/corpo.svg"); empty draws nothing.
    std::string sprite;
    /// Width and height in world units. A zero component follows the picture's aspect from the other;
    /// both zero: the picture's own pixel size ÷ `pixelsPerUnit`.
    Vector2 size;
    /// The point of the picture at the object's position, as fractions: (0, 0) lower-left, (1, 1)
    /// upper-right.
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// Draws the picture through this material when set (see Material); its colour replaces `color` as
    /// the tint.
    std::shared_ptr<Material> material;
    /// Picture pixels per world unit when `size` is zero (720 px of the art make the 5.4 units of the view).
    float pixelsPerUnit = 720.0f / 5.4f;
    /// How far (local units, before the transform's scale) the picture reaches past its left and right
    /// sides (x) and past its top and bottom (y): its edge columns and rows stretched outwards (or, with
    /// `bleedMirror`, its sides mirrored). Backgrounds use it to cover any screen shape without changing
    /// their middle.
    Vector2 bleed;
    bool bleedMirror = false;
    /// Which column and row are stretched: this fraction of the picture inside its edges (the outermost
    /// ones are outlines or part-covered by the rasteriser's smoothing).
    Vector2 bleedInset{0.01f, 0.01f};

    /// The drawn size before the transform's scale.
    Vector2 WorldSize() const;
    Rect Bounds() const override;
    void Render(const RenderContext& context) override;
    void Prepare(const RenderContext& context) override;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    const std::string& GetSprite() const override { return sprite; }
    void SetSprite(const std::string& assetName) override { sprite = assetName; }
    std::shared_ptr<Material> GetMaterial() const override { return material; }
    void SetMaterial(std::shared_ptr<Material> value) override { material = std::move(value); }

private:
    Rect LocalRect() const;
    Vector2 Natural() const;
    void RenderBleed(const RenderContext& context, const TextureCache::Texture& texture, const Rect& local,
                     const Affine2D& toScreen) const;
    // The picture's own size, looked up again only when the sprite changes.
    mutable std::string naturalOf;
    mutable Vector2 natural;
};

} // namespace engine
