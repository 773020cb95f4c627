// The style sheet's keys are one table of (path, kind, range, member), so reading, writing
// and listing them cannot drift apart.
#include "game/ui/UiStyleLoader.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/JsonFile.h"

namespace {

// The kind tells what type a row's `member` really points at. Read and ToJson cast by it, so a new
// kind needs a case in both of them and in Expected.
enum class Kind { Color, Int, Float, Vec2, Bool };

// One row of the key table. `member` is untyped, so it has to agree with `kind` (Int with int,
// Float with float, Vec2 with glm::vec2, and so on); the compiler cannot check that pairing.
struct Field {
    std::string path;
    Kind kind;
    // Bool rows leave both at 0, and Read does not use them there. Color rows carry 0..1, but
    // ReadColor is called without a range.
    float lo = 0, hi = 0;  // range of each number
    // Points into the UiStyle given to Fields and does not own it, so a table is usable only while
    // that object is alive.
    void* member = nullptr;
};

// Adds the same six rows for one text look under its own group name: "label" yields "label.bold",
// "lightLabel" yields "lightLabel.bold".
void AddLook(std::vector<Field>& f, const std::string& group, UiTextLook& t) {
    f.push_back({group + ".bold", Kind::Bool, 0, 0, &t.bold});
    f.push_back({group + ".outline", Kind::Bool, 0, 0, &t.outline});
    f.push_back({group + ".outlineColor", Kind::Color, 0, 1, &t.outlineColor});
    f.push_back({group + ".shadow", Kind::Bool, 0, 0, &t.shadow});
    f.push_back({group + ".shadowColor", Kind::Color, 0, 1, &t.shadowColor});
    // The range has to reach below zero, since the built-in distance is {2, -2}. Both components
    // share it.
    f.push_back({group + ".shadowDistance", Kind::Vec2, -50, 50, &t.shadowDistance});
}

// Builds the table afresh for `s`, so writing through a row changes `s` itself. The order of the
// rows is the order Keys returns. A UiStyle member without a row here can neither be set from the
// file nor be written by ToJson.
std::vector<Field> Fields(UiStyle& s) {
    auto& c = s.colors;
    std::vector<Field> f;
    const std::pair<const char*, glm::vec4*> colors[] = {{"panel", &c.panel},
                                                         {"dim", &c.dim},
                                                         {"titleBar", &c.titleBar},
                                                         {"hudBack", &c.hudBack},
                                                         {"slot", &c.slot},
                                                         {"disc", &c.disc},
                                                         {"touch", &c.touch},
                                                         {"green", &c.green},
                                                         {"blue", &c.blue},
                                                         {"red", &c.red},
                                                         {"grey", &c.grey},
                                                         {"white", &c.white},
                                                         {"gold", &c.gold},
                                                         {"nos", &c.nos},
                                                         {"hand", &c.hand},
                                                         {"shade", &c.shade},
                                                         {"subtitle", &c.subtitle},
                                                         {"ghost", &c.ghost},
                                                         {"roundButton", &c.roundButton},
                                                         {"roundButtonPlain", &c.roundButtonPlain},
                                                         {"flash", &c.flash},
                                                         {"lockShade", &c.lockShade},
                                                         {"screen", &c.screen}};
    // The colours share one kind and range, so only the name and the address vary: "panel" becomes
    // the row "colors.panel". The other name lists below work the same way.
    for (const auto& [name, member] : colors)
        f.push_back({std::string("colors.") + name, Kind::Color, 0, 1, member});
    const std::pair<const char*, int*> fonts[] = {{"title", &s.fonts.title},
                                                  {"button", &s.fonts.button},
                                                  {"body", &s.fonts.body},
                                                  {"value", &s.fonts.value},
                                                  {"caption", &s.fonts.caption},
                                                  {"touchCaption", &s.fonts.touchCaption},
                                                  {"roundCaption", &s.fonts.roundCaption},
                                                  {"flash", &s.fonts.flash}};
    for (const auto& [name, member] : fonts)
        f.push_back({std::string("fonts.") + name, Kind::Int, 1, 300, member});
    const std::pair<const char*, float*> radii[] = {{"panel", &s.radii.panel},
                                                    {"titleBar", &s.radii.titleBar},
                                                    {"buttonMax", &s.radii.buttonMax},
                                                    {"plate", &s.radii.plate},
                                                    {"row", &s.radii.row}};
    for (const auto& [name, member] : radii)
        f.push_back({std::string("radii.") + name, Kind::Float, 0, 512, member});
    f.push_back({"dialog.titleY", Kind::Float, 0, 1000, &s.dialog.titleY});
    f.push_back({"dialog.titleBarHeight", Kind::Float, 0, 1000, &s.dialog.titleBarHeight});
    f.push_back({"dialog.titleBarInset", Kind::Float, 0, 1000, &s.dialog.titleBarInset});
    f.push_back({"dialog.titleHeight", Kind::Float, 0, 1000, &s.dialog.titleHeight});
    f.push_back({"dialog.titleInset", Kind::Float, 0, 1000, &s.dialog.titleInset});
    f.push_back({"button.iconScale", Kind::Float, 0, 1, &s.button.iconScale});
    f.push_back({"button.iconGap", Kind::Float, 0, 200, &s.button.iconGap});
    f.push_back({"button.captionPadding", Kind::Float, 0, 200, &s.button.captionPadding});
    f.push_back({"button.captionSlack", Kind::Float, 0, 200, &s.button.captionSlack});
    // One range serves both components, so [80, 0] lies outside 1..1000 because of its y.
    f.push_back({"round.size", Kind::Vec2, 1, 1000, &s.round.size});
    f.push_back({"round.iconScale", Kind::Float, 0, 1, &s.round.iconScale});
    const std::pair<const char*, float*> choice[] = {{"markInset", &s.choice.markInset},
                                                     {"iconSize", &s.choice.iconSize},
                                                     {"iconY", &s.choice.iconY},
                                                     {"captionY", &s.choice.captionY},
                                                     {"captionHeight", &s.choice.captionHeight}};
    for (const auto& [name, member] : choice)
        f.push_back({std::string("choice.") + name, Kind::Float, 0, 1000, member});
    // Kept out of the list above because it is an int with the font range, while the other choice
    // values are floats.
    f.push_back({"choice.font", Kind::Int, 1, 300, &s.choice.font});
    const std::pair<const char*, float*> card[] = {{"radius", &s.card.radius},
                                                   {"inset", &s.card.inset},
                                                   {"titleHeight", &s.card.titleHeight},
                                                   {"priceHeight", &s.card.priceHeight},
                                                   {"lockIconSize", &s.card.lockIconSize}};
    for (const auto& [name, member] : card)
        f.push_back({std::string("card.") + name, Kind::Float, 0, 1000, member});
    f.push_back({"toggle.size", Kind::Vec2, 1, 1000, &s.toggle.size});
    f.push_back({"toggle.inset", Kind::Float, 0, 100, &s.toggle.inset});
    f.push_back({"progress.inset", Kind::Float, 0, 100, &s.progress.inset});
    f.push_back({"progress.font", Kind::Int, 1, 300, &s.progress.font});
    f.push_back({"speedometer.size", Kind::Float, 40, 720, &s.speedometer.size});
    f.push_back({"speedometer.y", Kind::Float, 0, 720, &s.speedometer.y});
    f.push_back({"speedometer.maxKmh", Kind::Float, 20, 1000, &s.speedometer.maxKmh});
    f.push_back({"speedometer.sweepDegrees", Kind::Float, 30, 330, &s.speedometer.sweepDegrees});
    f.push_back({"speedometer.font", Kind::Int, 1, 300, &s.speedometer.font});
    f.push_back({"speedometer.unitFont", Kind::Int, 1, 300, &s.speedometer.unitFont});
    f.push_back({"speedometer.distanceFont", Kind::Int, 1, 300, &s.speedometer.distanceFont});
    f.push_back({"speedometer.vrY", Kind::Float, 0, 720, &s.speedometer.vrY});
    f.push_back({"speedometer.cockpitX", Kind::Float, 0, 1280, &s.speedometer.cockpitX});
    f.push_back({"speedometer.cockpitY", Kind::Float, 0, 720, &s.speedometer.cockpitY});
    f.push_back({"speedometer.cockpitScale", Kind::Float, 0.2, 2, &s.speedometer.cockpitScale});
    f.push_back({"speedometer.needle", Kind::Color, 0, 1, &s.speedometer.needle});
    f.push_back({"panelArt.minSide", Kind::Int, 1, 256, &s.panelArt.minSide});
    f.push_back({"panelArt.minRadius", Kind::Int, 0, 256, &s.panelArt.minRadius});
    AddLook(f, "label", s.label);
    AddLook(f, "lightLabel", s.lightLabel);
    AddLook(f, "screenLabel", s.screenLabel);
    return f;
}

// Reads the value `key` of `obj` into the field's member; false when it does not fit the field.
bool Read(const Field& f, const nlohmann::json& obj, const char* key) {
    using F = rv::JsonFile;
    std::string why;  // the sheet names the fault by its whole key path instead
    switch (f.kind) {
        case Kind::Bool:
            return F::ReadBool(obj, key, *static_cast<bool*>(f.member), why);
        case Kind::Int:
            // Bounds are stored as floats. The Int rows use whole numbers no larger than 300,
            // which a float holds exactly, so these casts lose nothing.
            return F::ReadInt(obj, key, static_cast<long long>(f.lo), static_cast<long long>(f.hi),
                              *static_cast<int*>(f.member), why);
        case Kind::Float:
            return F::ReadNumber(obj, key, f.lo, f.hi, *static_cast<float*>(f.member), why);
        case Kind::Vec2:
            return F::ReadVec2(obj, key, f.lo, f.hi, *static_cast<glm::vec2*>(f.member), why);
        case Kind::Color:
            return F::ReadColor(obj, key, *static_cast<glm::vec4*>(f.member), why);
    }
    // Reached only if `kind` holds a value outside the enum; such a row counts as unreadable.
    return false;
}

// The wording completes the sentence "'<path>' is not ..." that Apply builds, so a new text must
// read well after "is not".
const char* Expected(Kind k) {
    switch (k) {
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
            return "an integer";
        case Kind::Float:
            return "a number";
        case Kind::Vec2:
            return "[x, y]";
        case Kind::Color:
            return "[r, g, b] or [r, g, b, a] with channels 0..1";
    }
    return "";
}

// Walks the file's objects; every leaf must be a known key path.
bool Apply(const nlohmann::json& j, const std::string& prefix, std::vector<Field>& fields,
           std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The top level has an empty prefix, so "colors" stays "colors"; one level down, "panel"
        // becomes "colors.panel", the form the table uses.
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        Field* field = nullptr;
        for (Field& f : fields)
            if (f.path == path) field = &f;
        // No row has this path, so an object is taken as a group and walked with its path as the
        // new prefix. An empty group sets nothing and passes.
        if (!field) {
            if (it->is_object()) {
                if (!Apply(*it, path, fields, error)) return false;
                continue;
            }
            // Also reached when a group's name holds a plain value: "colors": 5 is reported as
            // unknown key 'colors', because only the paths below it are in the table.
            error = "unknown key '" + path + "'";
            return false;
        }
        // Read gets the enclosing object and the short key, not the full path, because the value
        // sits directly in `j` under that key.
        if (!Read(*field, j, it.key().c_str())) {
            error = fmt::format("'{}' is not {}", path, Expected(field->kind));
            // Bool has no range, and the text for Color already names its channel bounds. For the
            // rest the range follows, so a bad "fonts.title" is reported as not an integer, with 1
            // and 300 as the limits.
            if (field->kind != Kind::Bool && field->kind != Kind::Color)
                error += fmt::format(" in {}..{}", field->lo, field->hi);
            // The first fault ends the walk at every level of the recursion. Members read before
            // it keep their new values, which is why Parse runs this on a local sheet.
            return false;
        }
    }
    return true;
}

