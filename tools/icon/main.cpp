// zunko-icon: renders an SVG icon at the sizes of the icon theme.
//   zunko-icon ICON.svg OUTPUT_DIR NAME SIZE...   writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    // Three fixed arguments and at least one size, plus the program name, make five. Exit code 2
    // means bad arguments, 1 a failed render or write.
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: zunko-icon ICON.svg OUTPUT_DIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[2];
    const std::string name = argv[3];
    for (int i = 4; i < argc; ++i)
    {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, so this check also catches words. Sizes
        // handled before a bad one have already been written.
        if (size <= 0 || size > 1024)
        {
            std::fprintf(stderr, "zunko-icon: bad size %s\n", argv[i]);
            return 2;
        }
        // The file is opened anew for each size because loading consumes the stream. The loader
        // does not close it, so that happens here, whether or not the load worked.
        SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* image = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
        if (source)
            SDL_RWclose(source);
        if (!image || image->w != size || image->h != size)
        {
            std::fprintf(stderr, "zunko-icon: cannot render %s at %d px: %s\n", argv[1], size,
                         IMG_GetError());
            if (image)
                SDL_FreeSurface(image);
            return 1;
        }
        const std::string px = std::to_string(size);
        const std::filesystem::path dir = outDir / (px + "x" + px) / "apps";
        // With an error code the call does not throw; a folder that could not be made shows up as
        // a failed save below.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string file = (dir / (name + ".png")).string();
        const bool saved = IMG_SavePNG(image, file.c_str()) == 0;
        SDL_FreeSurface(image);
        if (!saved)
        {
            std::fprintf(stderr, "zunko-icon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
