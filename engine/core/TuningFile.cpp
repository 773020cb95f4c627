// The parts of a tuning file that do not depend on its struct: finding a key's group,
// reading one value with the file's wording of a fault, and the help listing.
#include "engine/core/TuningFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace rv {

namespace {
// Limits are written as the float the struct documents (0.1f); shown as that float they read
// as the decimal written (0.1), not as the double it widens to.
std::string Limit(double v) { return fmt::format("{}", static_cast<float>(v)); }

// The phrase completes "'key' is not ..." in the Quoted wording of ReadLeaf. Custom has none, as
// such keys word their own faults.
const char* Expected(TuningKind k) {
    switch (k) {
        case TuningKind::Bool: return "true or false";
        case TuningKind::Int: return "an integer";
        case TuningKind::Float: return "a number";
        case TuningKind::Vec2: return "[x, y]";
        case TuningKind::Vec3: return "[x, y, z]";
        case TuningKind::Color: return "[r, g, b] or [r, g, b, a] with channels 0..1";
        case TuningKind::String: return "a string";
        case TuningKind::Name: return "a non-empty string";
        case TuningKind::Custom: break;
    }
    return "";
}

// The shortest decimal that reads back as the same float, so a file says 0.09, not 0.0900000036.
double Tidy(float v) { return std::stod(fmt::format("{}", v)); }

// Reads `n` floats in a row from `v`; callers pass the address of a vector's first component, so 1
// and 0.5 become "[1, 0.5]".
std::string Floats(const float* v, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + fmt::format("{}", v[i]);
    return s + "]";
}
}  // namespace

// Works in two passes: the first finds the widest "path = value" so that the second can line up
// the ranges and descriptions in columns.
std::string TuningFileBase::HelpText(const std::string& file, const std::string& name,
                                     const std::vector<KeyText>& keys) {
    std::string out = fmt::format("{} ({})\n", file, name);
    size_t width = 0;
    // The 3 is the length of " = ", so "speed" with "5" needs 5 + 3 + 1 = 9 columns.
    for (const KeyText& k : keys) width = std::max(width, k.path.size() + 3 + k.value.size());
    width = std::min<size_t>(width, 36);  // a long list default does not push every other line out
    for (const KeyText& k : keys) {
        const std::string head = k.path + " = " + k.value;
        // The inner braces take `width` as the padding. A head longer than that is printed whole
        // and only shifts the rest of its own line.
        out += fmt::format("  {:<{}}  ({})  {}\n", head, width, k.range, k.description);
    }
    return out;
}

// Kinds without a range ignore `lo` and `hi`. ReadLeaf uses this text in its messages too, so the
// help and the faults show a limit in the same form.
std::string TuningFileBase::RangeText(TuningKind kind, double lo, double hi) {
    switch (kind) {
        case TuningKind::Float: return Limit(lo) + ".." + Limit(hi);
        case TuningKind::Int:
            // Limits are held as doubles for all kinds; the cast prints an integer key's limits as
            // whole numbers.
            return fmt::format("{}..{}", static_cast<long long>(lo), static_cast<long long>(hi));
        case TuningKind::Bool: return "true or false";
        case TuningKind::String: return "text";
        case TuningKind::Name: return "non-empty text";
        case TuningKind::Vec2:
        case TuningKind::Vec3: return "each " + Limit(lo) + ".." + Limit(hi);
        case TuningKind::Color: return "[r, g, b(, a)] 0..1";
        case TuningKind::Custom: break;
    }
    return "";
}

// `m` has lost its type, so `kind` must match what it really points to; nothing here can check
// that. TuningFile derives the kind from the member's type when a key is added, and AddName only
// changes one string kind into the other.
std::string TuningFileBase::ValueText(TuningKind kind, const void* m) {
    switch (kind) {
        case TuningKind::Float: return fmt::format("{}", *static_cast<const float*>(m));
        case TuningKind::Int: return fmt::format("{}", *static_cast<const int*>(m));
        case TuningKind::Bool: return *static_cast<const bool*>(m) ? "true" : "false";
        case TuningKind::String:
        case TuningKind::Name: return "\"" + *static_cast<const std::string*>(m) + "\"";
        case TuningKind::Vec2: return Floats(&static_cast<const glm::vec2*>(m)->x, 2);
        case TuningKind::Vec3: return Floats(&static_cast<const glm::vec3*>(m)->x, 3);
        case TuningKind::Color: return Floats(&static_cast<const glm::vec4*>(m)->x, 4);
        case TuningKind::Custom: break;
    }
    return "";
}

// JSON numbers are stored as doubles, so every float passes through Tidy first. Custom yields
// null, but ToJson skips those keys before calling.
nlohmann::json TuningFileBase::ValueJson(TuningKind kind, const void* m) {
    switch (kind) {
        case TuningKind::Float: return Tidy(*static_cast<const float*>(m));
        case TuningKind::Int: return *static_cast<const int*>(m);
        case TuningKind::Bool: return *static_cast<const bool*>(m);
        case TuningKind::String:
        case TuningKind::Name: return *static_cast<const std::string*>(m);
        case TuningKind::Vec2: {
            const auto& v = *static_cast<const glm::vec2*>(m);
            // A braced list of plain numbers becomes a JSON array, the form ReadLeaf expects back.
            return {Tidy(v.x), Tidy(v.y)};
        }
        case TuningKind::Vec3: {
            const auto& v = *static_cast<const glm::vec3*>(m);
            return {Tidy(v.x), Tidy(v.y), Tidy(v.z)};
        }
        case TuningKind::Color: {
            const auto& c = *static_cast<const glm::vec4*>(m);
            return {Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)};
        }
        case TuningKind::Custom: break;
    }
    return nullptr;
}

