// Pass ids only grow, so a cache stamped with an old pass never matches a later one.
#include "engine/ui/LayoutPass.h"

namespace rv::ui {
namespace {
uint64_t gNextPass = 1;
uint64_t gOpenPass = 0;
int gDepth = 0;
}  // namespace

LayoutPass::LayoutPass() {
    if (gDepth++ == 0) gOpenPass = gNextPass++;
}

LayoutPass::~LayoutPass() {
    if (--gDepth == 0) gOpenPass = 0;
}

uint64_t LayoutPass::Current() { return gOpenPass; }

}  // namespace rv::ui
