/*
 * Checks loading of scenes that are registered as a name and a builder function: at once, at the
 * end of the frame, or asynchronously with activation held back. Each builder creates one object
 * with its own name, so a lookup tells which scene is present.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EventLog.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Scenes = rvtest::CoreFixture;

void BuildA() { rv::GameObject::Create("InA"); }
void BuildB() { rv::GameObject::Create("InB"); }

TEST_F(Scenes, LoadByNameAndIndexKeepsKeepAliveObjects) {
    rv::SceneManager::Register("A", BuildA);
    rv::SceneManager::Register("B", BuildB);
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("A"));
    auto* keeper = rv::GameObject::Create("AdManager");
    rv::GameObject::DontDestroyOnLoad(keeper);
    // Indices follow the order of registration from zero, so 1 is "B".
    EXPECT_TRUE(rv::SceneManager::LoadScene(1));
    EXPECT_NE(rv::GameObject::Find("InA"), nullptr);  // loads at the end of the frame
    Frames(1);
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(rv::SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(rv::GameObject::Find("InA"), nullptr);
    EXPECT_NE(rv::GameObject::Find("InB"), nullptr);
    EXPECT_EQ(rv::GameObject::Find("AdManager"), keeper);
    // Reloading runs the builder again and adds a second "scene" entry for B.
    rv::SceneManager::ReloadActiveScene();
    Frames(1);
    EXPECT_EQ(rv::EventLog::Count("scene", "B"), 2);
}

TEST_F(Scenes, UnknownSceneIsALogLineNotACrash) {
    rv::SceneManager::Register("A", BuildA);
    EXPECT_FALSE(rv::SceneManager::LoadScene("MainMenu"));
    EXPECT_FALSE(rv::SceneManager::LoadScene(5));
    // The asynchronous call reports an unknown name with a null operation, so callers must test it
    // before use.
    EXPECT_EQ(rv::SceneManager::LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(rv::EventLog::Contains("log", "MainMenu"));
    // Refused requests must leave nothing pending that upsets later frames.
    Frames(2);
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    rv::SceneManager::Register("A", BuildA);
    rv::SceneManager::Register("B", BuildB);
    rv::SceneManager::LoadImmediately("A");
    auto op = rv::SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the first frame, or the scene could activate before the hold is in place.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // With activation held, progress stops at 0.9 and the old scene stays active; allowing it
    // needs just one more frame.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "A");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "B");
}

}  // namespace
