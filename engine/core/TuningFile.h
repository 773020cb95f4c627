// A tuning file a designer edits under assets/, as one table per struct: each key is
// {path, member, range, description}. Reading, checking, the cache, writing the values back
// and the `--help tuning` listing all come from that table, so they cannot drift apart. The
// file is read through rv::JsonFile: a key is optional unless marked required (absent keeps
// the built-in value), one value of the wrong kind or out of range rejects the whole file
// with one log line naming the file and the field, and the built-in values are used. A list
// whose entries have keys of their own reads each entry through a second table (ParseValue),
// and the help lists those keys under the list's ("locations[].look.fogEnd").
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonFile.h"

namespace rv {

enum class TuningKind {
    Float,   // a number in lo..hi
    Int,     // a whole number in lo..hi
    Bool,    // true or false
    String,  // any text
    Name,    // a non-empty text
    Vec2,    // [x, y], each in lo..hi
    Vec3,    // [x, y, z], each in lo..hi
    Color,   // [r, g, b] (opaque) or [r, g, b, a], channels 0..1
    Custom,  // the key's own reader (lists, maps, checked addresses)
};

// How a file words a bad value; each keeps the wording its readers and tests know.
enum class TuningWording {
    Plain,   // rv::JsonFile's: "key is not a number", "key = 9 is outside 0..1", "key is not an integer in
             // 0..5"
    Range,   // "key is not a number in lo..hi", "key is not a whole number in lo..hi"
    Quoted,  // "'key' is not a number in lo..hi", "'key' is not true or false"
};

// The table-independent half of a tuning file: what the registry and the help list need.
class TuningFileBase {
public:
    TuningFileBase(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    virtual ~TuningFileBase() = default;
    const std::string& Name() const { return name_; }  // the log's name of the file ("RunTuning")
    const std::string& File() const { return file_; }  // under the assets folder ("highway/RunTuning.json")
    struct KeyText {
        std::string path, value, range, description;
    };
    // One line's worth per key (a list's entry keys follow it as "list[].key").
    virtual std::vector<KeyText> KeyTexts() const = 0;
    // The file's path and one line per key: "  path = default  (range)  description".
    std::string Help() const { return HelpText(File(), Name(), KeyTexts()); }
    // Forgets the cached values: the next Get reads the file again.
    virtual void ResetCached() const = 0;

    // --- Pieces shared by every table (TuningFile.cpp) ---------------------------------------
    static std::string HelpText(const std::string& file, const std::string& name,
                                const std::vector<KeyText>& keys);
    static std::string RangeText(TuningKind kind, double lo, double hi);
    static std::string ValueText(TuningKind kind, const void* member);
    static nlohmann::json ValueJson(TuningKind kind, const void* member);
    // The object holding `path`'s last part: null (and true) when a group on the way is absent,
    // false with "<group>: not an object" when one is not an object.
    static bool FindGroup(const nlohmann::json& root, const std::string& path, const nlohmann::json*& obj,
                          std::string& leaf, std::string& error);
    // Every leaf of `j` is one of `paths` (a strict file refuses keys it does not know).
    static bool CheckKnownKeys(const nlohmann::json& j, const std::string& prefix,
                               const std::vector<std::string>& paths, std::string& error);
    // Reads the present value `leaf` of `obj` into `member`, wording a fault as `wording` does.
    static bool ReadLeaf(TuningWording wording, const std::string& path, const std::string& leaf,
                         TuningKind kind, double lo, double hi, const nlohmann::json& obj, void* member,
                         std::string& error);

private:
    std::string name_, file_;
};

// A member of T reached through a chain of member pointers (groups nest).
template <class T, class M>
struct TuningMember {
    std::function<M&(T&)> get;
};
template <class T, class M>
TuningMember<T, M> At(M T::*m) {
    return {[m](T& t) -> M& { return t.*m; }};
}
template <class T, class G, class M>
TuningMember<T, M> At(G T::*g, M G::*m) {
    return {[g, m](T& t) -> M& { return (t.*g).*m; }};
}
template <class T, class G, class H, class M>
TuningMember<T, M> At(G T::*g, H G::*h, M H::*m) {
    return {[g, h, m](T& t) -> M& { return ((t.*g).*h).*m; }};
}

template <class T>
class TuningFile : public TuningFileBase {
public:
    struct Key {
        std::string path;  // "chase.fieldOfView": dotted through groups
        TuningKind kind;
        double lo = 0, hi = 0;  // a float key's limits are written as the float the struct documents
        std::string description;
        std::function<void*(T&)> at;  // the member (not for Custom)
        // Custom: reads the present value into the struct; false with the reason in `error`.
        std::function<bool(const nlohmann::json&, T&, std::string&)> read;
        std::function<std::string(const T&)> show;  // Custom: the default as the help shows it
        std::string range;                          // Custom: the range as the help shows it
        bool required = false;         // absent is a fault (a Custom key's reader is handed null to word it)
        std::vector<KeyText> entries;  // Custom list: its entries' keys, for the help
    };

