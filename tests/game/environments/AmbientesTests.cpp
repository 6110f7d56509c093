#include "AmbientesFixture.h"

#include "engine/core/Log.h"
#include "game/core/CasinhaDormindo.h"
#include "game/data/CadastroItemLoja.h"

#include "game/core/Zunko.h"
#include <string>
#include <vector>

using zunko::Ambiente;
using zunko::DataBase;
using zunko::InventarioController;
using zunko::Item;
using zunko::ZunkoStatus;
using zunko_test::AmbientesTest;

namespace
{
float X(const zunko::BackgroundManager& faixa, Ambiente a)
{
    return faixa.fundosJogo[static_cast<std::size_t>(a)]->GetTransform().LocalPosition().x;
}
} // namespace

TEST_F(AmbientesTest, StartCentresTheSavedEnvironmentAndRightSlidesOneBackgroundLeft)
{
    JogoSalvo(Ambiente::QUINTAL);
    Abrir();
    auto& faixa = Faixa();
    // Neighbours sit one slide away, past the current background's extended sides.
    const float d = faixa.distancia;
    EXPECT_GT(d, 180.18f);
    EXPECT_EQ(Manager().GetCurrentAmbiente(), Ambiente::QUINTAL);
    EXPECT_TRUE(Manager().TelaPronta());
    EXPECT_FLOAT_EQ(faixa.GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::COZINHA), d);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::PETSHOP), -d);
    EXPECT_EQ(faixa.SourceAmbiente()->clip->Name(), "sounds/ambiente_quintal.ogg");
    EXPECT_FALSE(Carrossel().GetGameObject().ActiveSelf()); // no carousel in the yard

    Tocar(SetaAmbienteDireita());
    EXPECT_EQ(Manager().GetCurrentAmbiente(), Ambiente::COZINHA);
    EXPECT_EQ(DataBase::GetAmbiente(), Ambiente::COZINHA);
    EXPECT_TRUE(Carrossel().GetGameObject().ActiveSelf());
    const float meio = faixa.GetTransform().LocalPosition().x;
    EXPECT_LT(meio, 0);
    EXPECT_GT(meio, -d);
    // The arrows are off during the slide: a second press is lost.
    Tocar(SetaAmbienteDireita());
    EXPECT_EQ(Manager().GetCurrentAmbiente(), Ambiente::COZINHA);

    game->AdvanceSeconds(0.35);
    EXPECT_FLOAT_EQ(faixa.GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::COZINHA), 0);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::QUINTAL), -d);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::PETSHOP), d);
    EXPECT_EQ(faixa.SourceAmbiente()->clip->Name(), "sounds/ambiente_cozinha.ogg");

    // Left from the kitchen slides the strip right, back to the yard.
    Tocar(SetaAmbienteEsquerda());
    game->Step(3);
    EXPECT_GT(faixa.GetTransform().LocalPosition().x, 0);
    game->AdvanceSeconds(0.35);
    EXPECT_EQ(Manager().GetCurrentAmbiente(), Ambiente::QUINTAL);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::QUINTAL), 0);
    EXPECT_FLOAT_EQ(X(faixa, Ambiente::PETSHOP), -d);
}

