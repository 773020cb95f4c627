// The URL allow-list. The checked form is what gets recorded and opened, so a log or a dump
// never shows an address other than the one actually handed to the system.
#include "engine/platform/UrlPolicy.h"

#include <cctype>
#include <cstdio>

namespace rv {
namespace {

// isxdigit is undefined for negative values, and a plain char may be signed, so a byte from 0x80
// up needs the cast.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// RFC 3986 unreserved and reserved characters pass as they are; '%' only as an escape.
bool PassesAsIs(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isalnum(c)) return true;
    // Both digits must lie inside the string. In "%41" the test is 2 < 3, so a finished escape
    // passes and is not encoded twice; in "a%4" it is 3 < 3, so Encode turns the '%' into "%25".
    if (c == '%') return i + 2 < s.size() && IsHex(s[i + 1]) && IsHex(s[i + 2]);
    static const std::string kAllowed = "-._~:/?#[]@!$&'()*+,;=";
    return kAllowed.find(static_cast<char>(c)) != std::string::npos;
}

std::string Encode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (PassesAsIs(s, i)) {
            out += s[i];
        } else {
            char buf[4];
            // Encoding goes byte by byte: a space becomes "%20", a two-byte UTF-8 letter two
            // escapes. The buffer holds '%', two digits and the closing zero.
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(s[i]));
            out += buf;
        }
    }
    return out;
}

}  // namespace

bool UrlPolicy::Check(const std::string& url, std::string& safe, std::string& reason) {
    // The comma sets reason and then returns false. safe is written only once every test has
    // passed, so a refusal leaves the caller's value as it was.
    if (url.empty()) return reason = "empty address", false;
    // This has to run before Encode, which would turn a line break into "%0A" and let it through.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return reason = "control character in the address", false;
    // Scheme: a letter, then letters, digits, '+', '-', '.', up to the first ':'.
    size_t colon = 0;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return reason = "no scheme", false;
    while (colon < url.size() && url[colon] != ':') {
        const unsigned char c = static_cast<unsigned char>(url[colon]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return reason = "no scheme", false;
        ++colon;
    }
    if (colon == url.size()) return reason = "no scheme", false;
    std::string scheme;
    // Lower case lets "HTTPS:" match below, and DesktopForm's prefix tests match the result.
    for (size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    const std::string rest = url.substr(colon + 1);

    if (scheme == "http" || scheme == "https") {
        if (rest.rfind("//", 0) != 0) return reason = "web address without '//'", false;
        // The search starts at 2 to skip the leading "//". For "//host/a" it finds 6, so the host
        // has 4 characters; for "//?q" it finds 2, which leaves the host empty.
        const size_t hostEnd = rest.find_first_of("/?#", 2);
        const std::string host =
            rest.substr(2, hostEnd == std::string::npos ? std::string::npos : hostEnd - 2);
        if (host.empty()) return reason = "web address without a host", false;
    } else if (scheme == "market" || scheme == "itms-apps") {
        if (rest.rfind("//", 0) != 0 || rest.size() == 2)
            return reason = "store address without a page", false;
    } else if (scheme == "mailto") {
        if (rest.empty()) return reason = "mail address missing", false;
    } else {
        return reason = "scheme '" + scheme + "' is not allowed", false;
    }
    safe = scheme + ":" + Encode(rest);
    return true;
}

bool UrlPolicy::IsPlainMailAddress(const std::string& address, std::string& reason) {
    if (address.empty()) return reason = "empty mail address", false;
    if (address.size() > 254) return reason = "mail address longer than 254 characters", false;
    const size_t at = address.find('@');
    if (at == std::string::npos || address.find('@', at + 1) != std::string::npos)
        return reason = "a mail address has exactly one '@'", false;
    if (at == 0) return reason = "mail address without a name before '@'", false;
    for (size_t i = 0; i < at; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        // isalnum follows the C locale and may accept bytes beyond ASCII, so those are ruled out
        // first.
        if (c >= 0x80 || (!std::isalnum(c) && c != '.' && c != '_' && c != '+' && c != '-'))
            return reason = "character not allowed in a plain mail address", false;
    }
    const std::string host = address.substr(at + 1);
    if (host.empty()) return reason = "mail address without a host", false;
    size_t label = 0;  // characters of the current label
    for (unsigned char c : host) {
        // A dot closes a label, so "a..b" fails at its second dot. In "a." no further dot follows,
        // so the test after the loop catches it.
        if (c == '.') {
            if (label == 0) return reason = "empty label in the mail host", false;
            label = 0;
        } else if (c < 0x80 && (std::isalnum(c) || c == '-')) {
            ++label;
        } else {
            return reason = "character not allowed in a plain mail address", false;
        }
    }
    if (label == 0) return reason = "empty label in the mail host", false;
    return true;
}

std::string UrlPolicy::DesktopForm(const std::string& safe) {
    const std::string market = "market://";
    if (safe.rfind(market, 0) == 0) {
        const std::string page = safe.substr(market.size());
        // An app's page sits under the store's apps path, other pages directly under the store;
        // the query is carried along unchanged.
        if (page.rfind("details", 0) == 0) return "https://play.google.com/store/apps/" + page;
        return "https://play.google.com/store/" + page;
    }
    const std::string itms = "itms-apps://";
    if (safe.rfind(itms, 0) == 0) return "https://" + safe.substr(itms.size());
    return safe;
}

}  // namespace rv