    // `name` heads the log line, `file` is under the assets folder, `defaults` the built-in values.
    TuningFile(std::string name, std::string file, std::function<T()> defaults)
        : TuningFileBase(std::move(name), std::move(file)), defaults_(std::move(defaults)) {}

    std::string fallbackName = "the built-in values";  // the log line's "using ..."
    TuningWording wording = TuningWording::Plain;
    bool strict = false;   // a key the table does not know rejects the file ("unknown key 'x'")
    bool fromOut = false;  // Parse fills in the caller's `out`, not the built-in values
    // Checks across keys once all are read; false with the reason in `error`.
    std::function<bool(const T&, std::string&)> validate;
    // Runs on what the cache holds, after a load and after Set (clips, layers).
    std::function<void(T&)> prepare;
    // Runs on what LoadFile read, with the file's path: a list that keeps its good entries logs
    // the bad ones here.
    std::function<void(T&, const std::string& path)> loaded;

    // A key with a range (numbers, vectors).
    template <class M>
    TuningFile& Add(std::string path, TuningMember<T, M> m, double lo, double hi, std::string description) {
        keys_.push_back({std::move(path),
                         KindOf<M>(),
                         lo,
                         hi,
                         std::move(description),
                         Erase(std::move(m)),
                         {},
                         {},
                         {},
                         false,
                         {}});
        return *this;
    }
    template <class M>
    TuningFile& Add(std::string path, M T::*m, double lo, double hi, std::string description) {
        return Add(std::move(path), At(m), lo, hi, std::move(description));
    }
    // A key without a range (true/false, text, colour).
    template <class M>
    TuningFile& Add(std::string path, TuningMember<T, M> m, std::string description) {
        return Add(std::move(path), std::move(m), 0, 1, std::move(description));
    }
    template <class M>
    TuningFile& Add(std::string path, M T::*m, std::string description) {
        return Add(std::move(path), At(m), 0, 1, std::move(description));
    }
    // A non-empty text.
    TuningFile& AddName(std::string path, std::string T::*m, std::string description) {
        Add(std::move(path), At(m), std::move(description));
        keys_.back().kind = TuningKind::Name;
        return *this;
    }
    TuningFile& AddCustom(std::string path, std::function<bool(const nlohmann::json&, T&, std::string&)> read,
                          std::function<std::string(const T&)> show, std::string range,
                          std::string description) {
        keys_.push_back({std::move(path),
                         TuningKind::Custom,
                         0,
                         0,
                         std::move(description),
                         {},
                         std::move(read),
                         std::move(show),
                         std::move(range),
                         false,
                         {}});
        return *this;
    }

    // The last key added must be present.
    TuningFile& Required() {
        keys_.back().required = true;
        return *this;
    }
    // The last key added (a Custom list) holds entries read by `entry`'s table: the help lists
    // its keys under this one.
    TuningFile& Entries(const TuningFileBase& entry) {
        keys_.back().entries = entry.KeyTexts();
        return *this;
    }

    const std::vector<Key>& Keys() const { return keys_; }
    T Defaults() const { return defaults_(); }

