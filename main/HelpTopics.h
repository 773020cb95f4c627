// The rest of --help after the options: keys, script steps, folders (as this install
// resolves them), desktop settings, environment and exit codes.
#pragma once
#include <string>

namespace app {

class HelpTopics {
public:
    // `dataDir`: the data folder this run would use; `assetsDir`: where assets are read.
    static std::string Text(const std::string& dataDir, const std::string& assetsDir);
};

}  // namespace app
