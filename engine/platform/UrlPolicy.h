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
    // True when `address` is a plain mail address ("name@host.example"): ASCII letters,
    // digits and "._+-" before the one '@', letters, digits, '.' and '-' in dot-separated
    // labels after it. Nothing that a "mailto:" reads as more than the address passes: no
    // '?', '&', '%', '#', ',', ';', spaces or control characters (which would add headers,
    // recipients or an attachment to the mail). Otherwise `reason` says why.
    static bool IsPlainMailAddress(const std::string& address, std::string& reason);
};

}  // namespace rv
