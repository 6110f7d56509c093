/*
 * Pins down what the Util helpers return for colour parsing, bracket highlighting, shuffling,
 * rectangle overlap and lookups by name. The shuffle tests depend on the state of the engine's
 * random generator, so they seed it before drawing and compare whole results between runs. The
 * text, colour and rectangle tests need no setup and compare against literal values. Only the last
 * test needs a running engine: it builds a small object tree inside a headless game and searches
 * it.
 */
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "game/ui/Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Color;
using zunko::Util;

TEST(UtilHexToColor, ReadsEveryFormTheGameWritesAndIsAlwaysOpaque)
{
    struct Caso
    {
        const char* texto;
        Color esperada;
    };
    // Expected channels are written as byte / 255, so 0x91 = 145 gives about 0.569.
    const float cinza = 0x91 / 255.0f;
    for (auto [texto, esperada] : {
             Caso{"FFFFFF", {1, 1, 1, 1}},
             Caso{"#919191", {cinza, cinza, cinza, 1}},
             Caso{"785E41", {0x78 / 255.0f, 0x5E / 255.0f, 0x41 / 255.0f, 1}},
             Caso{"#ffc6fa", {1, 0xC6 / 255.0f, 0xFA / 255.0f, 1}},
             Caso{"##FFFFFF", {1, 1, 1, 1}}, // every "#" is dropped
             Caso{"12345", {0, 0, 0, 1}},    // neither 3 nor 6 digits: opaque black
             Caso{"", {0, 0, 0, 1}},
             Caso{"#", {0, 0, 0, 1}},
         })
    {
        EXPECT_EQ(Util::HexToColor(texto), esperada) << texto;
    }
    // A three-digit colour repeats each digit: A, B, C becomes AA, BB, CC, or 170, 187, 204. The
    // case of the letters makes no difference.
    EXPECT_EQ(Util::HexToColor("#ABC"), Util::HexToColor("AABBCC"));
    EXPECT_EQ(Util::HexToColor("abc"), Util::HexToColor("AABBCC"));
}

TEST(UtilHexToColor, RejectsWhatIsNotAHexadecimalDigit)
{
    // These strings are all 3 or 6 characters long, so it is the characters and not the length
    // that must cause the exception; a wrong length gives black instead, as the table above shows.
    // A lenient number parser such as strtol would accept the "0x", the plus sign and the leading
    // space.
    for (const char* texto : {"GG0000", "0x1234", "+12", " FFFFF", "12 345"})
        EXPECT_THROW(Util::HexToColor(texto), std::invalid_argument) << texto;
}

TEST(UtilDestaqueTexto, ColoursTheBracketedParts)
{
    // The colour may come with or without its "#"; the tag carries exactly one either way.
    EXPECT_EQ(Util::DestaqueTexto("ab[cd]ef", "F5C731"), "ab<color=#F5C731>cd</color>ef");
    EXPECT_EQ(Util::DestaqueTexto("ab[cd]ef", "#F5C731"), "ab<color=#F5C731>cd</color>ef");
    EXPECT_EQ(Util::DestaqueTexto("sem colchetes", "F5C731"), "sem colchetes");
    // Brackets are replaced one by one: an unpaired one still becomes a tag.
    EXPECT_EQ(Util::DestaqueTexto("a]b[c", "3F4A51"), "a</color>b<color=#3F4A51>c");
    // The card hint of a locked character, built in two passes.
    std::string dica = Util::DestaqueTexto("Faltam [5] estrelas", "3F4A51");
    // The first pass has already turned [5] into a tag, and tags contain no brackets, so the
    // second pass colours only [Tavo] and leaves the earlier colour alone.
    EXPECT_EQ(Util::DestaqueTexto(dica + " para liberar o [Tavo]", "F5C731"),
              "Faltam <color=#3F4A51>5</color> estrelas para liberar o <color=#F5C731>Tavo</color>");
}

namespace
{
// Takes both vectors by value so that sorting does not disturb the caller's order, which the tests
// still compare afterwards. Sorting keeps duplicates, so a lost or repeated element is noticed,
// not just a foreign one.
template <class T>
bool MesmosElementos(std::vector<T> a, std::vector<T> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}
} // namespace

