list(APPEND ENGINE_TEST_SOURCES physics/RigidbodyTest.cpp physics/ContactTest.cpp physics/PhysicsQueryTest.cpp
  physics/WheelVehicleTest.cpp)