TEST_F(AmbientesTest, CarouselWrapsAroundTheBagAndShowsTheEmptyBag)
{
    JogoSalvo(Ambiente::PETSHOP);
    DataBase::SetEstoqueItem("SAUDE_G", 2);
    DataBase::SetEstoqueItem("ENERGIA_P", 1);
    Abrir();
    auto& carrossel = Carrossel();
    ASSERT_TRUE(carrossel.GetGameObject().ActiveSelf());
    EXPECT_EQ(carrossel.ItemAtual()->GetItem(), Item::SAUDE_G);
    EXPECT_EQ(carrossel.imageSelector->sprite, "art/itens/saude_g.svg");
    EXPECT_EQ(carrossel.quantDisponivel->text, "2");

    Tocar(SetaItemDireita());
    EXPECT_EQ(carrossel.ItemAtual()->GetItem(), Item::ENERGIA_P);
    carrossel.SeletorRight(); // last → first
    EXPECT_EQ(carrossel.ItemAtual()->GetItem(), Item::SAUDE_G);
    carrossel.SeletorLeft(); // first → last
    EXPECT_EQ(carrossel.ItemAtual()->GetItem(), Item::ENERGIA_P);

    // The kitchen's bag is empty in this save: half-transparent empty bag, no count, no drag.
    Manager().SetCurrentAmbiente(Ambiente::COZINHA);
    game->AdvanceSeconds(0.4);
    EXPECT_EQ(carrossel.imageSelector->sprite, "art/ui/sacola_vazia.svg");
    EXPECT_FLOAT_EQ(carrossel.imageSelector->color.a, 0.5f);
    EXPECT_FALSE(carrossel.quantDisponivel->GetGameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(carrossel.itemMovimento->IsEnabled());
    EXPECT_THROW(
        {
            Manager().SetCurrentAmbiente(Ambiente::QUINTAL);
            carrossel.CurrentItensCount();
        },
        engine::Error);
}

TEST_F(AmbientesTest, FeedingLimitsDecideBeforeAnyBarChanges)
{
    struct Caso
    {
        float alimentacao;
        float saude;
        bool aceito;
    };
    for (auto [alimentacao, saude, aceito] :
         {Caso{99.5f, 50, false}, Caso{99, 50, true}, Caso{50, 20, false}, Caso{50, 20.5f, true}})
    {
        TearDown();
        SetUp();
        JogoSalvo(Ambiente::COZINHA);
        DataBase::SetEstoqueItem("BISCOITO", 2);
        Abrir();
        Necessidades(alimentacao, saude, 50);
        EXPECT_EQ(Carrossel().ItemNoZunko(), aceito) << alimentacao << " " << saude;
        EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(),
                        aceito ? std::min(100.0f, alimentacao + 20) : alimentacao);
        EXPECT_EQ(InventarioController::Get(Item::BISCOITO)->Estoque(), aceito ? 1 : 2);
        EXPECT_EQ(zunko::Hub::Zunko()->GetAcao(), aceito ? zunko::Acao::COMENDO : zunko::Acao::NEUTRO);
    }
}

TEST_F(AmbientesTest, ElixirsRaiseHealthOrEnergyByTheirName)
{
    JogoSalvo(Ambiente::PETSHOP);
    DataBase::SetEstoqueItem("SAUDE_P", 1);
    DataBase::SetEstoqueItem("ENERGIA_G", 1);
    Abrir();
    Necessidades(50, 40, 30);
    ASSERT_EQ(Carrossel().ItemAtual()->GetItem(), Item::SAUDE_P);
    EXPECT_TRUE(Carrossel().ItemNoZunko());
    EXPECT_FLOAT_EQ(ZunkoStatus::GetSaude(), 65);
    EXPECT_TRUE(zunko::Hub::Zunko()->IsBebendo()) << "an elixir is sipped";
    // The small elixir ran out: the carousel is rebuilt on the large energy one.
    ASSERT_EQ(Carrossel().ItemAtual()->GetItem(), Item::ENERGIA_G);
    EXPECT_TRUE(Carrossel().ItemNoZunko());
    EXPECT_FLOAT_EQ(ZunkoStatus::GetEnergia(), 80);
    EXPECT_TRUE(InventarioController::GetPetShopSacola().empty());
}

// Water is sipped (the drinking mouth, no crumbs), food is chewed; each ends after its second.
TEST_F(AmbientesTest, WaterIsSippedAndFoodChewed)
{
    JogoSalvo(Ambiente::COZINHA);
    DataBase::SetEstoqueItem("AGUA", 1);
    DataBase::SetEstoqueItem("BISCOITO", 1);
    Abrir();
    Necessidades(50, 50, 50);
    zunko::Zunko& pet = *zunko::Hub::Zunko();
    for (auto [item, bebe] : {std::pair{Item::AGUA, true}, std::pair{Item::BISCOITO, false}})
    {
        SCOPED_TRACE(static_cast<int>(item));
        ASSERT_EQ(Carrossel().ItemAtual()->GetItem(), item);
        EXPECT_TRUE(Carrossel().ItemNoZunko());
        game->Step(2);
        EXPECT_EQ(pet.IsBebendo(), bebe);
        EXPECT_EQ(pet.CurrentBocaTrigger(),
                  zunko::Zunko::triggersBoca.at(bebe ? zunko::Boca::BEBENDO : zunko::Boca::COMENDO));
        game->AdvanceSeconds(1.2);
        EXPECT_FALSE(pet.IsBebendo());
        EXPECT_EQ(pet.GetAcao(), zunko::Acao::NEUTRO);
    }
}

