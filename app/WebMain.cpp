// The browser's entry point: the save lives in the page's IndexedDB (IDBFS), loaded before the game starts
// and written back after every commit (at most once a second) and at once when the page is hidden.
#ifdef __EMSCRIPTEN__
#include "app/Program.h"

#include "engine/core/Log.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <ctime>
#include <memory>

namespace
{
constexpr const char* SaveFolder = "/save";
constexpr const char* SaveFiles[] = {"/save/zunkopet.sqlite3", "/save/zunkopet.sqlite3-wal"};
/// A burst of commits is written back once: at most this often.
constexpr double SyncEveryMs = 300;

std::unique_ptr<zunkopet::Program> program;
/// What the save's files looked like when they were last written back to IndexedDB.
struct Marca
{
    off_t size = -1;
    struct timespec changed = {};
    bool operator==(const Marca& o) const
    {
        return size == o.size && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};
Marca synced[2];
double lastSyncMs = 0;

void SyncSave()
{
    // Asynchronous; a second call while one runs is queued by the browser's storage.
    EM_ASM(FS.syncfs(
        false, function(erro) {
            if (erro)
                console.warn('zunkopet: não foi possível guardar o jogo no navegador', erro);
        }););
}

/// Writes the save back when a commit changed it (checking costs one in-memory stat per file).
void SyncWhenChanged(bool now)
{
    if (!now && emscripten_get_now() - lastSyncMs < SyncEveryMs)
        return;
    bool changed = false;
    for (int i = 0; i < 2; ++i)
    {
        struct stat info = {};
        Marca atual;
        if (stat(SaveFiles[i], &info) == 0)
            atual = {info.st_size, info.st_mtim};
        if (!(atual == synced[i]))
        {
            synced[i] = atual;
            changed = true;
        }
    }
    if (changed)
    {
        lastSyncMs = emscripten_get_now();
        SyncSave();
    }
}

void Frame(void*)
{
    const bool goesOn = program->WindowedFrame();
    static bool firstFrame = true;
    if (firstFrame)
    {
        firstFrame = false;
        // The page may want to know (its loading text, a load-time measurement).
        EM_ASM(if (Module.primeiroQuadro) Module.primeiroQuadro(););
    }
    if (!goesOn)
        program->Finish();
    SyncWhenChanged(!goesOn);
    if (!goesOn)
        emscripten_cancel_main_loop();
}
} // namespace

extern "C"
{
    EMSCRIPTEN_KEEPALIVE void zunkopet_web_start()
    {
        zunkopet::Options options;
        options.dataDir = SaveFolder;
        try
        {
            program = std::make_unique<zunkopet::Program>(options, engine::InputScript{});
            program->pacedBySleep = false; // the browser paces the frames
            if (program->Begin() != 0)
                return;
        }
        catch (const std::exception& e)
        {
            engine::Log::Error(std::string("O jogo não pôde começar: ") + e.what());
            return;
        }
        emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
    }

    /// The page was hidden (1) or shown again (0): the pause of a minimised window; hiding saves at once.
    EMSCRIPTEN_KEEPALIVE void zunkopet_web_hidden(int hidden)
    {
        if (!program)
            return;
        program->SetHidden(hidden != 0);
        if (hidden)
            SyncWhenChanged(true); // the pause committed: write it back before the page may go
    }
}

int main()
{
    // The folder is SaveFolder's.
    EM_ASM({
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        FS.syncfs(
            true, function(erro) {
                if (erro)
                    console.warn('zunkopet: o jogo salvo no navegador não pôde ser lido', erro);
                Module.ccall('zunkopet_web_start', null, [], []);
            });
    });
    return 0;
}
#endif
