// The forward moves of the mode selection, garage, location selection and play set-up
// panels: which panel follows which, the chosen location and the play choice. The panels'
// cards are placeholders for now; the way through them to a driving scene is complete.
#pragma once
#include <string>

#include "game/core/events/Nox.h"

class MenuForward : public Nox {
public:
    static constexpr int kCarCount = 5;  // cars shown by the garage's arrows

    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "MenuForward"; }

private:
    void StartLoading(bool vr);
};