// Walks the dotted path one group at a time. For "chase.fieldOfView" it steps from the root into
// "chase" and returns that object, with "fieldOfView" as `leaf`. Whether the leaf itself exists is
// left to the caller.
bool TuningFileBase::FindGroup(const nlohmann::json& root, const std::string& path,
                               const nlohmann::json*& obj, std::string& leaf, std::string& error) {
    obj = &root;
    size_t from = 0;
    for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', from)) {
        auto it = obj->find(path.substr(from, dot - from));
        if (it == obj->end()) {
            obj = nullptr;
            // An absent group is no fault, since its keys may be optional. `leaf` has not been set
            // at this point, so a caller has to test `obj` before using it.
            return true;
        }
        if (!it->is_object()) {
            // Names the path only as far as the bad group: for "a.b.c" where b is a number, the
            // message starts with "a.b".
            error = path.substr(0, dot) + ": not an object";
            return false;
        }
        // Points into the caller's tree without copying, so the result is valid only as long as
        // `root` is.
        obj = &*it;
        from = dot + 1;
    }
    // A path without a dot never enters the loop: `obj` stays the root and the whole path is the
    // leaf.
    leaf = path.substr(from);
    return true;
}

// Descends through the file's objects, building dotted paths to compare with the table, and stops
// at the first unknown one. An empty object under an unknown name passes, as it holds no leaf.
bool TuningFileBase::CheckKnownKeys(const nlohmann::json& j, const std::string& prefix,
                                    const std::vector<std::string>& paths, std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        // The match comes before the look inside, so a key whose value is an object is accepted
        // whole and its inner keys are left to its own reader.
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) continue;
        // An object that is not a key itself is taken for a group. A group name holding a plain
        // value is not: with only "chase.distance" known, {"chase": 5} fails as unknown key
        // 'chase'.
        if (it->is_object()) {
            if (!CheckKnownKeys(*it, path, paths, error)) return false;
            continue;
        }
        error = "unknown key '" + path + "'";
        return false;
    }
    return true;
}

// Needs `leaf` to be present in `obj`, which ParseValue makes sure of first. Each reader gets the
// member in its real type; a fault is collected in `why` and worded at the end.
bool TuningFileBase::ReadLeaf(TuningWording wording, const std::string& path, const std::string& leaf,
                              TuningKind kind, double lo, double hi, const nlohmann::json& obj, void* m,
                              std::string& error) {
    using F = JsonFile;
    const char* key = leaf.c_str();
    std::string why;
    bool ok = false;
    switch (kind) {
        case TuningKind::Float: ok = F::ReadNumber(obj, key, lo, hi, *static_cast<float*>(m), why); break;
        case TuningKind::Int:
            ok = F::ReadInt(obj, key, static_cast<long long>(lo), static_cast<long long>(hi),
                            *static_cast<int*>(m), why);
            break;
        case TuningKind::Bool: ok = F::ReadBool(obj, key, *static_cast<bool*>(m), why); break;
        case TuningKind::String: ok = F::ReadString(obj, key, *static_cast<std::string*>(m), why); break;
        case TuningKind::Name: {
            auto it = obj.find(key);
            // Dereferences the iterator without comparing it to end(), relying on the key being
            // present.
            ok = it->is_string() && !it->get<std::string>().empty();
            if (ok) *static_cast<std::string*>(m) = it->get<std::string>();
            else why = leaf + " is not a non-empty string";
            break;
        }
        case TuningKind::Vec2: ok = F::ReadVec2(obj, key, lo, hi, *static_cast<glm::vec2*>(m), why); break;
        case TuningKind::Vec3: ok = F::ReadVec3(obj, key, lo, hi, *static_cast<glm::vec3*>(m), why); break;
        // Colour channels have a fixed range, so `lo` and `hi` are not passed on.
        case TuningKind::Color: ok = F::ReadColor(obj, key, *static_cast<glm::vec4*>(m), why); break;
        // Leaves `ok` false; ParseValue hands Custom keys to their own reader and does not send
        // them here.
        case TuningKind::Custom: break;
    }
    if (ok) return true;
    // These four kinds have no limits worth quoting, so the Quoted message ends after the expected
    // form.
    const bool ranged = kind != TuningKind::Bool && kind != TuningKind::Color && kind != TuningKind::String &&
                        kind != TuningKind::Name;
    // Quoted covers every kind, but Range has sentences only for Float and Int. A vector, colour,
    // flag or text in a Range file therefore falls through to the last branch, like all kinds in a
    // Plain file.
    if (wording == TuningWording::Quoted) {
        error = fmt::format("'{}' is not {}", path, Expected(kind));
        // Vectors borrow the Float form to drop the "each": a bad Vec2 with limits 0 and 1 reads
        // "'key' is not [x, y] in 0..1".
        if (ranged) error += " in " + RangeText(kind == TuningKind::Int ? kind : TuningKind::Float, lo, hi);
    } else if (wording == TuningWording::Range && kind == TuningKind::Float) {
        error = fmt::format("{} is not a number in {}", path, RangeText(kind, lo, hi));
    } else if (wording == TuningWording::Range && kind == TuningKind::Int) {
        error = fmt::format("{} is not a whole number in {}", path, RangeText(kind, lo, hi));
    } else {
        // rv::JsonFile's own wording, named by the whole path ("chase." + "distance = ...").
        error = path.substr(0, path.size() - leaf.size()) + why;
    }
    return false;
}

}  // namespace rv