// The shortest decimal that reads back as the same float, so the file says 0.09, not 0.0900000036.
double Tidy(float v) {
    // 0.09f widened straight to double would show the float's rounding error. Printing the float
    // gives "0.09", and stod turns that into the double nearest 0.09, which JSON prints short
    // again.
    return std::stod(fmt::format("{}", v));
}

}  // namespace

// Works in three steps: parse the text to a JSON object, walk it into a local sheet, then copy
// that sheet out.
bool UiStyleLoader::Parse(const std::string& jsonText, UiStyle& out, std::string& error) {
    const std::optional<nlohmann::json> j = rv::JsonFile::ParseObject(jsonText, error);
    if (!j) return false;
    UiStyle s;  // the built-in values, overwritten by what the file gives
    // The rows point into `s`, so Apply fills `s` without naming it; `s` must stay in place until
    // the walk is over.
    std::vector<Field> fields = Fields(s);
    if (!Apply(*j, "", fields, error)) return false;
    // Done only after the whole walk has succeeded, so a fault in the last key still leaves the
    // caller's sheet as it was.
    out = s;
    return true;
}

UiStyle UiStyleLoader::LoadFile(const std::string& path) {
    // The fallback is a default-built UiStyle, the same values Parse starts from, so a file that
    // gives no keys and a file that cannot be used lead to the same look.
    return rv::JsonFile::Load(path, "UiStyle", &UiStyleLoader::Parse, UiStyle{}, "the built-in style");
}

