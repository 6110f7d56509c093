/*
 * Switches the sleeping doghouse on and off with its sounds and keeps its markers in step with the
 * pet. Each Check method compares the pet's state with the last one it applied and touches the
 * scene only on a change. A click goes to the pet, which does the waking.
 */
#include "game/core/CasinhaDormindo.h"

#include "engine/audio/AudioSource.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/Casinha.h"
#include "game/core/Zunko.h"

namespace zunko
{

void CasinhaDormindo::Awake()
{
    // Registered first, so the Hub slot is filled even when the doghouse is then hidden.
    Hub::SetCasinhaDormindo(this);
    // Opening the screen on a sleeping pet is no lying down: no sound.
    GetGameObject().SetActive(DataBase::GetZunkoDormindo());
}

void CasinhaDormindo::Start()
{
    SetStyleCasinha();
}

void CasinhaDormindo::Enable(bool value)
{
    engine::GameObject& objeto = GetGameObject();
    // The earlier state decides the sound: a second Enable(true) in a row stays silent.
    const bool antes = objeto.ActiveSelf();
    objeto.SetActive(value);
    if (value && !antes && somDormir)
        if (auto* fonte = objeto.GetComponent<engine::AudioSource>())
            fonte->PlayOneShot(somDormir);
    // Waking: the swap has just shown the pet again (a hidden source plays nothing).
    if (!value && antes && somAcordar)
        if (auto zunko = Hub::Zunko(); zunko && zunko->GetGameObject().ActiveInHierarchy())
            if (auto* fonte = zunko->GetGameObject().GetComponent<engine::AudioSource>())
                fonte->PlayOneShot(somAcordar);
}

void CasinhaDormindo::SetStyleCasinha()
{
    if (auto* c = casinha.Get())
    {
        c->SetCorCasinha();
        c->SetCorTextoZunko();
    }
}

void CasinhaDormindo::CheckSujo()
{
    auto zunko = Hub::Zunko();
    if (!zunko || zunko->IsSujo() == sujoAux)
        return;
    // sujoAux starts false, so the marks stay as the scene has them until the pet is first found
    // dirty.
    sujoAux = zunko->IsSujo();
    for (const auto& marca : sujeiras)
        Mostrar(marca, sujoAux);
}

void CasinhaDormindo::CheckHumor()
{
    auto zunko = Hub::Zunko();
    if (!zunko || zunko->GetHumor() == humorAux)
        return;
    humorAux = zunko->GetHumor();
    // Only TRISTE has a marker, so a change between NEUTRO and FELIZ just hides it again.
    Mostrar(humorTriste, humorAux == Humor::TRISTE);
}

void CasinhaDormindo::CheckDoente()
{
    auto zunko = Hub::Zunko();
    if (!zunko || zunko->IsDoente() == termometroAux)
        return;
    termometroAux = zunko->IsDoente();
    Mostrar(termometro, termometroAux);
}

void CasinhaDormindo::OnPointerClick(const engine::PointerEventData& /*data*/)
{
    auto zunko = Hub::Zunko();
    if (!zunko)
        return;
    zunko->SetDormindo(false, false);
}

void CasinhaDormindo::Mostrar(const engine::Handle<engine::GameObject>& objeto, bool value)
{
    if (engine::GameObject* o = objeto.Get())
        o->SetActive(value);
}

} // namespace zunko
