// The game's one UI style sheet: the colours, corner radii, font sizes and spacing every
// panel, label, button, dialog and HUD element of the toolkit is drawn with. A designer
// edits it in <assets>/ui/style.json (see UiStyleLoader); the built-in values below are the
// look the game shipped with, so a missing file changes nothing on screen.
#pragma once
#include <glm/glm.hpp>

namespace game {

// How a label's glyphs are dressed: weight, outline and drop shadow.
struct UiTextLook {
    bool bold = true;
    bool outline = true;
    glm::vec4 outlineColor{0, 0, 0, 0.55f};  // RGBA 0..1
    bool shadow = true;
    glm::vec4 shadowColor{0, 0, 0, 0.35f};  // RGBA 0..1
    glm::vec2 shadowDistance{2, -2};        // canvas units
};

struct UiStyle {
    // Colours (RGBA 0..1). Panels and buttons are white art tinted by these.
    struct Colors {
        glm::vec4 panel{0.09f, 0.12f, 0.21f, 0.96f};  // dialog panels
        glm::vec4 dim{0.01f, 0.02f, 0.05f, 0.62f};    // the backdrop under a dialog
        glm::vec4 titleBar{0.18f, 0.40f, 0.80f, 1};
        glm::vec4 hudBack{0.04f, 0.06f, 0.12f, 0.55f};  // clock and score plates
        glm::vec4 slot{0.02f, 0.03f, 0.07f, 0.75f};     // wells: rows, bar backs, switch discs
        glm::vec4 disc{0.06f, 0.09f, 0.16f, 0.55f};     // round HUD buttons (pause, camera)
        glm::vec4 touch{1, 1, 1, 0.82f};                // driving controls' art
        glm::vec4 green{0.20f, 0.72f, 0.36f, 1};        // go / confirm
        glm::vec4 blue{0.21f, 0.48f, 0.90f, 1};
        glm::vec4 red{0.86f, 0.26f, 0.24f, 1};
        glm::vec4 grey{0.36f, 0.40f, 0.50f, 1};  // secondary buttons
        glm::vec4 white{1, 1, 1, 1};
        glm::vec4 gold{1.0f, 0.82f, 0.25f, 1};  // coins, scores, highlights
        glm::vec4 nos{0.10f, 0.55f, 0.95f, 0.80f};
        glm::vec4 hand{0.85f, 0.28f, 0.22f, 0.78f};
        glm::vec4 shade{0, 0, 0, 0.35f};                        // see-through overlay (loading)
        glm::vec4 subtitle{0.75f, 0.82f, 0.95f, 1};             // section captions inside panels
        glm::vec4 ghost{1, 1, 1, 0.05f};                        // nearly invisible hit areas
        glm::vec4 roundButton{0.1f, 0.12f, 0.16f, 0.85f};       // highway round buttons
        glm::vec4 roundButtonPlain{0.1f, 0.12f, 0.16f, 0.75f};  // the same without disc art
        glm::vec4 flash{1.0f, 0.85f, 0.2f, 1};                  // near-miss points
        glm::vec4 lockShade{0, 0, 0, 0.55f};                    // over a locked card
        glm::vec4 screen{0.05f, 0.07f, 0.14f, 1};               // start-up and loading screens
    } colors;

    // Font sizes in canvas units (1..300).
    struct Fonts {
        int title = 42;         // dialog titles
        int button = 30;        // button captions
        int body = 30;          // dialog messages, row labels
        int value = 36;         // scores, clock, coin counts
        int caption = 26;       // small captions (sections, card titles)
        int touchCaption = 28;  // captions on driving controls
        int roundCaption = 20;  // captions of round buttons without art
        int flash = 56;         // near-miss points
    } fonts;

    // Corner radii in canvas units (0..512).
    struct Radii {
        float panel = 30;  // dialog panels
        float titleBar = 22;
        float buttonMax = 24;  // a button's corners: half its height, at most this
        float plate = 30;      // HUD plates (clock, score)
        float row = 16;        // rows inside dialogs
    } radii;

