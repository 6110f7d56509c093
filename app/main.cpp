#include "engine/Engine.h"

int main()
{
    engine::Engine engine;
    for (int i = 0; i < 10; ++i)
        engine.Step();
    return 0;
}
