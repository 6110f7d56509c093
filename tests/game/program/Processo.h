#pragma once

// Runs the real programs as a player's machine would: with a time limit or a SIGKILL at a chosen moment,
// as another user, or with a cap on file sizes (what a full disk does to writes).

#include <chrono>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zunko_test
{

struct Execucao
{
    std::vector<std::string> args;
    /// SIGKILL after this many milliseconds; negative: let it end by itself.
    int matarAposMs = -1;
    /// Run as this user (when running as root); negative: as is.
    int usuario = -1;
    /// Largest file the program may write, in bytes; negative: no limit.
    long long limiteArquivo = -1;
};

struct Resultado
{
    int codigo = -1; // exit status; -1 when killed by a signal
    int sinal = 0;
    std::string saida; // stdout and stderr together
};

inline std::string Programa(const char* nome)
{
    return std::string(ZUNKO_TEST_BINARY_DIR) + "/app/" + nome;
}

inline Resultado Executar(const Execucao& e)
{
    std::vector<std::string> copia = e.args;
    std::vector<char*> argv;
    for (auto& a : copia)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int canal[2];
    Resultado r;
    if (pipe(canal) != 0)
        return r;
    const pid_t pid = fork();
    if (pid < 0)
        return r;
    if (pid == 0)
    {
        dup2(canal[1], STDOUT_FILENO);
        dup2(canal[1], STDERR_FILENO);
        close(canal[0]);
        close(canal[1]);
        if (e.limiteArquivo >= 0)
        {
            signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG, as on a full disk
            rlimit limite{static_cast<rlim_t>(e.limiteArquivo), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limite);
        }
        if (e.usuario >= 0 && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(e.usuario)) != 0 ||
             setuid(static_cast<uid_t>(e.usuario)) != 0))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(canal[1]);
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(e.matarAposMs);
    bool morto = false;
    while (true)
    {
        int espera = -1;
        if (e.matarAposMs >= 0 && !morto)
        {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
            if (resta.count() <= 0)
            {
                kill(pid, SIGKILL);
                morto = true;
            }
            else
                espera = static_cast<int>(resta.count());
        }
        pollfd p{canal[0], POLLIN, 0};
        if (poll(&p, 1, espera) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(canal[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        r.saida.append(buffer, static_cast<std::size_t>(n));
    }
    close(canal[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        r.codigo = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        r.sinal = WTERMSIG(status);
    return r;
}

} // namespace zunko_test
