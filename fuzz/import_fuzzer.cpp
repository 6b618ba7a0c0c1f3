// Runs the whole import on arbitrary bytes. It must reach the log's last line, or refuse a line feed.

#include "app/import/import.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using namespace torvane;

namespace {

struct Unobserved : ImportObserver {
    void stageBegan(std::string_view) override {}
    void counted(Tally, std::int64_t) override {}
    bool giveWay(int) override { return true; }
};

struct ScratchFolder {
    ScratchFolder() { fs::create_directory(path); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    const fs::path path =
        fs::temp_directory_path() / ("torvane-fuzz-" + std::to_string(std::random_device()()));
};

bool hasLoneLineFeed(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ImportFiles files(folder.path / "input.ged", folder.path);
    std::ofstream(files.gedcom, std::ios::binary) << bytes;

    db::Database base(files.chemin_base, db::Database::Open::Anew);
    Unobserved observer;
    const ImportOutcome outcome = runImport(files, base, observer);

    std::ostringstream log;
    log << std::ifstream(files.chemin_log, std::ios::binary).rdbuf();
    const bool isSound = outcome == ImportOutcome::LineFeedsRefused
                             ? hasLoneLineFeed(bytes)
                             : log.str().ends_with("FIN DU TRAITEMENT \r\n");
    if (!isSound)
        std::abort();
    return 0;
}
