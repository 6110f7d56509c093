#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace zunko
{

/// Shows a random one of `sprites` on the object's sprite renderer when it starts.
class SpriteRandom : public engine::Behaviour<SpriteRandom>
{
public:
    std::vector<std::string> sprites;

    void Start() override;
};

/// Copies a random one of `templates` as a child at the object's position when it starts.
class TemplateRandom : public engine::Behaviour<TemplateRandom>
{
public:
    std::vector<engine::Handle<engine::GameObject>> templates;

    void Start() override;
};

/// Mirrors the object's scale on x and/or y when it starts, each behind a coin toss when `isRandom`.
class FlipObjectScale : public engine::Behaviour<FlipObjectScale>
{
public:
    bool flipX = false;
    bool flipY = false;
    bool isRandom = true;

    void Start() override;
};

/// Mirrors sprite renderers (and, with `parentControl`, picks their sprites from `lSprite`) when created.
class FlipSpriteRenderer : public engine::Behaviour<FlipSpriteRenderer>
{
public:
    bool changeFlipY = false;
    bool changeFlipX = false;
    std::vector<std::string> lSprite;
    bool parentControl = false;
    bool shuffleSprites = false;

    void Awake() override;
};

/// Mirrors the object's rotation when created. In 2D the rotation is one angle about z: mirroring on x or
/// y alone turns a tilt the other way, mirroring on z negates it, both or none leave it (each axis behind
/// its own coin toss when `isRandom`).
class FlipObjectRotate : public engine::Behaviour<FlipObjectRotate>
{
public:
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;
    bool isRandom = true;

    void Awake() override;
};

} // namespace zunko
