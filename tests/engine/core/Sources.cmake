list(APPEND ENGINE_TEST_SOURCES core/LifecycleTest.cpp core/RoutineTest.cpp core/EventTest.cpp core/SettingsStoreTest.cpp core/SceneManagerTest.cpp core/TransformTest.cpp
  core/FramePacerTest.cpp core/AppEventsTest.cpp)
