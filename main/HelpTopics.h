// The rest of --help after the options: keys, script steps, folders (as this install
// resolves them), desktop settings, environment and exit codes; and `--help tuning`.
#pragma once
#include <string>

namespace rv {
struct UserFolders;
}

namespace app {

class HelpTopics {
public:
    // `folders`: the folders this run would use; `assetsDir`: where assets are read.
    static std::string Text(const rv::UserFolders& folders, const std::string& assetsDir);
    // `--help tuning`: every tuning file under `assetsDir` with its keys' defaults, ranges and
    // meanings.
    static std::string Tuning(const std::string& assetsDir);
};

}  // namespace app