TEST_F(AmbientesTest, DraggingTheLastBiscuitOntoThePetFeedsItAndEmptiesTheBag)
{
    JogoSalvo(Ambiente::COZINHA);
    DataBase::SetEstoqueItem("BISCOITO", 1);
    Abrir();
    Necessidades(40, 80, 80);
    auto& movimento = *Carrossel().itemMovimento;

    Arrastar(Tela(640, 330)); // over the pet, well clear of the tray
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 60);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 0);
    EXPECT_TRUE(InventarioController::GetComidaSacola().empty());
    EXPECT_EQ(Carrossel().imageSelector->sprite, "art/ui/sacola_vazia.svg");
    EXPECT_FALSE(movimento.IsMoving());
    game->Step();
    // Only the picture itself is left under the tray.
    EXPECT_EQ(Carrossel().GetGameObject().Find("Item (Clone)"), nullptr);
    game->AdvanceSeconds(1.1);
    EXPECT_EQ(zunko::Hub::Zunko()->GetAcao(), zunko::Acao::NEUTRO);
}

// A flick: the finger leaves the tray in one move and lets go over the pet the next frame, long before the
// trailing copy could catch up. Where the finger let go decides, both ways.
TEST_F(AmbientesTest, AQuickDragIsJudgedWhereTheFingerLetGo)
{
    JogoSalvo(Ambiente::COZINHA);
    DataBase::SetEstoqueItem("BISCOITO", 2);
    Abrir();
    Necessidades(40, 80, 80);
    const auto arrastoRapido = [this](engine::Vector2 destino)
    {
        const engine::Vector2 inicio = PontoItem();
        game->PointerDown(inicio.x, inicio.y);
        game->Step();
        game->PointerMove(destino.x, destino.y);
        game->Step();
        game->PointerUp(destino.x, destino.y);
        game->Step();
        game->Step();
        game->Step();
    };

    arrastoRapido(Tela(640, 330));
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 60);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 1);
    EXPECT_FALSE(Carrossel().itemMovimento->IsMoving());

    game->AdvanceSeconds(1.1);
    arrastoRapido(Tela(300, 160)); // let go over the tray
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 60);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 1);
    EXPECT_NE(Carrossel().GetGameObject().Find("Item (Clone)"), nullptr); // sliding back
}

TEST_F(AmbientesTest, DropOverTheCarouselFliesBackWithoutAskingThePet)
{
    JogoSalvo(Ambiente::COZINHA);
    DataBase::SetEstoqueItem("BISCOITO", 1);
    Abrir();
    Necessidades(40, 80, 80);

    Arrastar(Tela(300, 160)); // still over the tray
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 40);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 1);
    EXPECT_EQ(zunko::Hub::Zunko()->GetAcao(), zunko::Acao::NEUTRO);
    engine::GameObject* copia = Carrossel().GetGameObject().Find("Item (Clone)");
    ASSERT_NE(copia, nullptr); // sliding back
    game->AdvanceSeconds(0.3);
    EXPECT_EQ(Carrossel().GetGameObject().Find("Item (Clone)"), nullptr);

    // A full pet refuses a drop outside: the copy flies back as well and nothing is used.
    Necessidades(100, 80, 80);
    Arrastar(Tela(640, 330));
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 1);
    EXPECT_NE(Carrossel().GetGameObject().Find("Item (Clone)"), nullptr);
    game->AdvanceSeconds(0.3);
    EXPECT_EQ(Carrossel().GetGameObject().Find("Item (Clone)"), nullptr);
}

TEST_F(AmbientesTest, LeavingTheYardWakesASleepingPetAtOnce)
{
    JogoSalvo(Ambiente::QUINTAL, true);
    Abrir();
    auto& faixa = Faixa();
    ASSERT_TRUE(zunko::Hub::Zunko()->IsDormindo());
    EXPECT_FALSE(faixa.AudioEnable());
    EXPECT_FLOAT_EQ(faixa.SourceAmbiente()->volume, 0);

    Manager().SetCurrentAmbiente(Ambiente::COZINHA);
    EXPECT_FALSE(zunko::Hub::Zunko()->IsDormindo());
    EXPECT_FALSE(Manager().transicao->ActiveSelf()); // fast: no overlay
    game->Step(2);
    EXPECT_TRUE(zunko::Hub::Zunko()->GetGameObject().ActiveSelf());
    // The awake sounds fade back in at 0.01 a frame once the pet switches them on.
    faixa.AudioEnable(true);
    const float antes = faixa.SourceAmbiente()->volume;
    game->Step(10);
    EXPECT_NEAR(faixa.SourceAmbiente()->volume - antes, 0.1f, 1e-4f);
}

TEST_F(AmbientesTest, SleepTransitionShowsTheOverlayForTwoHalves)
{
    JogoSalvo(Ambiente::QUINTAL);
    Abrir();
    Manager().ShowZunkoDormindo(true, false);
    EXPECT_TRUE(Manager().transicao->ActiveSelf());
    game->AdvanceSeconds(0.2);
    EXPECT_FALSE(zunko::Hub::Zunko()->GetGameObject().ActiveSelf()); // swapped after 0.15 s
    EXPECT_TRUE(Manager().transicao->ActiveSelf());
    game->AdvanceSeconds(0.15);
    EXPECT_FALSE(Manager().transicao->ActiveSelf());
}

