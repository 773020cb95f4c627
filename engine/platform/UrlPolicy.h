// Which addresses the game may open, and in what form: http(s), mailto and the two app-store
// schemes only. Characters a URL may not carry are percent-encoded; control characters and
// malformed addresses are refused.
#pragma once
#include <string>

namespace rv {

class UrlPolicy {
public:
    // True when `url` may be opened; `safe` is then the form to open. Otherwise `reason`
    // says why it was refused.
    static bool Check(const std::string& url, std::string& safe, std::string& reason);
    // The form a desktop browser can open: store links become their web pages
    // ("market://details?id=X" -> the Play Store page of X).
    static std::string DesktopForm(const std::string& safeUrl);
};

}  // namespace rv
