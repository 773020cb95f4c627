// roadvane-icons DIR: writes the application icon, drawn by the game's content code, as
// DIR/hicolor/<N>x<N>/apps/com.roadvane.game.png for the sizes desktops look for. The build runs
// it, and `cmake --install` copies the result into share/icons.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "game/content/art/Icons.h"

using namespace game;

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("Usage: roadvane-icons DIR  (writes DIR/hicolor/<N>x<N>/apps/com.roadvane.game.png)\n",
                   argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / (n + "x" + n) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string path = (dir / "com.roadvane.game.png").string();
        if (!rv::ScreenCapture::WritePng(content::Icons::AppIcon(size), path)) {
            std::fprintf(stderr, "roadvane-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
