// Where the game keeps a player's files on the desktop, after the XDG base directories:
// saves in $XDG_DATA_HOME/roadvane, settings files (window.json) in $XDG_CONFIG_HOME/roadvane,
// the sound cache in $XDG_CACHE_HOME/roadvane and screenshots in the pictures folder's
// Roadvane subfolder. A data folder given by hand (--data-dir, a test's temporary folder)
// keeps everything under it, as older versions kept everything in the data folder.
#pragma once
#include <string>

namespace rv {

struct UserFolders {
    std::string data, config, cache, pictures;
    bool separate = false;  // the XDG layout (data folder not given by hand)

    // The folders for a data folder: the default one (or "") gives the XDG layout.
    static UserFolders For(const std::string& dataDir);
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
