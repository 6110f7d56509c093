#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zunko
{

/// Gives every active renderer on its object and below the drawing layer `layerName`.
class SortingLayer : public engine::Behaviour<SortingLayer>
{
public:
    std::string layerName;

    void SetSortingLayer();

    void Start() override { SetSortingLayer(); }
    void OnEnable() override { SetSortingLayer(); }
    void OnDisable() override { SetSortingLayer(); }
    void OnValidate() { SetSortingLayer(); }
};

} // namespace zunko