    // A dialog's title bar and title, measured from the panel's top edge (canvas units).
    struct Dialog {
        float titleY = 48;  // from the top to the bar's and the title's centre
        float titleBarHeight = 76;
        float titleBarInset = 28;  // the bar is the panel's width less this
        float titleHeight = 70;
        float titleInset = 40;  // the title's box is the panel's width less this
    } dialog;

    // A button with an icon and a caption centred as one group.
    struct Button {
        float iconScale = 0.5f;      // icon side / button height with a caption (else / smaller side)
        float iconGap = 14;          // canvas units between icon and caption
        float captionPadding = 40;   // room kept free at the ends, both together (no caption crosses it)
        float captionPaddingY = 12;  // the same at the top and bottom, both together (large text sizes)
        float captionSlack = 8;      // added to the caption's measured width
        int captionMinSize = 14;     // a shrinking caption goes no smaller (canvas units)
    } button;

    // The highway's round icon buttons.
    struct Round {
        glm::vec2 size{80, 80};
        float iconScale = 0.55f;  // icon side / button side
    } round;

    // A row of choice buttons (steering, language): a mark filling the button, the choice's
    // icon above its caption.
    struct Choice {
        float markInset = 8;  // the mark is the button less this
        float iconSize = 62;
        float iconY = 16;     // icon centre above the button's centre
        float captionY = 24;  // caption centre above the button's bottom
        float captionHeight = 30;
        int font = 21;
    } choice;

    // Menu cards (cars, locations, modes): picture on top, title and price below.
    struct Card {
        float radius = 24;
        float inset = 12;  // picture and rows keep this from the edges
        float titleHeight = 40;
        float priceHeight = 40;
        float lockIconSize = 72;
    } card;

    // On/off switches and progress bars.
    struct Toggle {
        glm::vec2 size{96, 48};  // the switch at the row's right end
        float inset = 5;         // the "on" fill inside the well
    } toggle;
    struct Progress {
        float inset = 4;  // the fill inside the well
        int font = 26;    // the percentage
    } progress;

    // The HUD's speedometer: a dial at the bottom middle with the speed and the run's
    // distance inside it.
    struct Speedometer {
        float size = 190;          // dial diameter, canvas units
        float y = 72;              // chase view: dial centre above the bottom edge, canvas units
        float chaseScale = 0.72f;  // chase view: of `size`, low and small enough to clear the car
        float maxKmh = 240;        // the dial's last tick, km/h (20..1000)
        float sweepDegrees = 240;  // the arc from 0 to maxKmh, centred on straight up
        int font = 50;             // the speed
        int unitFont = 18;         // "km/h", "km"
        int distanceFont = 22;     // the distance
        float vrY = 150;           // VR: each eye's readout below its top edge, canvas units
        // The cockpit view: the wheel and the hands fill the bottom middle, so the dial moves
        // left, over the steering and beside the round buttons' column, and shrinks.
        float cockpitX = 200;                     // dial centre from the left edge, canvas units
        float cockpitY = 387;                     // dial centre above the bottom edge, canvas units
        float cockpitScale = 0.7f;                // of `size`
        glm::vec4 needle{1.0f, 0.36f, 0.22f, 1};  // RGBA 0..1
    } speedometer;

    // Panel art: the smallest panel and corner its slicing is worked out for.
    struct PanelArt {
        int minSide = 8;    // px
        int minRadius = 2;  // px
    } panelArt;

    UiTextLook label;  // every label of the toolkit
    UiTextLook lightLabel{true, true, {0, 0, 0, 0.5f}, false, {0, 0, 0, 0.5f}, {1, -1}};  // outline only
    UiTextLook screenLabel{true, false,           {0, 0, 0, 0.5f},
                           true, {0, 0, 0, 0.5f}, {1, -1}};  // shadow only: start-up screens

    // The sheet in use: <assets>/ui/style.json read on first use, or the built-in values.
    static const UiStyle& Get();
    static void Set(const UiStyle& style);  // tests and tools
    static void ResetCached();              // read the file again on the next Get
};

}  // namespace game
