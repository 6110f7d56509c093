/*
 * Turns a tap or a stroke on the pet into a reaction and holds a lock until that reaction is over.
 * A tap sets isClick and a timed routine clears it. A stroke sets isDrag and pays its bonus at
 * once, Update counts its seconds, and the release ends it only when the petting pose has lasted
 * long enough.
 */
#include "game/core/ZunkoClickOrDrag.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"

namespace zunko
{

void ZunkoClickOrDrag::Awake()
{
    // The locks are class-wide but their release routines die with the screen: a new screen starts unlocked.
    isClick = false;
    isDrag = false;
    Hub::SetZunkoClickOrDrag(this);
}

void ZunkoClickOrDrag::Start()
{
    zunko = GetGameObject().GetComponent<Zunko>();
}

void ZunkoClickOrDrag::Update()
{
    if (isDrag)
        seconds += engine::Time::DeltaTime();
}

void ZunkoClickOrDrag::OnDisable()
{
    isClick = false;
    if (isDrag)
        FinalizaDrag();
}

void ZunkoClickOrDrag::ClickAction()
{
    if (IsLocked() || !DataBase::IsTutorialCompleted() || !zunko)
        return;
    isClick = true;
    StartRoutine(FinalizaClick(1.5f));
    // The draw runs from 0 to 38, so the remainders 0 to 2 come up ten times each and the default
    // case nine times.
    switch (engine::Random::Range(0, 39) % 4)
    {
    case 0:
        zunko->Cabecada();
        zunko->GemidoNeutro();
        break;
    case 1:
        zunko->Cabecada();
        zunko->Latir();
        zunko->PiscaOlho();
        break;
    case 2:
        zunko->Pular();
        zunko->Latir();
        zunko->PiscaOlho();
        break;
    default:
        zunko->Pular();
        break;
    }
}

engine::Routine ZunkoClickOrDrag::FinalizaClick(float delay)
{
    co_await engine::WaitSeconds{delay};
    isClick = false;
}

void ZunkoClickOrDrag::DragAction()
{
    if (IsLocked() || !zunko)
        return;
    seconds = 0;
    isDrag = true;
    zunko->SetAcao(Acao::CARINHO);
    if (somCarinho)
        if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
            fonte->PlayOneShot(somCarinho);
    if (auto status = Hub::ZunkoStatus())
        status->CarinhoBonus();
}

void ZunkoClickOrDrag::DragMouseUpAction()
{
    if (!isDrag)
        return;
    // The pose lasts at least duracaoDoCarinho: with 2 seconds, a release after 0.5 waits another
    // 1.5. Until then isDrag stays true, so new taps and strokes are ignored.
    if (seconds >= duracaoDoCarinho)
        FinalizaDrag();
    else
        StartRoutine(MouseUpActionDelay(duracaoDoCarinho - seconds));
}

engine::Routine ZunkoClickOrDrag::MouseUpActionDelay(float delay)
{
    co_await engine::WaitSeconds{delay};
    FinalizaDrag();
}

void ZunkoClickOrDrag::FinalizaDrag()
{
    if (zunko)
        zunko->SetAcao(Acao::NEUTRO);
    isDrag = false;
    seconds = 0;
}

} // namespace zunko
