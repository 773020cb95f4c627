/*
 * Holds one process-wide pointer to the current advert page, without owning it.
 */
#include "kits/ads/AdSurface.h"

namespace rv::ads {
namespace {
AdSurface* current = nullptr;
}

AdSurface* AdSurface::Current() { return current; }
void AdSurface::SetCurrent(AdSurface* surface) { current = surface; }

}  // namespace rv::ads