nlohmann::json UiStyleLoader::ToJson(const UiStyle& style) {
    // Fields needs a sheet it may write to, so the rows are built over a copy; they are only read
    // here.
    UiStyle copy = style;
    nlohmann::json j = nlohmann::json::object();
    for (const Field& f : Fields(copy)) {
        // Turns the dotted path into a JSON pointer: "colors.panel" becomes "/colors/panel".
        std::string pointer = "/" + f.path;
        for (char& ch : pointer)
            if (ch == '.') ch = '/';
        // Indexing by pointer creates the groups that do not exist yet. No part of a path is a
        // number, so the new levels become objects and not arrays.
        nlohmann::json& v = j[nlohmann::json::json_pointer(pointer)];
        switch (f.kind) {
            case Kind::Bool:
                v = *static_cast<const bool*>(f.member);
                break;
            case Kind::Int:
                v = *static_cast<const int*>(f.member);
                break;
            case Kind::Float:
                v = Tidy(*static_cast<const float*>(f.member));
                break;
            case Kind::Vec2: {
                const auto& p = *static_cast<const glm::vec2*>(f.member);
                // A braced list of numbers becomes a JSON array, the [x, y] form that Expected
                // describes.
                v = {Tidy(p.x), Tidy(p.y)};
                break;
            }
            case Kind::Color: {
                const auto& c = *static_cast<const glm::vec4*>(f.member);
                // Alpha is written even when it is 1, so a colour the file gave with three
                // channels comes back with four.
                v = {Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)};
                break;
            }
        }
    }
    return j;
}

// The sheet serves only to give the rows addresses; its values are not looked at. The paths are
// copied, so the result does not depend on it.
std::vector<std::string> UiStyleLoader::Keys() {
    UiStyle s;
    std::vector<std::string> keys;
    for (const Field& f : Fields(s)) keys.push_back(f.path);
    return keys;
}
