#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CameraSize.h"

#include <memory>
#include <string>

// Small builders shared by the screens' scene files: UI elements on the 1280×720 reference canvas.
namespace zunko::cena
{

/// Anchor points (fractions of the parent's rectangle, y up).
inline constexpr engine::Vector2 centro{0.5f, 0.5f};
inline constexpr engine::Vector2 cimaEsquerda{0, 1};
inline constexpr engine::Vector2 cimaDireita{1, 1};
inline constexpr engine::Vector2 baixoEsquerda{0, 0};
inline constexpr engine::Vector2 baixoDireita{1, 0};
inline constexpr engine::Vector2 esquerda{0, 0.5f};

inline constexpr engine::Color branco{1, 1, 1, 1};

inline engine::GameObject& Elemento(engine::GameObject& pai, const std::string& nome, engine::Vector2 ancora,
                                    engine::Vector2 posicao, engine::Vector2 tamanho)
{
    engine::GameObject& o = pai.CreateChild(nome);
    o.AddComponent<engine::RectTransform>().Place(ancora, posicao, tamanho);
    return o;
}

/// A child of a world object, placed at `posicao` in its parent's units.
inline engine::GameObject& Filho(engine::GameObject& pai, const std::string& nome,
                                 engine::Vector2 posicao = {})
{
    engine::GameObject& o = pai.CreateChild(nome);
    o.GetTransform().SetLocalPosition(posicao);
    return o;
}

/// A world picture ("art/" + `asset`) of `tamanho` units on the sorting layer named `camada`.
inline engine::SpriteRenderer& Sprite(engine::GameObject& objeto, const std::string& asset,
                                      engine::Vector2 tamanho, const std::string& camada, int ordem)
{
    auto& sprite = objeto.AddComponent<engine::SpriteRenderer>("art/" + asset, tamanho);
    sprite.SetSortingLayer(camada);
    sprite.sortingOrder = ordem;
    return sprite;
}

inline engine::GameObject& Tela(engine::GameObject& pai, const std::string& nome)
{
    engine::GameObject& o = pai.CreateChild(nome);
    o.AddComponent<engine::RectTransform>().Stretch();
    return o;
}

inline engine::Image& Imagem(engine::GameObject& pai, const std::string& nome, const std::string& sprite,
                             engine::Vector2 ancora, engine::Vector2 posicao, engine::Vector2 tamanho)
{
    engine::GameObject& o = Elemento(pai, nome, ancora, posicao, tamanho);
    auto& imagem = o.AddComponent<engine::Image>(sprite);
    imagem.preserveAspect = true;
    return imagem;
}

inline engine::Text& Texto(engine::GameObject& pai, const std::string& nome, const std::string& texto,
                           float tamanhoFonte, engine::Vector2 ancora, engine::Vector2 posicao,
                           engine::Vector2 caixa, engine::Color cor = {0.353f, 0.227f, 0.161f, 1})
{
    engine::GameObject& o = Elemento(pai, nome, ancora, posicao, caixa);
    auto& t = o.AddComponent<engine::Text>(texto, tamanhoFonte);
    t.color = cor;
    t.raycastTarget = false;
    return t;
}

/// The world is designed as 9.6 × 5.4 units around the origin. The camera always shows that whole
/// rectangle: the full width on screens narrower than 16:9 (more sky and floor), the full height on
/// wider ones (more at the sides); the backgrounds' art reaches past it on every side.
inline constexpr float larguraMundo = 9.6f;
inline constexpr float alturaMundo = 5.4f;

inline void MontarCameraAdaptavel(engine::GameObject& camera)
{
    auto& tamanho = camera.AddComponent<CameraSize>();
    tamanho.potencia = larguraMundo / 2;
    tamanho.alturaMinima = alturaMundo / 2;
}

inline std::shared_ptr<const engine::AudioClip> Som(const std::string& nome)
{
    return engine::AudioClip::Load("sounds/" + nome);
}

/// What a ClickBounce button needs on its object: its own sound and an animator whose first clip is the
/// press ("NoBehaviour"), a quick squash of the button.
inline void PreparaClickBounce(engine::GameObject& botao, const std::string& som = "click.ogg")
{
    auto& audio = botao.AddComponent<engine::AudioSource>();
    audio.clip = Som(som);
    auto pressao = std::make_shared<engine::AnimationClip>("NoBehaviour", 0.25f);
    pressao->Scale("", {{0, {1, 1}}, {0.1f, {0.85f, 0.85f}, engine::Ease::EASE_OUT}, {0.25f, {1, 1}}});
    auto parado = std::make_shared<engine::AnimationClip>("Parado", 0.1f);
    auto& animator = botao.AddComponent<engine::Animator>();
    animator.AddState("NoBehaviour", pressao).ReturnsTo("Parado");
    animator.AddState("Parado", parado);
    animator.SetDefaultState("Parado");
}

} // namespace zunko::cena
