// The rest of --help after the options: keys, script steps, folders (as this install
// resolves them), desktop settings, environment and exit codes; and `--help tuning`.
#pragma once
#include <string>

namespace app {

class HelpTopics {
public:
    // `dataDir`: the data folder this run would use; `assetsDir`: where assets are read.
    static std::string Text(const std::string& dataDir, const std::string& assetsDir);
    // `--help tuning`: every tuning file under `assetsDir` with its keys' defaults, ranges and
    // meanings.
    static std::string Tuning(const std::string& assetsDir);
};

}  // namespace app
