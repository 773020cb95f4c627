list(APPEND ENGINE_SOURCES
  core/Log.cpp core/EventLog.cpp core/Time.cpp core/Random.cpp core/Transform.cpp
  core/GameObject.cpp core/Component.cpp core/World.cpp core/RoutineRunner.cpp
  core/Invoker.cpp core/Behaviour.cpp core/SceneManager.cpp core/SettingsStore.cpp core/SettingsStoreOpen.cpp core/SettingsStorePending.cpp core/StoreTransaction.cpp core/WalFile.cpp
  core/Settings.cpp core/Layers.cpp core/Engine.cpp core/StateDump.cpp core/JsonFile.cpp core/AssetFiles.cpp core/TuningFile.cpp core/AppEvents.cpp
  core/FramePacer.cpp)
