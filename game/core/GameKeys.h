// The settings-store keys of the game, in one place, with the defaults their readers pass.
// Keys are case-sensitive and spelled exactly as the saves hold them ("FirsTime" and
// "FirstTime" are two keys; "UnlockLoationAll" is spelled that way on purpose).
#pragma once

namespace game {

struct GameKeys {
    // Chosen in the menus, read by the gameplay scenes.
    static constexpr const char* GameMode = "GameMode";              // int 0..6 (mode card)
    static constexpr const char* VrMode = "VrMode";                  // int 1 = VR viewer, 0 = phone screen
    static constexpr const char* ControllerType = "ControllerType";  // int 0 arrows, 1 wheel, 2 tilt
    static constexpr const char* CameraStatus = "CameraStatus";      // int 0 cockpit, 1 chase camera
    static constexpr const char* firstTimeThirdPerson = "firstTimeThirdPerson";  // presence only
    static constexpr const char* GhostRace = "GhostRace";              // int 1 = race the best run's ghost
    static constexpr const char* CurrentCar = "CurrentCar";            // int index into the player cars
    static constexpr const char* CurrentLocation = "CurrentLocation";  // int, scene "Level" + (i + 1)
    static constexpr const char* LanguageNumber = "LanguageNumber";    // int 0..8
    static constexpr const char* Sounds = "Sounds";                    // int 1 = effects off, 0 = on
    static constexpr const char* BG = "BG";                            // int 1 = music off, 0 = on
    static constexpr const char* PlayerVolume = "PlayerVolume";        // int 1 muted, 0 audible
    static constexpr const char* Controller = "Controller";            // int, written only
    static constexpr const char* SteerMode = "SteerMode";              // int 0 tilt, 1 buttons, 2 wheel
    static constexpr const char* ThrottleMode = "ThrottleMode";        // int 0 automatic, 1 manual
    static constexpr const char* SteerSpeed = "SteerSpeed";            // float slider value

    // Coins and ownership.
    static constexpr const char* TotalCurrency = "TotalCurrency";  // int coin balance
    static constexpr const char* ONETIMECASH = "ONETIMECASH";      // presence only
    static constexpr const char* CarPrefix = "Car";                // "Car" + index: 1 = owned
    static constexpr const char* UnlockAll = "UnlockAll";
    static constexpr const char* UnlockAllCars = "UnlockAllCars";
    static constexpr const char* LocationPrefix = "Location";  // "Location" + index: 1 = owned
    static constexpr const char* UnlockLoationAll = "UnlockLoationAll";
    static constexpr const char* UnlockAllLocation = "UnlockAllLocation";
    static constexpr const char* UnlockAllGame = "UnlockAllGame";
    static constexpr const char* BestScore = "BestScore";  // int best run earnings

    // First run, progress and services.
    static constexpr const char* FirstTime = "FirstTime";    // presence only
    static constexpr const char* FirsTime = "FirsTime";      // consent: 1 accepted
    static constexpr const char* RateUsDone = "RateUsDone";  // int 1 = rated, never ask again
    static constexpr const char* TotalHighwayPlays = "TotalHighwayPlays";
    static constexpr const char* AlreadyShownCount = "AlreadyShownCount";
    static constexpr const char* Time = "Time";            // string, free-coins timer start
    static constexpr const char* nextLevel = "nextLevel";  // string "Level_" + n
    static constexpr const char* LevelPrefix = "Level_";
    static constexpr const char* number = "number";  // int screenshot counter
    static constexpr const char* StartTutorial = "StartTutorial";

    // Defaults that readers pass where the absent value is not 0 / "".
    static constexpr int AlreadyShownCountDefault = 0;
    static constexpr const char* nextLevelDefault = "Level_2";
    static constexpr int numberDefault = 0;
};

}  // namespace game