    // The file's text over the built-in values (or `out` with fromOut); false with the first
    // fault in `error`, and then `out` is untouched.
    bool Parse(const std::string& text, T& out, std::string& error) const {
        const std::optional<nlohmann::json> j = JsonFile::ParseObject(text, error);
        return j && ParseValue(*j, out, error);
    }
    // As Parse, over an object already parsed (one entry of a list read by its own table).
    bool ParseValue(const nlohmann::json& j, T& out, std::string& error) const {
        if (strict) {
            std::vector<std::string> paths;
            for (const Key& k : keys_) paths.push_back(k.path);
            if (!CheckKnownKeys(j, "", paths, error)) return false;
        }
        T t = fromOut ? out : defaults_();
        for (const Key& k : keys_) {
            const nlohmann::json* obj = nullptr;
            std::string leaf;
            if (!FindGroup(j, k.path, obj, leaf, error)) return false;
            const auto it = obj ? obj->find(leaf) : nlohmann::json::const_iterator();
            if (!obj || it == obj->end()) {
                if (!k.required) continue;
                if (k.kind != TuningKind::Custom) {
                    error = k.path + " is missing";
                    return false;
                }
                if (!k.read(nullptr, t, error)) return false;
            } else if (k.kind == TuningKind::Custom) {
                if (!k.read(*it, t, error)) return false;
            } else if (!ReadLeaf(wording, k.path, leaf, k.kind, k.lo, k.hi, *obj, k.at(t), error)) {
                return false;
            }
        }
        if (validate && !validate(t, error)) return false;
        out = std::move(t);
        return true;
    }

    // The file at `path`, or the built-in values with one log line when it is missing or bad.
    T LoadFile(const std::string& path) const {
        T t = JsonFile::Load(
            path, Name(),
            [this](const std::string& text, T& out, std::string& error) { return Parse(text, out, error); },
            defaults_(), fallbackName);
        if (loaded) loaded(t, path);
        return t;
    }

    // The cached values: <dataDir>/<file> read on first use.
    const T& Get(const std::string& dataDir) const {
        if (!cached_) {
            cached_ = LoadFile(dataDir + "/" + File());
            if (prepare) prepare(*cached_);
        }
        return *cached_;
    }
    void Set(const T& values) const {
        cached_ = values;
        if (prepare) prepare(*cached_);
    }
    void ResetCached() const override { cached_.reset(); }

    // Every non-custom value under its key path (what a shipped file holds).
    nlohmann::json ToJson(const T& values) const {
        T copy = values;
        nlohmann::json j = nlohmann::json::object();
        for (const Key& k : keys_) {
            if (k.kind == TuningKind::Custom) continue;
            std::string pointer = "/" + k.path;
            for (char& ch : pointer)
                if (ch == '.') ch = '/';
            j[nlohmann::json::json_pointer(pointer)] = ValueJson(k.kind, k.at(copy));
        }
        return j;
    }

    std::vector<KeyText> KeyTexts() const override {
        T d = defaults_();
        std::vector<KeyText> lines;
        for (const Key& k : keys_) {
            if (k.kind == TuningKind::Custom)
                lines.push_back({k.path, k.show ? k.show(d) : "", k.range, k.description});
            else
                lines.push_back(
                    {k.path, ValueText(k.kind, k.at(d)), RangeText(k.kind, k.lo, k.hi), k.description});
            for (const KeyText& e : k.entries)
                lines.push_back({k.path + "[]." + e.path, e.value, e.range, e.description});
        }
        return lines;
    }

private:
    template <class M>
    static constexpr TuningKind KindOf() {
        if constexpr (std::is_same_v<M, float>) return TuningKind::Float;
        else if constexpr (std::is_same_v<M, int>) return TuningKind::Int;
        else if constexpr (std::is_same_v<M, bool>) return TuningKind::Bool;
        else if constexpr (std::is_same_v<M, std::string>) return TuningKind::String;
        else if constexpr (std::is_same_v<M, glm::vec2>) return TuningKind::Vec2;
        else if constexpr (std::is_same_v<M, glm::vec3>) return TuningKind::Vec3;
        else {
            static_assert(std::is_same_v<M, glm::vec4>,
                          "a tuning key is float, int, bool, text, vec2, vec3 or a colour");
            return TuningKind::Color;
        }
    }
    template <class M>
    static std::function<void*(T&)> Erase(TuningMember<T, M> m) {
        return [get = std::move(m.get)](T& t) -> void* { return &get(t); };
    }

    std::function<T()> defaults_;
    std::vector<Key> keys_;
    mutable std::optional<T> cached_;
};

}  // namespace rv