TEST(UtilShuffles, ArePermutationsThatTheSeedReplays)
{
    const std::vector<int> numeros{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<std::string> textos{"a", "b", "c", "d", "e", "f", "g", "h"};

    // Seeds once and then runs the four shuffles in a fixed order, so a repeated seed must replay
    // all of them. The shuffles work on copies; numeros and textos stay in their starting order
    // and serve as the reference below.
    auto rodada = [&](std::uint64_t seed)
    {
        engine::Random::Seed(seed);
        std::vector<int> n = numeros;
        std::vector<std::string> t = textos;
        std::vector<int> l = numeros;
        Util::ShuffleArray(n);
        Util::ShuffleArray(t);
        Util::ShuffleList(l);
        return std::make_tuple(n, t, l, Util::GetAlphaShuffled());
    };
    auto [n1, t1, l1, a1] = rodada(42);
    auto [n2, t2, l2, a2] = rodada(42);
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(a1, a2);

    EXPECT_TRUE(MesmosElementos(n1, numeros));
    EXPECT_TRUE(MesmosElementos(t1, textos));
    EXPECT_TRUE(MesmosElementos(l1, numeros));
    // Stops the test here on a wrong count, before the contents are compared.
    ASSERT_EQ(a1.size(), 26u);
    std::vector<std::string> alfabeto;
    // Builds the one-letter strings "A" to "Z" in order, the unshuffled form of the alphabet.
    for (char c = 'A'; c <= 'Z'; ++c)
        alfabeto.emplace_back(1, c);
    EXPECT_TRUE(MesmosElementos(a1, alfabeto));

    // Some seed among a few moves something: the shuffles do shuffle.
    bool mudou = false;
    // A correct shuffle can by chance return the starting order, so one seed would prove little.
    // Seeds 1 to 4 are tried until one of them moves all four lists in the same round.
    for (std::uint64_t seed = 1; seed < 5 && !mudou; ++seed)
    {
        auto [n, t, l, a] = rodada(seed);
        mudou = n != numeros && t != textos && l != numeros && a != alfabeto;
    }
    EXPECT_TRUE(mudou);
}

TEST(UtilShuffles, LeaveEmptyAndSingleListsAloneAndShuffleLongLists)
{
    std::vector<int> vazio;
    EXPECT_TRUE(Util::ShuffleArray(vazio).empty());
    std::vector<int> um{7};
    EXPECT_EQ(Util::ShuffleArray(um), std::vector<int>{7});
    std::vector<std::string> textosVazios;
    EXPECT_TRUE(Util::ShuffleArray(textosVazios).empty());

    // ShuffleList on 0 or 1 element draws nothing from the generator.
    engine::Random::Seed(9);
    // The first value drawn after seed 9 is the reference. After reseeding and shuffling the two
    // short lists, the next draw must be that same value; a single extra draw would shift the
    // sequence.
    const float esperado = engine::Random::Value();
    engine::Random::Seed(9);
    std::vector<std::string> nenhum;
    std::vector<std::string> unico{"x"};
    Util::ShuffleList(nenhum);
    Util::ShuffleList(unico);
    EXPECT_EQ(engine::Random::Value(), esperado);
    EXPECT_EQ(unico, std::vector<std::string>{"x"});

    // Past the byte range the list is still shuffled (and the loop ends).
    std::vector<int> longa(300);
    // Distinct values from 0 to 299 go past 255, so an index held in one byte could not reach the
    // end of the list.
    for (int i = 0; i < 300; ++i)
        longa[static_cast<std::size_t>(i)] = i;
    std::vector<int> copia = longa;
    Util::ShuffleList(copia);
    EXPECT_TRUE(MesmosElementos(copia, longa));
    // Getting all 300 elements back in their old order is too unlikely to matter, and the draws
    // follow from seed 9 above, so the outcome repeats from run to run.
    EXPECT_NE(copia, longa);
}

TEST(UtilIntersect, IsStrict)
{
    engine::Rect a{0, 0, 10, 10};
    EXPECT_TRUE(Util::Intersect(a, a));
    // Position then size: the second rectangle spans 9 to 14 on both axes and overlaps the first
    // by one unit. Starting at 10, as below, it would only touch.
    EXPECT_TRUE(Util::Intersect(a, {9, 9, 5, 5}));
    EXPECT_FALSE(Util::Intersect(a, {10, 0, 5, 5})); // shares the right edge only
    EXPECT_FALSE(Util::Intersect(a, {0, 10, 5, 5})); // shares the top edge only
    EXPECT_FALSE(Util::Intersect(a, {20, 20, 1, 1}));
}

TEST(UtilNames, DisplayNamesSpritesAndSearch)
{
    EXPECT_EQ(Util::GetNomeTratadoPersonagem("Tavo"), "Távo");
    // Only the exact name gets its accent. Another case, a suffix or an empty string comes back
    // unchanged.
    for (const char* nome : {"Nuvela", "Ruzino", "tavo", "Tavo2", ""})
        EXPECT_EQ(Util::GetNomeTratadoPersonagem(nome), nome);

    // The order matters: "p_tavo_2" comes first to catch a match on the prefix alone, and the
    // second "p_tavo" in another folder shows that the earlier match wins.
    std::vector<std::string> sprites{"art/brand/p_tavo_2.svg", "art/brand/p_tavo.svg",
                                     "art/outro/p_tavo.png"};
    EXPECT_EQ(Util::GetSpriteName("p_tavo", sprites), "art/brand/p_tavo.svg");
    // The match is case-sensitive and needs the whole file name without folder and extension. A
    // miss gives an empty string.
    EXPECT_EQ(Util::GetSpriteName("P_TAVO", sprites), "");
    EXPECT_EQ(Util::GetSpriteName("tavo", sprites), "");

    engine::testing::HeadlessGame game;
    engine::GameObject& raiz = game.TestScene().CreateObject("Raiz");
    engine::GameObject& a = raiz.CreateChild("A");
    engine::GameObject& neto = a.CreateChild("Alvo");
    engine::GameObject& b = raiz.CreateChild("B");
    b.CreateChild("Alvo");
    EXPECT_EQ(Util::Search(&raiz, "Alvo"), &neto); // a grandchild before a later sibling of its parent
    // The search starts with the object it is given, not with its children.
    EXPECT_EQ(Util::Search(&raiz, "Raiz"), &raiz);
    EXPECT_EQ(Util::Search(&raiz, "Nada"), nullptr);
    EXPECT_EQ(Util::Search(nullptr, "Alvo"), nullptr);
}
