/*
 * Checks that loading a zombie scene turns on the shared zombie flag and stores the zombie
 * GameMode setting, and that leaving it restores the mode from before. The scene builder gets that
 * mode from Set() and leaves it with a component in the scene, so the old value lives as long as
 * the scene does. RegisterScenes has to run before the first load.
 */
#include "game/core/GameMode.h"
#include "game/modes/zombie/ZombieModeFlags.h"
#include "tests/game/modes/zombie/ZombieFixture.h"

using namespace game;

namespace {

class ZombieModeFlagsTest : public zombietest::ZombieFixture {
protected:
    void RegisterScenes() {
        rv::SceneManager::Register("ZombieMode", [] {
            const int previous = ZombieModeFlags::Set();
            rv::GameObject::Create("ZombieModeFlags")->AddComponent<ZombieModeFlags>()->previousGameMode =
                previous;
        });
        rv::SceneManager::Register("Level1", [this] { levelSawZombie = GameModeSelection::zombieBool; });
    }
    // Starts true, so the check on it also fails if the Level1 builder never runs.
    bool levelSawZombie = true;
};

TEST_F(ZombieModeFlagsTest, AZombieSceneSetsTheFlagsAndPutsThemBackWhenItGoes) {
    GameModeSelection::zombieBool = false;
    rv::Settings::SetInt("GameMode", 1);
    RegisterScenes();
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("ZombieMode"));
    EXPECT_TRUE(GameModeSelection::zombieBool);
    EXPECT_EQ(rv::Settings::GetInt("GameMode"), static_cast<int>(GameMode::Zombie));
    // The old scene must put mode 1 back before the new builder calls Set(); otherwise Set() would
    // return the zombie mode as the previous one and Level1 would end up with it.
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("ZombieMode"));  // a retry stays a zombie run
    EXPECT_TRUE(GameModeSelection::zombieBool);
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    EXPECT_FALSE(levelSawZombie);  // cleared before the next scene is built
    EXPECT_EQ(rv::Settings::GetInt("GameMode"), 1);
}

TEST_F(ZombieModeFlagsTest, AModeChosenOnTheZombieCardStaysChosen) {
    // The previous mode is already Zombie, so restoring it leaves the setting as the player chose
    // it.
    rv::Settings::SetInt("GameMode", static_cast<int>(GameMode::Zombie));
    RegisterScenes();
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("ZombieMode"));
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    EXPECT_EQ(rv::Settings::GetInt("GameMode"), static_cast<int>(GameMode::Zombie));
}

}  // namespace
