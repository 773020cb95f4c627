// The test advert page, built with the game's UI toolkit on a canvas above every scene's.
#include "game/ads/AdvertPage.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {
constexpr int kSortOrder = 1000;  // above every scene's canvas, as an advert is
// The static queries go through this handle and report no advert once the page is gone.
rv::Handle<AdvertPage> current;
}  // namespace

// Builds the whole page hidden, then registers it twice: in current for the static queries here,
// and as the advert surface the networks present on.
AdvertPage* AdvertPage::Create() {
    UiKit kit;
    const auto& c = kit.colors();
    rv::GameObject* root = rv::GameObject::Create("AdvertPage");
    rv::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<rv::ui::Canvas>()->sortOrder = kSortOrder;
    auto* self = root->AddComponent<AdvertPage>();

    rv::GameObject* pageGo =
        UiDialogs::Overlay(kit, "AdvertScreen", root->transform(), {0.02f, 0.02f, 0.04f, 1})->gameObject();
    rv::Transform* p = pageGo->transform();
    rv::ui::Image* card = kit.PanelBox("AdvertCard", p, UiRect::Centered({0, 20}, {760, 440}), c.panel,
                                       kit.style().radii.panel);
    rv::Transform* cp = card->gameObject()->transform();
    kit.PanelBox("AdvertBanner", cp, UiRect::At(UiAnchor::Top, {0, -60}, {700, 90}), c.titleBar, 20);
    kit.Label("AdvertTitle", cp, UiRect::At(UiAnchor::Top, {0, -60}, {680, 80}), "TEST ADVERT",
              {48, c.white});
    self->networkText =
        kit.Label("AdvertNetwork", cp, UiRect::Centered({0, 40}, {680, 60}), "", {34, c.subtitle});
    self->kindText = kit.Label("AdvertKind", cp, UiRect::Centered({0, -20}, {680, 50}), "", {28, c.subtitle});
    self->countdownText =
        kit.Label("Countdown", cp, UiRect::Centered({0, -110}, {680, 90}), "", {64, c.gold});

    auto close = UiButtons::Button(kit, "Btn_CloseAd", p,
                                   UiRect::At(UiAnchor::TopRight, {-90, -60}, {140, 80}), "CLOSE", c.grey);
    // The raw pointer is captured because the button sits below the same root object that carries
    // the page component.
    UiButtons::OnClick(close.button, [self] { self->Close(); });
    auto skip = UiButtons::Button(kit, "Btn_SkipAd", p,
                                  UiRect::At(UiAnchor::BottomRight, {-120, 70}, {200, 80}), "SKIP", c.grey);
    UiButtons::OnClick(skip.button, [self] { self->Skip(); });

    self->page = pageGo;
    self->closeButton = close.root;
    self->skipButton = skip.root;
    close.root->SetActive(false);
    skip.root->SetActive(false);
    // Only the overlay is hidden. The component sits on the root, which stays active.
    pageGo->SetActive(false);
    current = self;
    rv::ads::AdSurface::SetCurrent(self);
    return self;
}

bool AdvertPage::IsShowing() {
    AdvertPage* p = current.Get();
    return p && p->showing_.has_value();
}

bool AdvertPage::HoldsGame() {
    AdvertPage* p = current.Get();
    // A result reaches the game one frame after the close, on the next frame's pump.
    constexpr long long kSettleFrames = 3;
    // After a close on frame 100 the game is still held through frame 103 and free from frame 104.
    return p && (p->showing_ || rv::Time::FrameCount() - p->closedFrame_ <= kSettleFrames);
}

nlohmann::json AdvertPage::ShowingJson() {
    AdvertPage* p = current.Get();
    if (!p || !p->showing_) return nullptr;
    const auto& s = *p->showing_;
    return {{"network", s.network},
            {"adUnit", s.adUnit},
            {"rewarded", s.rewarded},
            {"secondsLeft", std::max(0.0f, s.seconds - p->elapsed_)},
            {"closeShown", p->closeButton && p->closeButton->activeSelf()},
            {"skipShown", p->skipButton && p->skipButton->activeSelf()}};
}

