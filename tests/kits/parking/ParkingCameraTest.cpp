#include <gtest/gtest.h>

#include <cmath>

#include "kits/parking/ParkingCamera.h"

// The framed lot's corners fall inside the wanted share of the view for landscape, portrait
// and square windows, and one of them sits close to that share's edge (the lot is as big as fits).
TEST(ParkingCamera, TheLotFillsTheMiddleOfTheScreenAtAnyAspect) {
    const float pitch = 62, fov = 45, fx = 0.94f, fy = 0.76f;
    for (float aspect : {16.0f / 9.0f, 9.0f / 16.0f, 1.0f, 2.4f}) {
        for (glm::ivec2 lot : {glm::ivec2{4, 5}, glm::ivec2{7, 9}}) {
            SCOPED_TRACE(aspect);
            const glm::vec3 eye = rv::parking::ParkingCamera::FitEye(lot, pitch, fov, aspect, fx, fy, 0);
            const float p = glm::radians(pitch);
            const glm::vec3 fwd{0, -std::sin(p), std::cos(p)}, right{1, 0, 0},
                up{0, std::cos(p), std::sin(p)};
            const float ty = std::tan(glm::radians(fov) / 2), tx = ty * aspect;
            float most = 0;
            for (glm::vec3 c : {glm::vec3(0, 0, 0), glm::vec3(lot.x, 0, 0), glm::vec3(0, 0, lot.y),
                                glm::vec3(lot.x, 0, lot.y)}) {
                const glm::vec3 v = c - eye;
                const float z = glm::dot(v, fwd);
                ASSERT_GT(z, 0);
                const float sx = std::fabs(glm::dot(v, right)) / (z * tx),
                            sy = std::fabs(glm::dot(v, up)) / (z * ty);
                EXPECT_LE(sx, fx + 1e-3f);
                EXPECT_LE(sy, fy + 1e-3f);
                most = std::max({most, sx / fx, sy / fy});
            }
            EXPECT_GT(most, 0.98f);
        }
    }
}
