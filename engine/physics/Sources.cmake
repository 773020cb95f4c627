# Sources of engine/physics (the only folder that includes Bullet)
list(APPEND ENGINE_SOURCES
  physics/Bounds.cpp
  physics/Collider.cpp
  physics/BoxCollider.cpp
  physics/SphereCollider.cpp
  physics/Rigidbody.cpp
  physics/Physics.cpp
  physics/PhysicsSystem.cpp
  physics/PhysicsWorld.cpp
  physics/PhysicsWorldStep.cpp
  physics/PhysicsWorldQueries.cpp
  physics/ExactRayTest.cpp
  physics/ContactTracker.cpp
  physics/WheelVehicle.cpp
  physics/VehicleDriver.cpp
  physics/VehicleRaycaster.cpp)
