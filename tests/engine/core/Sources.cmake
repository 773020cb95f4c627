list(APPEND ENGINE_TEST_SOURCES core/JsonFileTest.cpp core/AssetFilesTest.cpp core/TuningFileTest.cpp core/LifecycleTest.cpp core/RoutineTest.cpp core/EventTest.cpp core/SettingsStoreTest.cpp core/EventLogTest.cpp core/SceneManagerTest.cpp core/TransformTest.cpp core/SceneSingletonTest.cpp
  core/FramePacerTest.cpp core/AppEventsTest.cpp core/StoreTransactionTest.cpp)
