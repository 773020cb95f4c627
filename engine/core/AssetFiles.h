// The one way the game reads the files it ships (data, fonts, sounds, the controller
// database). On desktop they are files under the asset folder; on Android they sit inside the
// APK, where only SDL's RWops (the platform's asset manager) can open them. Callers keep
// building paths from the asset root as they always have; this layer decides how a path is
// opened. Files the game writes (saves, caches, ghosts) are not assets and never come here
// except as plain files outside the asset root.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class AssetFiles {
public:
    // Folder: every path is a plain file (the desktop game, tests). Package: a path under the
    // package's root goes through SDL_RWFromFile; other paths stay plain files.
    enum class Source { Folder, Package };

    // Shipped files come from a package. A path under `root` (the asset root callers build
    // their paths from, Application::dataPath()) is opened as `opened` joined with the rest of
    // the path: "" on Android, where a relative name is an entry of the APK's assets, or the
    // asset folder itself on desktop, where SDL reads the file.
    static void UsePackage(const std::string& root, const std::string& opened);
    // Back to plain files. The default on desktop; an Android build starts in a package with
    // root "assets" (what Application::dataPath() answers there) opened as "".
    static void UseFolder();
    static Source CurrentSource();

    // Whether `path` is read through the package (so it cannot be mapped or handed to a
    // library by name); false for every path read as a plain file.
    static bool InPackage(const std::string& path);

    // The whole file, or false with the reason in `error` ("not found", "is a folder", "read
    // error", "short read: 10 of 20 bytes"); `bytes` is left empty on failure, never a part.
    static bool Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    static bool ReadText(const std::string& path, std::string& text, std::string& error);
    // As Read, logging one line on failure ("<what>: cannot read '<path>' (<reason>)") and
    // answering empty bytes.
    static std::vector<uint8_t> ReadOrEmpty(const std::string& path, std::string_view what);

    // Whether `path` names a file that can be opened (a folder is not a file).
    static bool Exists(const std::string& path);

    // There is no listing: SDL cannot list an APK's assets, so shipped files are named by the
    // code or by data (the localization folder is read by its language codes).
};

}  // namespace rv
