// The style sheet's keys are one rv::TuningFile table of (path, member, range, description),
// so reading, writing, listing and the help cannot drift apart.
#include "game/ui/UiStyleLoader.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/TuningFile.h"

namespace game {

namespace {

using S = UiStyle;
using Sheet = rv::TuningFile<UiStyle>;

// Adds the six keys of one text look under the given group. The look is passed as a pointer to
// member, and rv::At chains it with a field of UiTextLook, so the three looks of the style share
// this code and cannot differ in keys or ranges.
template <class G>
void AddLook(Sheet& t, const std::string& group, UiTextLook G::*look, const std::string& what) {
    using L = UiTextLook;
    // The group is joined to the field's name: "label" gives "label.bold". Only shadowDistance
    // passes a range, and it goes below zero because an offset may point either way along each
    // axis.
    t.Add(group + ".bold", rv::At(look, &L::bold), "bold glyphs of " + what)
        .Add(group + ".outline", rv::At(look, &L::outline), "an outline around the glyphs of " + what)
        .Add(group + ".outlineColor", rv::At(look, &L::outlineColor), "the outline's colour, RGBA 0..1")
        .Add(group + ".shadow", rv::At(look, &L::shadow), "a drop shadow under the glyphs of " + what)
        .Add(group + ".shadowColor", rv::At(look, &L::shadowColor), "the drop shadow's colour, RGBA 0..1")
        .Add(group + ".shadowDistance", rv::At(look, &L::shadowDistance), -50, 50,
             "the drop shadow's offset [x, y], canvas units");
}

// Builds the whole table, group by group. The order of the Add calls is the order in which the
// keys are listed, and a style value is known to the sheet only through its entry here, so a new
// field of UiStyle needs one too.
Sheet MakeTable() {
    // The lambda makes a fresh default UiStyle, so the built-in values live in that type alone and
    // are not repeated in this table.
    Sheet t("UiStyle", "ui/style.json", [] { return UiStyle{}; });
    t.fallbackName = "the built-in style";
    t.wording = rv::TuningWording::Quoted;  // the sheet names a fault by its whole key path
    t.strict = true;                        // a misspelt key would silently keep the built-in look
    using C = S::Colors;
    // Each row holds the key's last part, then the member and its description. The compiler checks
    // that the member is a glm::vec4 of Colors, but not that the name in quotes matches it, so
    // keep the two spelled alike.
    const std::pair<const char*, std::pair<glm::vec4 C::*, const char*>> colors[] = {
        {"panel", {&C::panel, "dialog panels"}},
        {"dim", {&C::dim, "the backdrop under a dialog"}},
        {"titleBar", {&C::titleBar, "a dialog's title bar"}},
        {"hudBack", {&C::hudBack, "the HUD's clock and score plates"}},
        {"slot", {&C::slot, "wells: rows, bar backs, switch discs"}},
        {"disc", {&C::disc, "round HUD buttons (pause, camera)"}},
        {"touch", {&C::touch, "the driving controls' art"}},
        {"green", {&C::green, "go / confirm buttons"}},
        {"blue", {&C::blue, "blue buttons"}},
        {"red", {&C::red, "red buttons (cancel, quit)"}},
        {"grey", {&C::grey, "secondary buttons"}},
        {"white", {&C::white, "white art and text"}},
        {"gold", {&C::gold, "coins, scores, highlights"}},
        {"nos", {&C::nos, "the boost button"}},
        {"hand", {&C::hand, "the handbrake button"}},
        {"shade", {&C::shade, "see-through overlay (loading)"}},
        {"subtitle", {&C::subtitle, "section captions inside panels"}},
        {"ghost", {&C::ghost, "nearly invisible hit areas"}},
        {"roundButton", {&C::roundButton, "the highway's round buttons"}},
        {"roundButtonPlain", {&C::roundButtonPlain, "the highway's round buttons without disc art"}},
        {"flash", {&C::flash, "near-miss points"}},
        {"lockShade", {&C::lockShade, "the shade over a locked card"}},
        {"screen", {&C::screen, "start-up and loading screens"}}};
    // The first row becomes "colors.panel", reached through UiStyle::colors and then
    // Colors::panel, and described as "dialog panels, RGBA 0..1". The std::string wrappers are
    // needed because two C strings cannot be joined with +.
    for (const auto& [name, m] : colors)
        t.Add(std::string("colors.") + name, rv::At(&S::colors, m.first),
              std::string(m.second) + ", RGBA 0..1");
    using Fo = S::Fonts;
    // Font sizes are int members, so they need a list of their own: the pointer-to-member type is
    // part of the row's type.
    const std::pair<const char*, std::pair<int Fo::*, const char*>> fonts[] = {
        {"title", {&Fo::title, "dialog titles"}},
        {"button", {&Fo::button, "button captions"}},
        {"body", {&Fo::body, "dialog messages, row labels"}},
        {"value", {&Fo::value, "scores, clock, coin counts"}},
        {"caption", {&Fo::caption, "small captions (sections, card titles)"}},
        {"touchCaption", {&Fo::touchCaption, "captions on the driving controls"}},
        {"roundCaption", {&Fo::roundCaption, "captions of round buttons without art"}},
        {"flash", {&Fo::flash, "near-miss points"}}};
    // Every font size shares the range 1 to 300, so a size of zero is refused rather than giving
    // text that cannot be seen.
    for (const auto& [name, m] : fonts)
        t.Add(std::string("fonts.") + name, rv::At(&S::fonts, m.first), 1, 300,
              std::string("font size of ") + m.second + ", canvas units");
    using R = S::Radii;
    // The descriptions are fragments: the loop below puts "corner radius of" before them and the
    // unit after, so a new row must read well between the two.
    const std::pair<const char*, std::pair<float R::*, const char*>> radii[] = {
        {"panel", {&R::panel, "dialog panels"}},
        {"titleBar", {&R::titleBar, "a dialog's title bar"}},
        {"buttonMax", {&R::buttonMax, "a button (half its height, at most this)"}},
        {"plate", {&R::plate, "HUD plates (clock, score)"}},
        {"row", {&R::row, "rows inside dialogs"}}};
    // Unlike a font size, a radius may be 0, which means square corners.
    for (const auto& [name, m] : radii)
        t.Add(std::string("radii.") + name, rv::At(&S::radii, m.first), 0, 512,
              std::string("corner radius of ") + m.second + ", canvas units");
    using D = S::Dialog;
    // Both insets are the whole amount taken off the panel's width, not the amount per side: a
    // panel 600 wide with titleBarInset 40 has a bar 560 wide.
    t.Add("dialog.titleY", rv::At(&S::dialog, &D::titleY), 0, 1000,
          "from the panel's top to the title bar's centre, canvas units")
        .Add("dialog.titleBarHeight", rv::At(&S::dialog, &D::titleBarHeight), 0, 1000,
             "title bar height, canvas units")
        .Add("dialog.titleBarInset", rv::At(&S::dialog, &D::titleBarInset), 0, 1000,
             "the bar is the panel's width less this, canvas units")
        .Add("dialog.titleHeight", rv::At(&S::dialog, &D::titleHeight), 0, 1000,
             "title box height, canvas units")
        .Add("dialog.titleInset", rv::At(&S::dialog, &D::titleInset), 0, 1000,
             "the title's box is the panel's width less this, canvas units");
    using B = S::Button;
    // iconScale is a ratio, so it stops at 1: on a captioned button 80 high, 0.5 gives an icon
    // side of 40. Both paddings count the two opposite sides together, so a captionPadding of 24
    // takes 24 off the width, not 48.
    t.Add("button.iconScale", rv::At(&S::button, &B::iconScale), 0, 1,
          "icon side / button height with a caption (else / the smaller side)")
        .Add("button.iconGap", rv::At(&S::button, &B::iconGap), 0, 200,
             "between icon and caption, canvas units")
        .Add("button.captionPadding", rv::At(&S::button, &B::captionPadding), 0, 200,
             "room kept free at the button's ends (both together) that no caption crosses, canvas units")
        .Add("button.captionPaddingY", rv::At(&S::button, &B::captionPaddingY), 0, 200,
             "room kept free at the button's top and bottom (both together), canvas units")
        .Add("button.captionSlack", rv::At(&S::button, &B::captionSlack), 0, 200,
             "added to the caption's measured width, canvas units")
        .Add("button.captionMinSize", rv::At(&S::button, &B::captionMinSize), 6, 100,
             "a caption shrinking with its row goes no smaller, canvas units");
    // Size is a [w, h] pair under a single range of 1 to 1000, while iconScale is again a share:
    // 0.5 of a side of 80 is 40.
    t.Add("round.size", rv::At(&S::round, &S::Round::size), 1, 1000,
          "the highway's round buttons [w, h], canvas units")
        .Add("round.iconScale", rv::At(&S::round, &S::Round::iconScale), 0, 1,
             "icon side / round button side");
    using Ch = S::Choice;
    // These are the float members of Choice that fit one range. The two Y values are measured from
    // different places, iconY from the button's centre and captionY from its bottom.
    const std::pair<const char*, std::pair<float Ch::*, const char*>> choice[] = {
        {"markInset", {&Ch::markInset, "the mark is the choice button less this"}},
        {"iconSize", {&Ch::iconSize, "the choice's icon side"}},
        {"iconY", {&Ch::iconY, "icon centre above the button's centre"}},
        {"captionY", {&Ch::captionY, "caption centre above the button's bottom"}},
        {"captionHeight", {&Ch::captionHeight, "caption box height"}}};
    // The range starts at 0, so iconY can raise the icon above the centre but not lower it below.
    for (const auto& [name, m] : choice)
        t.Add(std::string("choice.") + name, rv::At(&S::choice, m.first), 0, 1000,
              std::string(m.second) + ", canvas units");
    // Kept out of the loop because it takes the range of the other font sizes, 1 to 300. It still
    // belongs to the "choice" group, since the group is simply the first part of the path.
    t.Add("choice.font", rv::At(&S::choice, &Ch::font), 1, 300,
          "font size of a choice's caption, canvas units");
    using Ca = S::Card;
    // All five are lengths in canvas units, which is why the loop can add the unit to each
    // description.
    const std::pair<const char*, std::pair<float Ca::*, const char*>> card[] = {
        {"radius", {&Ca::radius, "a menu card's corner radius"}},
        {"inset", {&Ca::inset, "picture and rows keep this from the card's edges"}},
        {"titleHeight", {&Ca::titleHeight, "the card's title row height"}},
        {"priceHeight", {&Ca::priceHeight, "the card's price row height"}},
        {"lockIconSize", {&Ca::lockIconSize, "the lock icon's side on a locked card"}}};
    for (const auto& [name, m] : card)
        t.Add(std::string("card.") + name, rv::At(&S::card, m.first), 0, 1000,
              std::string(m.second) + ", canvas units");
    // One chain fills both the toggle and progress groups, as only the path's text decides the
    // group. The switch's size starts at 1, while the insets may be 0, which lets the fill cover
    // its whole well.
    t.Add("toggle.size", rv::At(&S::toggle, &S::Toggle::size), 1, 1000,
          "an on/off switch [w, h] at a row's right end, canvas units")
        .Add("toggle.inset", rv::At(&S::toggle, &S::Toggle::inset), 0, 100,
             "the \"on\" fill inside the switch's well, canvas units")
        .Add("progress.inset", rv::At(&S::progress, &S::Progress::inset), 0, 100,
             "a progress bar's fill inside its well, canvas units")
        .Add("progress.font", rv::At(&S::progress, &S::Progress::font), 1, 300,
             "font size of a progress bar's percentage, canvas units");
    using Sp = S::Speedometer;
    // Mind the origins: y and cockpitY count up from the bottom edge, vrY counts down from the
    // top, and cockpitX runs from the left. The sweep is centred on straight up, so 240 degrees
    // reach 120 to either side, and with maxKmh 240 the needle stands upright at 120 km/h. The two
    // scales multiply size: 300 at 0.5 is a dial 150 wide.
    t.Add("speedometer.size", rv::At(&S::speedometer, &Sp::size), 40, 720, "dial diameter, canvas units")
        .Add("speedometer.y", rv::At(&S::speedometer, &Sp::y), 0, 720,
             "dial centre above the bottom edge, canvas units")
        .Add("speedometer.maxKmh", rv::At(&S::speedometer, &Sp::maxKmh), 20, 1000,
             "the dial's last tick, km/h")
        .Add("speedometer.sweepDegrees", rv::At(&S::speedometer, &Sp::sweepDegrees), 30, 330,
             "degrees of arc from 0 to maxKmh, centred on straight up")
        .Add("speedometer.font", rv::At(&S::speedometer, &Sp::font), 1, 300,
             "font size of the speed, canvas units")
        .Add("speedometer.unitFont", rv::At(&S::speedometer, &Sp::unitFont), 1, 300,
             "font size of \"km/h\" and \"km\", canvas units")
        .Add("speedometer.distanceFont", rv::At(&S::speedometer, &Sp::distanceFont), 1, 300,
             "font size of the run's distance, canvas units")
        .Add("speedometer.vrY", rv::At(&S::speedometer, &Sp::vrY), 0, 720,
             "VR: each eye's readout below its top edge, canvas units")
        .Add("speedometer.chaseScale", rv::At(&S::speedometer, &Sp::chaseScale), 0.2, 2,
             "chase view: the dial's size as a share of size")
        .Add("speedometer.cockpitX", rv::At(&S::speedometer, &Sp::cockpitX), 0, 1280,
             "cockpit view: dial centre from the left edge, canvas units")
        .Add("speedometer.cockpitY", rv::At(&S::speedometer, &Sp::cockpitY), 0, 720,
             "cockpit view: dial centre above the bottom edge, canvas units")
        .Add("speedometer.cockpitScale", rv::At(&S::speedometer, &Sp::cockpitScale), 0.2, 2,
             "cockpit view: the dial's size as a share of size")
        .Add("speedometer.needle", rv::At(&S::speedometer, &Sp::needle), "the needle's colour, RGBA 0..1");
    // These two are in pixels of the art, not in canvas units like the lengths above.
    t.Add("panelArt.minSide", rv::At(&S::panelArt, &S::PanelArt::minSide), 1, 256,
          "smallest panel side the panel art's slicing is worked out for, px")
        .Add("panelArt.minRadius", rv::At(&S::panelArt, &S::PanelArt::minRadius), 0, 256,
             "smallest corner radius the panel art's slicing is worked out for, px");
    // Adds "label.bold" through "label.shadowDistance"; the last argument ends up inside
    // descriptions such as "bold glyphs of every toolkit label".
    AddLook(t, "label", &S::label, "every toolkit label");
    AddLook(t, "lightLabel", &S::lightLabel, "outline-only labels");
    AddLook(t, "screenLabel", &S::screenLabel, "the start-up screens' labels");
    return t;
}

}  // namespace

// The table is built on the first call and then kept for the whole run. A local static is
// initialised once even when threads race to it, and it does not depend on the start-up order of
// other globals. Callers get a reference to that one table.
const rv::TuningFile<UiStyle>& UiStyleLoader::Table() {
    static const Sheet table = MakeTable();
    return table;
}

// Uses the shared table, so the ranges, strictness and wording set in MakeTable apply to text from
// any source.
bool UiStyleLoader::Parse(const std::string& jsonText, UiStyle& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}

// No error is returned: a caller that must tell a bad sheet from a good one should use Parse.
UiStyle UiStyleLoader::LoadFile(const std::string& path) { return Table().LoadFile(path); }

// The header only forward-declares the json type; returning it by value needs the full include at
// the top of this file.
nlohmann::json UiStyleLoader::ToJson(const UiStyle& style) { return Table().ToJson(style); }

// Copies just the path of each entry, leaving range and description behind; the returned list is
// the caller's own.
std::vector<std::string> UiStyleLoader::Keys() {
    std::vector<std::string> keys;
    for (const auto& k : Table().Keys()) keys.push_back(k.path);
    return keys;
}

}  // namespace game
