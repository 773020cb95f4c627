// Pictures of the publisher's other apps for the cross promotion's tiles: a small poster
// per app, painted from a recipe name, so a tile shows the app it advertises and never a
// UI symbol that reads as a menu button. Recipes: "parking" (a lot seen from above, cars
// in their bays, one leaving), "offroad" (a jeep climbing a muddy hill), "zombies" (a
// zombie under the moon among graves), "racing" (a race car at the chequered line) and
// "game", the default (a gamepad on a light tile, made to be tinted with the app's colour).
// Posters are full-bleed rounded tiles, `size` pixels square.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace game {

namespace content {

class PromoPosters {
public:
    static constexpr const char* kDefault = "game";
    static const std::vector<std::string>& Recipes();  // kDefault included
    static bool IsRecipe(const std::string& name);
    // Whether an app's `picture` names a recipe (any case, with or without "UI_Promo_").
    static bool Names(const std::string& picture);
    // The recipe for an app: its `picture` when that names a recipe (any case, with or
    // without the "UI_Promo_" sprite prefix), else the last part of its package name when
    // that does ("com.roadvane.parking" -> "parking"), else kDefault.
    static std::string RecipeFor(const std::string& picture, const std::string& package);
    // "UI_Promo_" + recipe: the sprite the UI skin registers for it.
    static std::string SpriteName(const std::string& recipe);
    // An unknown recipe paints the default.
    static rv::Image Poster(const std::string& recipe, int size = 128);
};

}  // namespace content

}  // namespace game
