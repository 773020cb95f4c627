// Where the game keeps a player's files. On the desktop, after the XDG base directories:
// saves in $XDG_DATA_HOME/roadvane, settings files (window.json) in $XDG_CONFIG_HOME/roadvane,
// the sound cache in $XDG_CACHE_HOME/roadvane and screenshots in the pictures folder's
// Roadvane subfolder. A data folder given by hand (--data-dir, a test's temporary folder)
// keeps everything under it, as older versions kept everything in the data folder. On a
// phone everything lives in the app's own internal storage, laid out as a folder given by
// hand (the system removes it with the app; no other app can read it).
#pragma once
#include <string>

namespace rv {

struct UserFolders {
    std::string data, config, cache, pictures;
    bool separate = false;  // the XDG layout (data folder not given by hand)

    // The folders for a data folder: the default one (or "") gives the XDG layout on a desktop.
    static UserFolders For(const std::string& dataDir);

    // What a platform answers about its folders, for the choice of the data folder.
    struct Facts {
        bool phone = false;
        std::string internalStorage;    // a phone: SDL_AndroidGetInternalStoragePath ("" none)
        std::string prefPath;           // a phone: SDL_GetPrefPath ("" none)
        std::string xdgDataHome, home;  // a desktop: $XDG_DATA_HOME, $HOME ("" unset)
    };
    // The data folder for those answers: a phone's internal storage (else its pref path,
    // which on Android is the same folder), a desktop's Settings::DesktopDataDir. No trailing
    // '/'. A phone that answers nothing gets the relative ./roadvane-data, where the store
    // runs in memory only.
    static std::string ChooseDataDir(const Facts& facts);
    static Facts PlatformFacts();     // this build's platform, asked now
    static std::string AppDataDir();  // ChooseDataDir(PlatformFacts())
    // $XDG_PICTURES_DIR from user-dirs.dirs (what xdg-user-dir PICTURES answers), else ~/Pictures.
    static std::string PicturesDir();

    // Moves what an older version left in the data folder (window.json, the sound cache,
    // screenshots) to its folder here. A file already at its new place is left in the old
    // one; a move that fails leaves the old file with a log line. Returns the files moved.
    int MoveOldFiles() const;
    // Renames `from` to `to`; across file systems copies, checks the copy byte for byte and
    // then deletes the original. On any failure the original stays and false is returned.
    // `allowRename` false takes the copy path (tests).
    static bool MoveFile(const std::string& from, const std::string& to, bool allowRename = true);
};

}  // namespace rv
