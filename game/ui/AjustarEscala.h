#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace zunko
{

/// Gives objects new local scales (AjustarEscala) or positions (AjustarPosicao) on screens whose aspect
/// ratio (width ÷ height) lies in [aspectRatioMin, aspectRatioMax]. When the screen changes shape the lists
/// are applied again, and the objects get back what they had when the screen leaves the range.
class AjusteAspecto
{
public:
    float aspectRatioMin = 0;
    float aspectRatioMax = 0;
    /// How many entries to apply.
    int quantidadeItensParaEscalar = 0;
    std::vector<engine::Handle<engine::GameObject>> objetos;

    /// The main camera's width ÷ height (1 without a camera).
    static float Aspecto();
    bool NoIntervalo(float aspecto) const { return aspecto >= aspectRatioMin && aspecto <= aspectRatioMax; }

protected:
    virtual ~AjusteAspecto() = default;
    /// Applies the list for the current screen, or restores the originals out of range.
    void Ajustar();
    void Vigiar();
    virtual engine::Vector2 Ler(engine::Transform& t) const = 0;
    virtual void Escrever(engine::Transform& t, engine::Vector2 valor) const = 0;
    virtual const std::vector<engine::Vector2>& Valores() const = 0;

private:
    float aspectoAplicado = -1;
    bool aplicado = false;
    std::vector<engine::Vector2> originais;
};

class AjustarEscala : public engine::Behaviour<AjustarEscala>, public AjusteAspecto
{
public:
    /// Paired by position with `objetos`.
    std::vector<engine::Vector2> novosScales;

    void Awake() override { Ajustar(); }
    void Update() override { Vigiar(); }

protected:
    engine::Vector2 Ler(engine::Transform& t) const override { return t.LocalScale(); }
    void Escrever(engine::Transform& t, engine::Vector2 v) const override { t.SetLocalScale(v); }
    const std::vector<engine::Vector2>& Valores() const override { return novosScales; }
};

class AjustarPosicao : public engine::Behaviour<AjustarPosicao>, public AjusteAspecto
{
public:
    /// Paired by position with `objetos`.
    std::vector<engine::Vector2> novasPosicoes;

    void Awake() override { Ajustar(); }
    void Update() override { Vigiar(); }

protected:
    engine::Vector2 Ler(engine::Transform& t) const override { return t.LocalPosition(); }
    void Escrever(engine::Transform& t, engine::Vector2 v) const override { t.SetLocalPosition(v); }
    const std::vector<engine::Vector2>& Valores() const override { return novasPosicoes; }
};

} // namespace zunko
