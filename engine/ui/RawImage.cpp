/*
 * Appends one unrotated quad covering the world rect, or nothing without a RectTransform.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace rv::ui {

void RawImage::Populate(UiMesh& out) const {
    RectTransform* r = rectTransform();
    if (!r) return;
    out.push_back({r->GetWorldRect(), uvRect, FinalColor(), texture, 0});
}

}  // namespace rv::ui
