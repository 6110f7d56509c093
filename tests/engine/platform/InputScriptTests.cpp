/*
 * Feeds small scripts to `InputScript::Parse` and checks both outcomes: the list of actions a good
 * script becomes, and the error a bad one raises. Parsing runs no game, so the first test reads
 * frame numbers, event types and paths straight from the result. The second runs a table of bad
 * scripts, each paired with the words its error must contain.
 */
#include "engine/core/Error.h"
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

using engine::InputScript;

TEST(InputScript, TimesActionsInFramesAndExpandsTapsAndDrags)
{
    // A second is 60 frames, so `wait 1` puts the tap at frame 60. Its release comes at 63, and
    // `frames 5` counts on from there, which starts the drag at 68.
    auto script = InputScript::Parse("wait 1\n"
                                     "tap 10 20\n"
                                     "frames 5 # comment\n"
                                     "drag 0 0 100 0 0.1\n"
                                     "screenshot /tmp/a b.png\n");
    const auto& a = script.Actions();
    // Stops the test here if the list is short, since the indexing below would run past its end.
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(a[0].frame, 60u);
    EXPECT_EQ(a[0].event.type, engine::InputEvent::Type::POINTER_DOWN);
    EXPECT_EQ(a[1].frame, 63u);
    EXPECT_EQ(a[1].event.type, engine::InputEvent::Type::POINTER_UP);
    EXPECT_EQ(a[2].frame, 68u) << "drag starts after the frames";
    EXPECT_EQ(a.back().kind, InputScript::Action::Kind::SCREENSHOT);
    EXPECT_EQ(a.back().path, "/tmp/a b.png");
    // Counted back from the screenshot, this is the drag's last move, which must land exactly on
    // the target x.
    const auto& lastMove = a[a.size() - 3];
    EXPECT_FLOAT_EQ(lastMove.event.position.x, 100);
}

TEST(InputScript, RefusesABadLineNamingIt)
{
    struct Caso
    {
        const char* texto;
        const char* mensagem;
    };
    // Blank lines count towards the number reported, hence `linha 3` for the key. In the last case
    // each line is within the limit for one command, but the sum is not: 25 lines make 5,000,000
    // frames and pass, the 26th makes 5,200,000.
    for (auto [texto, mensagem] :
         {Caso{"wait 1\nclik 3 4\n", "linha 2: comando desconhecido"},
          Caso{"wait x\n", "linha 1: tempo inválido"}, Caso{"down 10\n", "linha 1: falta y"},
          Caso{"\n\nkey Ctrl\n", "linha 3: tecla desconhecida"}, Caso{"wait -1\n", "linha 1: tempo negativo"},
          Caso{"tap 1 2 3\n", "linha 1: texto a mais"}, Caso{"screenshot\n", "linha 1: falta o arquivo"},
          // Numbers that would never end a run, or overflow, or allocate without bound.
          Caso{"frames 1e20\n", "linha 1: número de quadros inválido"},
          Caso{"frames 18446744073709551615\n", "linha 1: número de quadros inválido"},
          Caso{"frames 216001\n", "linha 1: número de quadros grande demais"},
          Caso{"wait 1e300\n", "linha 1: tempo grande demais"},
          Caso{"wait 3601\n", "linha 1: tempo grande demais"},
          Caso{"drag 0 0 1 1 1e7\n", "linha 1: duração inválida"},
          Caso{"drag 0 0 1 1 0.5 e mais texto\n", "linha 1: texto a mais: \"e\""},
          Caso{"key down Space agora\n", "linha 1: texto a mais"},
          Caso{"frames 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\n"
               "frames 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\n"
               "frames 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\n"
               "frames 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\nframes 200000\n"
               "frames 200000\nframes 200000\n",
               "linha 26: roteiro longo demais"}})
    {
        try
        {
            InputScript::Parse(texto);
            // Reached only when `Parse` accepted the script, so a missing error fails the test
            // too.
            ADD_FAILURE() << texto;
        }
        catch (const engine::Error& e)
        {
            EXPECT_NE(std::string(e.what()).find(mensagem), std::string::npos) << e.what();
        }
    }
}