bool AdvertPage::Present(const rv::ads::AdShowRequest& request,
                         std::function<void(rv::ads::AdViewEnd)> done) {
    // A second advert is refused without calling its done. Accepting it would save the paused time
    // scale and the muted volume as the values to restore.
    if (showing_) return false;
    showing_ = request;
    done_ = std::move(done);
    elapsed_ = 0;
    savedTimeScale_ = rv::Time::TimeScale();
    savedVolume_ = rv::AudioListener::volume;
    rv::Time::SetTimeScale(0);
    rv::AudioListener::volume = 0;
    if (networkText) networkText->SetText(request.network == "AdMob" ? "AdMob" : "Second network");
    if (kindText) kindText->SetText(request.rewarded ? "Rewarded video" : "Interstitial");
    if (closeButton) closeButton->SetActive(false);
    if (skipButton) skipButton->SetActive(false);
    if (page) page->SetActive(true);
    ShowCountdown();
    return true;
}

void AdvertPage::Update() {
    if (!showing_) return;
    // Present sets the time scale to 0, so scaled time would never move the countdown on.
    elapsed_ += rv::Time::UnscaledDeltaTime();
    ShowCountdown();
}

void AdvertPage::ShowCountdown() {
    const auto& s = *showing_;
    // The rest is rounded up: a 5 second advert reads 5 at 0.2 seconds and 1 at 4.1, and at 5.0
    // the text goes and the close button comes.
    const bool over = elapsed_ >= s.seconds;
    if (countdownText)
        countdownText->SetText(over ? "" : std::to_string(static_cast<int>(std::ceil(s.seconds - elapsed_))));
    // Close appears when closing pays: after the whole advert.
    if (closeButton && over != closeButton->activeSelf()) closeButton->SetActive(over);
    // Skipping is offered only between its delay and the end: with a delay of 5 in a 30 second
    // advert the button shows from 5 seconds and goes at 30, when close takes over.
    const bool skip = s.skippable && !over && elapsed_ >= s.skipAfterSeconds;
    if (skipButton && skip != skipButton->activeSelf()) skipButton->SetActive(skip);
}

void AdvertPage::Close() {
    // The time is checked again because Close can also be called by name, without its button being
    // visible.
    if (!showing_ || elapsed_ < showing_->seconds) return;
    End(rv::ads::AdViewEnd::Completed);
}

void AdvertPage::Skip() {
    if (!showing_ || !showing_->skippable || elapsed_ < showing_->skipAfterSeconds) return;
    End(rv::ads::AdViewEnd::Skipped);
}

void AdvertPage::End(rv::ads::AdViewEnd end) {
    // The page is put back to idle, with time and sound restored, before done is called, so a
    // callback that presents another advert is accepted and saves the game's real values.
    showing_.reset();
    closedFrame_ = rv::Time::FrameCount();
    if (page) page->SetActive(false);
    rv::Time::SetTimeScale(savedTimeScale_);
    rv::AudioListener::volume = savedVolume_;
    // The callback is moved out and the member cleared before the call; clearing afterwards would
    // wipe one stored by a new Present from inside it.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(end);
}

void AdvertPage::OnDestroy() {
    // A page destroyed in the middle of an advert would otherwise leave the game paused and
    // silent.
    if (showing_) {
        rv::Time::SetTimeScale(savedTimeScale_);
        rv::AudioListener::volume = savedVolume_;
    }
    // Both registrations are cleared only if they still point here, since a newer page may have
    // taken them over.
    if (current.Get() == this) current = nullptr;
    if (rv::ads::AdSurface::Current() == this) rv::ads::AdSurface::SetCurrent(nullptr);
}

const rv::MethodTable& AdvertPage::Methods() const {
    // Close and Skip are listed so that they can be called by name; both check the advert's state
    // themselves.
    static const rv::MethodTable table(rv::Behaviour::Methods(),
                                       {RV_METHOD(AdvertPage, Close), RV_METHOD(AdvertPage, Skip)});
    return table;
}

}  // namespace game
