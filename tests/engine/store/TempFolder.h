/*
 * Gives tests a private folder that lasts as long as its object, and whole-file helpers that read
 * and write bytes without any newline translation.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zunko_test
{

/// A fresh folder under $TMPDIR (or /tmp), removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zunko-store-XXXXXX";
        // `mkdtemp` writes the final name over the Xs, so it needs the string's own buffer.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder()
    {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

inline void WriteFile(const std::string& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zunko_test
