/*
 * Ties a menu button to the scene catalogue and decides, once its click has finished, between
 * loading the target screen and telling the child that the pet is tired. One availability test
 * both sets the locked look and filters presses, so a press on a locked button is not passed on to
 * ClickBounce.
 */
#include "game/minigames/MinigameMenu.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/core/ComponentePainel.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/PainelMensagem.h"

namespace zunko
{

const std::string MinigameMenu::mensagemCansado =
    "O Zunko está cansado para brincar! Coloque ele para dormir ou dê energético.";

bool MinigameMenu::Disponivel() const
{
    return !telaDestino.empty() && engine::Engine::Current().Catalogue().Find(telaDestino) != nullptr;
}

void MinigameMenu::Init()
{
    const bool disponivel = Disponivel();
    if (auto* imagem = GetGameObject().GetComponent<engine::Image>())
        imagem->color = disponivel ? engine::Color{1, 1, 1, 1} : engine::Color{0.62f, 0.62f, 0.62f, 0.85f};
    if (engine::GameObject* cadeado = GetGameObject().Find("IconeLock"))
        cadeado->SetActive(!disponivel);
}

void MinigameMenu::OnPointerDown(const engine::PointerEventData& eventData)
{
    if (Disponivel())
        ClickBounce::OnPointerDown(eventData);
}

void MinigameMenu::ActionFinishClique()
{
    // Cleared ahead of the early returns, so every way out leaves the flag down.
    ClickBounce::isBloqueado = false;
    if (telaDestino.empty())
        return;
    auto status = Hub::ZunkoStatus();
    if (!status)
    {
        engine::Log::Warning("Menu de minigames sem o status do Zunko");
        return;
    }
    if (status->CheckPlayMinigame())
    {
        // A sleeping pet is stored as awake before its screen is left.
        if (auto zunko = Hub::Zunko(); zunko && zunko->IsDormindo())
            DataBase::SetZunkoDormindo(false);
        TelaManager::LoadTela(telaDestino, false);
        return;
    }
    if (auto painel = Hub::PainelMensagem())
        painel->Show(mensagemCansado, PainelMensagem::Posicao::INFERIOR, PainelMensagem::Avatares::CALHAMBU);
    // The menu to hide is the button's grandparent; a button with fewer than two ancestors hides
    // nothing.
    if (engine::GameObject* pai = GetGameObject().Parent())
        if (engine::GameObject* menu = pai->Parent())
            menu->SetActive(false);
    // Reached only on the tired path, after the message.
    if (auto gauge = energia)
        gauge->AnimaStatus();
}

} // namespace zunko
