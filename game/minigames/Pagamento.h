#pragma once

namespace engine
{
class Component;
class GameObject;
class Text;
} // namespace engine

namespace zunko
{

/// The payout shared by the minigames: the coins of one game go into the wallet and the result pop-up
/// shows them, then counts them over into the total. The pop-up's first AudioSource plays when it opens,
/// its second during the count.
class Pagamento
{
public:
    Pagamento() = delete;

    /// Seconds the count of `moedas` coins lasts: 0.075 s a coin, at most 2 s.
    static float DuracaoContagem(int moedas);
    /// Adds `moedas` to the saved wallet, writes `moedas` and `salvo` (the total before) into the two texts
    /// and shows the pop-up.
    static void Exibe(int moedas, int salvo, engine::Text* moedasAtual, engine::Text* moedasSalvo,
                      engine::GameObject* popup);
    /// Counts `moedasAtual` down to 0 and `moedasSalvo` up to `salvo + moedas`, on `host`'s routines. With 0
    /// coins both texts keep their values.
    static void Conta(engine::Component& host, int moedas, int salvo, engine::Text* moedasAtual,
                      engine::Text* moedasSalvo, engine::GameObject* popup);
};

} // namespace zunko
