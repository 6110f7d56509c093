/*
 * Shows the items that belong to the current place and passes clicks on them to the pet and its
 * status. The place is polled each frame through an event, with the save as fallback, and objects
 * are switched only when it changes. Other objects are reached through handles or Hub, and a
 * missing one makes the call do nothing.
 */
#include "game/core/AmbienteItens.h"

#include "engine/scene/GameObject.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/Banheirinho.h"
#include "game/core/Casinha.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/Ducha.h"
#include "game/core/Esponja.h"
#include "game/core/EventosZunko.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"

namespace zunko
{

void AmbienteItens::Awake()
{
    Hub::SetAmbienteItens(this);
    // The yard items start hidden when the save says the pet is asleep.
    QuintalItemsEnable(!DataBase::GetZunkoDormindo());
}

void AmbienteItens::Start()
{
    CorCasinhaZunko();
    // Run here too, so the right group is set before waiting for the first Update.
    SegueAmbiente();
}

void AmbienteItens::Update()
{
    SegueAmbiente();
}

void AmbienteItens::SegueAmbiente()
{
    PerguntaAmbiente pergunta;
    // Publica fills in the question through its listeners, so the answer must be read after it
    // returns.
    Eventos::Publica(pergunta);
    // The save is read only when no manager answers (value_or would read it every frame).
    const Ambiente atual = pergunta.atual ? *pergunta.atual : DataBase::GetAmbiente();
    if (ambienteMostrado == atual)
        return;
    ambienteMostrado = atual;
    // Any place other than these two hides both groups.
    if (engine::GameObject* quintal = itensQuintal.Get())
        quintal->SetActive(atual == Ambiente::QUINTAL);
    if (engine::GameObject* petShop = itensPetShop.Get())
        petShop->SetActive(atual == Ambiente::PETSHOP);
}

void AmbienteItens::QuintalItemsEnable(bool value)
{
    if (auto* box = banheirinho.Get())
    {
        // Switches the box's parent when it has one, which takes everything else under that parent
        // along.
        engine::GameObject& objeto = box->GetGameObject();
        (objeto.Parent() ? *objeto.Parent() : objeto).SetActive(value);
    }
    if (auto* casinha = casinhaDoZunko.Get())
        casinha->GetGameObject().SetActive(value);
}

int AmbienteItens::GetCocoNaCaixinha() const
{
    // The count comes from the status, not from the box, so it does not depend on the box being
    // present.
    return ZunkoStatus::GetCoco();
}

int AmbienteItens::GetCountMaxCoco() const
{
    auto* box = banheirinho.Get();
    return box ? box->CountMaxCoco() : 0;
}

void AmbienteItens::FazerCoco(int quantidade)
{
    if (auto* box = banheirinho.Get())
        box->ExibeCoco(quantidade);
}

void AmbienteItens::LimparCoco()
{
    // Cleaning goes through the status, whereas ResetCoco only makes the box show zero and leaves
    // the stored count alone.
    if (auto status = Hub::ZunkoStatus())
        status->LimpaCocoBonus();
}

void AmbienteItens::ResetCoco()
{
    FazerCoco(0);
}

void AmbienteItens::CorCasinhaZunko()
{
    if (auto* casinha = casinhaDoZunko.Get())
    {
        casinha->SetCorCasinha();
        casinha->SetCorTextoZunko();
    }
}

void AmbienteItens::CliqueCasinha()
{
    // The pet is put to sleep before the sleeping house is styled; each step runs even if the
    // other object is absent.
    if (auto zunko = Hub::Zunko())
        zunko->SetDormindo(true, false);
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->SetStyleCasinha();
}

void AmbienteItens::EsponjaMouseDown()
{
    if (auto zunko = Hub::Zunko())
        zunko->Ensaboar();
}

void AmbienteItens::ChuveiroMouseDown()
{
    if (auto zunko = Hub::Zunko())
        zunko->Enxaguar();
}

} // namespace zunko