TEST_F(AmbientesTest, LeavingThePetShopUnrinsedCleansWithoutTheBonus)
{
    JogoSalvo(Ambiente::PETSHOP);
    Abrir();
    auto& zunko = *zunko::Hub::Zunko();
    zunko.SetSujo(true);
    zunko.Ensaboar();
    ASSERT_TRUE(zunko.IsEnsaboado());
    game->AdvanceSeconds(1.1);
    const int moedas = DataBase::GetMoedas();

    Manager().SetCurrentAmbiente(Ambiente::QUINTAL);
    EXPECT_FALSE(zunko.IsEnsaboado());
    EXPECT_TRUE(zunko.IsEnxaguado());
    EXPECT_EQ(Status().countSujo, 0);
    game->AdvanceSeconds(4);
    EXPECT_EQ(DataBase::GetMoedas(), moedas);
}

TEST_F(AmbientesTest, BackFromStoreIntoTheSameEnvironmentRebuildsTheCarouselWithoutSliding)
{
    JogoSalvo(Ambiente::COZINHA);
    DataBase::SetEstoqueItem("BISCOITO", 1);
    Abrir();
    Carrossel().SeletorRight();
    auto* racao = InventarioController::Get(Item::RACAO);
    racao->Estoque(1);
    InventarioController::ItemCompradoSelecionado(racao);

    Manager().BackFromStore(Ambiente::COZINHA);
    EXPECT_TRUE(Manager().TelaPronta());
    EXPECT_EQ(Carrossel().GetSeletorIndex(), 0);
    EXPECT_EQ(Carrossel().CurrentItensCount(), 2);
    EXPECT_FLOAT_EQ(Faixa().GetTransform().LocalPosition().x, 0);

    // Into another environment with the selector never used: no slide, laid out around the pet shop.
    Manager().BackFromStore(Ambiente::PETSHOP);
    game->Step(5);
    EXPECT_FLOAT_EQ(Faixa().GetTransform().LocalPosition().x, 0);
    game->AdvanceSeconds(0.35);
    EXPECT_FLOAT_EQ(X(Faixa(), Ambiente::PETSHOP), 0);
    EXPECT_FLOAT_EQ(X(Faixa(), Ambiente::QUINTAL), Faixa().distancia);
    EXPECT_FLOAT_EQ(X(Faixa(), Ambiente::COZINHA), -Faixa().distancia);
}

TEST_F(AmbientesTest, AnEmptyBagLetsARefusedCopyFinishItsFlightBack)
{
    JogoSalvo(Ambiente::COZINHA); // no elixirs in this save
    DataBase::SetEstoqueItem("BISCOITO", 1);
    Abrir();
    engine::LogCapture log;
    const auto recusa = [this]() -> engine::Handle<engine::GameObject>
    {
        const engine::Vector2 inicio = PontoItem();
        game->PointerDown(inicio.x, inicio.y);
        game->Step();
        for (int i = 1; i <= 3; ++i)
        {
            game->PointerMove(inicio.x + 20.0f * i, inicio.y);
            game->Step();
        }
        game->PointerUp(inicio.x + 60, inicio.y); // over the tray: flies back for 0.2 s
        game->Step();
        return Carrossel().GetGameObject().Find("Item (Clone)");
    };
    const engine::Handle<engine::GameObject> copia = recusa();
    ASSERT_TRUE(copia);

    // The pet shop's empty bag switches the drag off while the copy is still on its way back.
    Manager().SetCurrentAmbiente(Ambiente::PETSHOP);
    ASSERT_FALSE(Carrossel().itemMovimento->IsEnabled());
    game->Step();
    EXPECT_TRUE(copia);
    game->AdvanceSeconds(0.3);
    EXPECT_FALSE(copia);
    EXPECT_FALSE(log.Contains("Rotina interrompida")) << (log.Lines().empty() ? "" : log.Lines().back());

    // Hiding the tray stops the slide, so the copy goes with it rather than wait under the hidden tray.
    Manager().SetCurrentAmbiente(Ambiente::COZINHA);
    const engine::Handle<engine::GameObject> outra = recusa();
    ASSERT_TRUE(outra);
    Manager().SetCurrentAmbiente(Ambiente::QUINTAL);
    game->Step();
    EXPECT_FALSE(outra);
}
